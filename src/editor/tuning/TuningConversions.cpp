/*
 * Copies the level options between a level document and the tuning models. A load first resets its
 * model, then takes what the document holds, and raises its signal at the end even for a null
 * document, so nothing of the previous level remains and the panels can refresh. A save writes its
 * model's values into the document and leaves a null one alone. Power-ups are stricter: bad
 * records are reported on load, and an id that names no type fails the save.
 */
#include "editor/tuning/TuningConversions.hpp"

#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/tuning/TuningSignals.hpp"

namespace hv::editor {
namespace {

LevelOptionsConfigDTO& OptionsOf(LevelConfigDTO& document) {
    // Options that exist are kept, so saving one part leaves the fields of the others as they are.
    if (!document.LevelOptions) document.LevelOptions.emplace();
    return *document.LevelOptions;
}

void LoadShares(ColorShares& shares, const std::vector<ColorOptionConfigDTO>& options) {
    // Colours the list lacks keep their present share, which is why callers clear the table first.
    // If a colour is listed twice, the later percent wins.
    for (const ColorOptionConfigDTO& option : options) shares.SetPercentage(option.color, option.percent);
}

std::vector<ColorOptionConfigDTO> SavedShares(const ColorShares& shares) {
    std::vector<ColorOptionConfigDTO> options;
    // Shares of 0 or less are left out. With Blue at 100 and the rest at 0, one record is saved,
    // and loading gives the others their 0 back through ClearColors.
    for (const auto& [color, percent] : shares.ColorsPercentage())
        if (percent > 0) options.push_back({color, percent});
    return options;
}

}  // namespace

void LoadMovesFromConfigCommand::Execute(LevelDocument document) {
    // The 0 stays when the document is null or has no moves.
    _options->SetMoves(0);
    if (const MovesConfigDTO* moves = document ? IfPresent(document->Moves) : nullptr) _options->SetMoves(moves->Basic);
    Raise<MovesLoadedSignal>();
}

void SaveMovesToConfigCommand::Execute(LevelDocument document) {
    if (!document) return;
    MovesConfigDTO moves;
    moves.Basic = _options->Moves();
    document->Moves = moves;
}

void LoadStarsScoreFromConfigCommand::Execute(LevelDocument document) {
    _options->ClearStarsScore();
    const std::vector<int32_t>* scores = document ? IfPresent(document->StarsScores) : nullptr;
    // One score per star is needed; a list of two or four is ignored as a whole and the cleared
    // scores stay.
    if (scores && scores->size() == 3) _options->SetStarsScore(*scores);
    Raise<StarsScoreLoadedSignal>();
}

void SaveStarsScoreToConfigCommand::Execute(LevelDocument document) {
    if (document) document->StarsScores = _options->StarsScore();
}

void LoadGeneratorsFromConfigCommand::Execute(LevelDocument document) {
    _generators->ClearColors();
    const LevelOptionsConfigDTO* options = document ? IfPresent(document->LevelOptions) : nullptr;
    if (options && options->ColorOption) LoadShares(*_generators, *options->ColorOption);
    Raise<GeneratorsLoadedSignal>();
}

void SaveGeneratorsToConfigCommand::Execute(LevelDocument document) {
    if (document) OptionsOf(*document).ColorOption = SavedShares(*_generators);
}

void LoadLevelAbilityFromConfigCommand::Execute(LevelDocument document) {
    _ability->ClearColors();
    const LevelOptionsConfigDTO* options = document ? IfPresent(document->LevelOptions) : nullptr;
    // An empty list counts as no ability, just like a missing one, and the document's Ability is
    // then not read.
    if (options && options->LevelAbilityColors && !options->LevelAbilityColors->empty()) {
        LoadShares(*_ability, *options->LevelAbilityColors);
        _ability->SetBoostersCount(options->Ability);
    } else {
        _ability->SetBoostersCount(NoAbilityBoostersCount);
    }
    Raise<LevelAbilityLoadedSignal>();
}

void SaveLevelAbilityToConfigCommand::Execute(LevelDocument document) {
    if (!document) return;
    LevelOptionsConfigDTO& options = OptionsOf(*document);
    options.LevelAbilityColors = SavedShares(*_ability);
    options.Ability = _ability->BoostersCount();
}

void LoadPowerUpSettingsFromConfigCommand::Execute(LevelDocument document) {
    _settings->Clear();
    std::vector<PowerUpConfigDTO> records;
    const LevelOptionsConfigDTO* options = document ? IfPresent(document->LevelOptions) : nullptr;
    if (options && options->PowerUp) records = *options->PowerUp;
    // A missing list and an empty one both get the two line power-ups at their default chance, so
    // the panel has settings to show.
    if (records.empty())
        records = {{ElementType::LineHor, PowerUpSettingsModel::DefaultLinePowerUpChance},
                   {ElementType::LineVert, PowerUpSettingsModel::DefaultLinePowerUpChance}};
    for (const PowerUpConfigDTO& record : records) {
        const std::string id(NameOf(record.type));
        // A bad record is reported and skipped, and the load goes on. Of two records with the same
        // type, the first is kept.
        if (id.empty() || _settings->IsExists(id)) {
            Raise<ReportOperationSignal>(
                OperationReport(OperationResultStatus::Failed, "Load level",
                                (id.empty() ? "Unknown power-up: " + std::to_string(static_cast<int32_t>(record.type))
                                            : "Power-up listed twice: " + id)));
            continue;
        }
        auto setting = std::make_shared<PowerUpSetting>();
        // The property is set before the setting is added, so the model never holds one without
        // its percent.
        setting->SetProperty(PowerUpSetting::Percent, record.percent);
        _settings->Add(id, std::move(setting));
    }
    Raise<PowerUpSettingsChangedSignal>();
}

void SavePowerUpSettingsToConfigCommand::Execute(LevelDocument document) {
    std::vector<PowerUpConfigDTO> records;
    int64_t sum = 0;
    for (const auto& [id, setting] : _settings->Settings()) {
        const std::optional<ElementType> type = ParseElementType(id);
        if (!type) {
            // Records are gathered apart from the document, so a failure here leaves its former
            // PowerUp list whole.
            Raise<LevelSaveFailedSignal>(id);
            return Fail();
        }
        const int32_t percent = setting->GetProperty(PowerUpSetting::Percent);
        records.push_back({*type, percent});
        // The 64-bit sum cannot overflow from adding 32-bit percents.
        sum += percent;
    }
    if (document) OptionsOf(*document).PowerUp = std::move(records);
    // The total is checked after the list is stored, so it warns without blocking: 60 and 30 are
    // saved, and the sum of 90 is reported. The check runs for a null document too.
    if (sum != PowerUpSettingsModel::HundredPercent)
        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Save To Config",
                                                     "Sum of rockets directions not equal to 100"));
}

}  // namespace hv::editor
