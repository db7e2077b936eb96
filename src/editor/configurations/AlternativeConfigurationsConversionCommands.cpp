/*
 * Translates alternative configurations between the editor's model and the level document. Loading
 * adds the document's colour configurations and conditions to the first configuration, then builds
 * one alternative for each entry of the attempts list from five parallel lists. Saving sorts the
 * model and writes the same layout back, so the Read and Write helpers must stay mirror images. A
 * condition takes two records in the document, one for its less-than case and one for its
 * more-than case. Records that cannot be read are reported and skipped, and loading goes on.
 */
#include "editor/configurations/AlternativeConfigurationsConversionCommands.hpp"

#include <string>
#include <vector>

#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"

namespace hv::editor {
namespace {

constexpr const char* LoadLevel = "Load level";

// Keeps colours at zero: shares of 60 and 0 give two records, where SharesAboveZero gives one.
// Colour configurations and conditions are written this way.
std::vector<ColorOptionConfigDTO> AllShares(const ColorShares& shares) {
    std::vector<ColorOptionConfigDTO> options;
    for (const auto& [color, percent] : shares.ColorsPercentage()) options.push_back({color, percent});
    return options;
}

// Used for the alternatives' own generator and ability shares. A colour left out here is simply
// not set on reading, so it keeps the value a new ColorShares gives it.
std::vector<ColorOptionConfigDTO> SharesAboveZero(const ColorShares& shares) {
    std::vector<ColorOptionConfigDTO> options;
    for (const auto& [color, percent] : shares.ColorsPercentage())
        if (percent > 0) options.push_back({color, percent});
    return options;
}

void ReadShares(const OptionalList<ColorOptionConfigDTO>& options, ColorShares& shares) {
    // An absent list leaves the shares untouched, as does any colour that the list does not
    // mention.
    if (!options) return;
    for (const ColorOptionConfigDTO& option : *options) shares.SetPercentage(option.color, option.percent);
}

ColorConfigurationDTO Write(const Configuration& configuration) {
    ColorConfigurationDTO record;
    record.optionColor = AllShares(configuration.Generators);
    record.numConfig = configuration.Index;
    record.isEnable = configuration.Enabled;
    return record;
}

std::vector<ColorConfigurationDTO> Write(const Configurations& list) {
    std::vector<ColorConfigurationDTO> records;
    for (const Configuration& configuration : list) records.push_back(Write(configuration));
    return records;
}

Configuration Read(const ColorConfigurationDTO& record) {
    Configuration configuration;
    configuration.Enabled = record.isEnable;
    configuration.Index = record.numConfig;
    ReadShares(record.optionColor, configuration.Generators);
    return configuration;
}

// An absent list reads as an empty one, so callers need no check of their own.
Configurations Read(const OptionalList<ColorConfigurationDTO>& records) {
    Configurations list;
    if (records)
        for (const ColorConfigurationDTO& record : *records) list.push_back(Read(record));
    return list;
}

/// One case of a condition: the less-than case, type 4, or the more-than case, type 5.
ColorConditionDTO WriteCase(const Condition& condition, ColorCondition type, ConditionProperty property) {
    // Either property may be missing from the condition. Its threshold is then written as 0, and
    // missing goals also give default colour shares.
    const ConditionPropertyModel* moves = condition.GetProperty(ConditionKind::Moves, property);
    const ConditionPropertyModel* goals = condition.GetProperty(ConditionKind::Goals, property);
    ColorConditionDTO record;
    record.typeCondition = type;
    record.optionColor = AllShares(goals ? goals->colorsSettings : ColorShares());
    // The order is moves, goals, then a constant 0. Moves below 10 and goals below 5 become 10, 5,
    // 0 in the less-than record. ConditionReader relies on the first two positions and ignores the
    // third.
    record.valueWeight = std::vector<int32_t>{moves ? moves->value : 0, goals ? goals->value : 0, 0};
    // Both records of a condition carry the same configurations, which is why the reader takes
    // them from only one.
    record.colorConfig = Write(condition.ConfigurationsList);
    return record;
}

// Writes two records a condition, less-than first, so three conditions give six. Nothing may be
// written between the two, since the reader pairs records by position. Index, target and activity
// are not stored, and reading sets them anew.
std::vector<ColorConditionDTO> Write(const Conditions& conditions) {
    std::vector<ColorConditionDTO> records;
    for (const Condition& condition : conditions) {
        records.push_back(WriteCase(condition, ColorCondition::MovesEqualsAndGoalsLess, ConditionProperty::LessThen));
        records.push_back(WriteCase(condition, ColorCondition::MovesEqualsAndGoalsMore, ConditionProperty::MoreThen));
    }
    return records;
}

/// Reads a document's condition records two at a time; what cannot be read is told through `refuse`.
class ConditionReader {
public:
    explicit ConditionReader(std::function<void(const std::string&)> refuse) : _refuse(std::move(refuse)) {}

