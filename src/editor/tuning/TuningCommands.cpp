/*
 * Applies one edit to a tuning model, then raises the matching changed signal with the same
 * values. The model is written first, so a listener that reads it back finds the new value.
 */
#include "editor/tuning/TuningCommands.hpp"

namespace hv::editor {

void ChangeMovesCommand::Execute(int32_t moves) {
    _options->SetMoves(moves);
    Raise<MovesChangedSignal>(moves);
}

void ChangeStarScoreCommand::Execute(StarScore score) {
    // Stars are numbered from 1, so 0 and 4 are both turned away before the model is touched.
    if (score.first < 1 || score.first > 3) return;
    _options->SetStarScore(score.first, score.second);
    Raise<StarScoreChangedSignal>(score);
}

void ChangeGeneratorsColorPercentageCommand::Execute(ElementColor color, int32_t percent) {
    // The percent is stored as given, even if the total passes 100.
    _generators->SetPercentage(color, percent);
    Raise<GeneratorsColorPercentageChangedSignal>(color, percent);
}

void ChangeLevelAbilityColorPercentageCommand::Execute(ElementColor color, int32_t percent) {
    _ability->SetPercentage(color, percent);
    Raise<LevelAbilityColorPercentageChangedSignal>(color, percent);
}

void LevelAbilityChangeBoostersCountCommand::Execute(int32_t count) {
    _ability->SetBoostersCount(count);
    Raise<LevelAbilityBoostersCountChangedSignal>(count);
}

void ChangePowerUpSettingPropertyCommand::Execute(PowerUpSettingPropertyDTO change) {
    const auto setting = _settings->Get(change.SettingId);
    // Without a setting there is no signal either, so listeners hear of stored changes only.
    if (!setting) return;
    setting->SetProperty(change.PropertyId, change.Value);
    Raise<PowerUpSettingPropertyChangedSignal>(change);
}

}  // namespace hv::editor
