#pragma once

#include <cstdint>

#include "editor/tuning/TuningModels.hpp"
#include "editor/tuning/TuningSignals.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class ChangeMovesCommand final : public Command<int32_t> {
public:
    void Execute(int32_t moves) override;

private:
    Inject<OptionsModel> _options{this};
};

/// A star outside 1 to 3 changes nothing and tells nothing.
class ChangeStarScoreCommand final : public Command<StarScore> {
public:
    void Execute(StarScore score) override;

private:
    Inject<OptionsModel> _options{this};
};

class ChangeGeneratorsColorPercentageCommand final : public Command<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;

private:
    Inject<GeneratorsModel> _generators{this};
};

class ChangeLevelAbilityColorPercentageCommand final : public Command<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;

private:
    Inject<LevelAbilityModel> _ability{this};
};

class LevelAbilityChangeBoostersCountCommand final : public Command<int32_t> {
public:
    void Execute(int32_t count) override;

private:
    Inject<LevelAbilityModel> _ability{this};
};

/// Sets a property of a power-up setting, adding the property if it is new; an unknown setting changes nothing.
class ChangePowerUpSettingPropertyCommand final : public Command<PowerUpSettingPropertyDTO> {
public:
    void Execute(PowerUpSettingPropertyDTO change) override;

private:
    Inject<PowerUpSettingsModel> _settings{this};
};

}  // namespace hv::editor