    Conditions Read(const OptionalList<ColorConditionDTO>& records) const {
        Conditions conditions;
        if (!records) return conditions;
        // Comparing first + 1 with the size keeps both accesses in range and also works for an
        // empty list, where size() - 1 would wrap around. A last record without a partner is left
        // out: of five records, two pairs are read.
        for (size_t first = 0; first + 1 < records->size(); first += 2) {
            std::optional<Condition> condition = ReadPair((*records)[first], (*records)[first + 1]);
            if (!condition) continue;
            // Numbers count the accepted conditions from 1. If the second of three pairs is
            // refused, the other two become 1 and 2, without a gap.
            condition->UpdateIndex(static_cast<int32_t>(conditions.size()) + 1);
            conditions.push_back(std::move(*condition));
        }
        return conditions;
    }

private:
    // Builds one condition from two neighbouring records, or returns nothing after reporting why.
    std::optional<Condition> ReadPair(const ColorConditionDTO& first, const ColorConditionDTO& second) const {
        // The two cases are found by type, so their order within a pair does not matter. If both
        // records have the same type, the first is taken and the other case counts as missing.
        const auto pick = [&](ColorCondition type) -> const ColorConditionDTO* {
            if (first.typeCondition == type) return &first;
            if (second.typeCondition == type) return &second;
            return nullptr;
        };
        const ColorConditionDTO* less = pick(ColorCondition::MovesEqualsAndGoalsLess);
        const ColorConditionDTO* more = pick(ColorCondition::MovesEqualsAndGoalsMore);
        for (const ColorConditionDTO* record : {less, more}) {
            // An absent threshold list counts as empty and is refused too. This check is what
            // allows the weight helper below to dereference the list and read positions 0 and 1. A
            // missing case is not an error and gets default thresholds instead.
            if (record != nullptr && record->valueWeight.value_or(std::vector<int32_t>{}).size() < 2) {
                _refuse("A colour condition has fewer than two thresholds");
                return std::nullopt;
            }
        }
        const auto weight = [](const ColorConditionDTO* record, size_t at, int32_t otherwise) {
            return record == nullptr ? otherwise : (*record->valueWeight)[at];
        };
        const auto mix = [](const ColorConditionDTO* record) {
            ColorShares shares;
            if (record != nullptr) ReadShares(record->optionColor, shares);
            return shares;
        };
        Condition condition;
        condition.UpdateTarget(ConditionTarget::MovesAndGoals);
        condition.UpdateActivity(true);
        // Position 0 holds the moves and position 1 the goals, as WriteCase stores them. Records
        // 10, 5, 0 for less-than and 20, 8, 0 for more-than give moves less 10 and more 20, goals
        // less 5 and more 8. A missing case gives 0, except for goals more-than, which gives 100.
        // Colour shares go to the goals properties alone, where WriteCase looks for them.
        condition.AddProperty(ConditionKind::Moves, ConditionProperty::MoreThen, {weight(more, 0, 0), {}});
        condition.AddProperty(ConditionKind::Moves, ConditionProperty::LessThen, {weight(less, 0, 0), {}});
        condition.AddProperty(ConditionKind::Goals, ConditionProperty::MoreThen, {weight(more, 1, 100), mix(more)});
        condition.AddProperty(ConditionKind::Goals, ConditionProperty::LessThen, {weight(less, 1, 0), mix(less)});
        // The less-than record is preferred, and the more-than record serves when it is the only
        // one.
        const ColorConditionDTO* source = less != nullptr ? less : more;
        // The qualified name is needed: inside this class a plain Read finds the member function,
        // which hides the free overloads.
        if (source != nullptr) condition.ConfigurationsList = hv::editor::Read(source->colorConfig);
        return condition;
    }

    // Called with the reason each time a pair is refused. The load command's callback captures the
    // command, so its reader must not outlive Execute.
    std::function<void(const std::string&)> _refuse;
};

}  // namespace

void LoadAlternativeConfigurationsFromConfigCommand::Execute(LevelDocument document) {
    const ConditionReader conditions([this](const std::string& text) {
        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, LoadLevel, text));
    });
    // Points into the model's list. Adding alternatives further down may move the entries, so this
    // pointer is used only before that loop.
    AlternativeConfiguration* main = _model->FirstConfiguration();
    const LevelOptionsConfigDTO* options = document ? IfPresent(document->LevelOptions) : nullptr;
    // The first configuration has to exist already, since this command does not create it. Without
    // it the document's own configurations and conditions are passed over, while the alternatives
    // are still read.
    if (main != nullptr && options != nullptr) {
        for (Configuration& configuration : Read(options->ColorConfig))
            main->AddConfiguration(std::move(configuration));
        for (Condition& condition : conditions.Read(options->ColorConditions)) main->AddCondition(std::move(condition));
    }
    const std::vector<int32_t>* attempts = options ? IfPresent(options->AlternativeColorConfigIndexes) : nullptr;
    // No attempts list means no alternatives, but the first configuration may have changed above,
    // so the signal is still raised.
    if (attempts == nullptr) {
        Raise<AlternativeConfigurationChangedSignal>();
        return;
    }
    // The attempts list decides how many alternatives there are, and entry j of each of the other
    // lists belongs to the same one. Entry 0 is the first alternative, not the level's own
    // configuration, which is not part of these lists.
    for (size_t j = 0; j < attempts->size(); ++j) {
        const auto* shares = EntryOf(options->AlternativeColorOptions, j);
        const auto* abilityShares = EntryOf(options->AlternativeLevelAbilityColors, j);
        const auto* boosters = EntryOf(options->AlternativeAbility, j);
        const auto* configurations = EntryOf(options->AlternativeColorConfigs, j);
        const auto* colorConditions = EntryOf(options->AlternativeColorConditions, j);
        // One missing entry rejects the whole alternative rather than loading half of it. The text
        // counts from 1, so a gap at j = 1 is reported as configuration 2, and the entries after
        // it are still read.
        if (!shares || !abilityShares || !boosters || !configurations || !colorConditions) {
            Raise<ReportOperationSignal>(OperationReport(
                OperationResultStatus::Failed, LoadLevel,
                "Alternative configuration " + std::to_string(j + 1) + " is missing from the alternative lists"));
            continue;
        }
        AlternativeConfiguration alternative;
        alternative.ReplaceAttemptsToActivate((*attempts)[j]);
        ReadShares(*shares, alternative.Generators);
        ReadShares(*abilityShares, alternative.LevelAbility);
        alternative.BoostersCount = *boosters;
        alternative.ConfigurationsList = Read(*configurations);
        alternative.ConditionsList = conditions.Read(*colorConditions);
        _model->AddConfiguration(std::move(alternative));
    }
    // Raised once, after the whole list is in place, rather than for each alternative.
    Raise<AlternativeConfigurationChangedSignal>();
}

void SaveAlternativeConfigurationsToConfigCommand::Execute(LevelDocument document) {
    // Sorting comes first because the front entry is written as the level's own and the rest as
    // alternatives. The active position is moved along, so saving does not change which
    // configuration is being edited. The document must be present, as it is dereferenced without a
    // check.
    _model->ChangeActiveIndex(_model->SortConfigurations(_model->ActiveIndex()));
    const std::vector<AlternativeConfiguration>& list = _model->Configurations();
    LevelOptionsConfigDTO& options = EnsurePresent(document->LevelOptions);

    std::vector<int32_t> attempts;
    // Starts at 1 because the front entry's attempt number is not stored: a list with attempts 1,
    // 3, 5 writes 3 and 5.
    for (size_t j = 1; j < list.size(); ++j) attempts.push_back(list[j].AttemptsToActivate);
    // Assigned before the early returns, so a level without alternatives gets an empty list here
    // in place of an earlier one.
    options.AlternativeColorConfigIndexes = attempts;
    if (list.empty()) return;
    options.ColorConfig = Write(list.front().ConfigurationsList);
    options.ColorConditions = Write(list.front().ConditionsList);
    // The parallel lists keep their former content in this case. Loading does not look at them,
    // because the empty attempts list gives its loop nothing to do.
    if (list.size() == 1) return;

    // Calling emplace discards what the document held, so each list restarts empty and repeated
    // saves do not pile up entries.
    auto& colorOptions = options.AlternativeColorOptions.emplace();
    auto& ability = options.AlternativeAbility.emplace();
    auto& abilityColors = options.AlternativeLevelAbilityColors.emplace();
    auto& colorConfigs = options.AlternativeColorConfigs.emplace();
    auto& colorConditions = options.AlternativeColorConditions.emplace();
    // Every pass adds exactly one entry to each of the five lists, which keeps them aligned with
    // the attempts: list[1] becomes entry 0 everywhere. A new per-alternative list needs its push
    // here and its check in the loading loop.
    for (size_t j = 1; j < list.size(); ++j) {
        const AlternativeConfiguration& alternative = list[j];
        colorOptions.push_back(SharesAboveZero(alternative.Generators));
        ability.push_back(alternative.BoostersCount);
        abilityColors.push_back(SharesAboveZero(alternative.LevelAbility));
        colorConfigs.push_back(Write(alternative.ConfigurationsList));
        colorConditions.push_back(Write(alternative.ConditionsList));
    }
}

}  // namespace hv::editor
