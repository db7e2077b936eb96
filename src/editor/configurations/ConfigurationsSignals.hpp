#pragma once

#include <cstdint>

#include "editor/common/EditorTypes.hpp"
#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/configurations/ConfigurationRecords.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

// Conditions of the active alternative configuration.

struct AddConditionSignal final : Signal<ConditionTarget> {};
struct ConditionAddedSignal final : Signal<> {};
/// The condition's index.
struct RemoveConditionSignal final : Signal<int32_t> {};
struct ConditionRemovedSignal final : Signal<> {};
/// The condition's index and whether it is enabled.
struct ChangeConditionActivitySignal final : Signal<int32_t, bool> {};
struct ConditionActivityChangedSignal final : Signal<int32_t, bool> {};
struct ChangeConditionPropertySignal final : Signal<ChangeConditionPropertyDTO> {};
struct ConditionPropertyChangedSignal final : Signal<ChangeConditionPropertyDTO> {};
struct ChangeConditionColorPercentageSignal final : Signal<ChangeConditionColorPercentageDTO> {};
struct ConditionColorPercentageChangedSignal final : Signal<ChangeConditionColorPercentageDTO> {};

// Configurations of the active alternative configuration's own list or of one of its conditions.

struct AddConfigurationSignal final : Signal<AddConfigurationDTO> {};
struct ConfigurationAddedSignal final : Signal<AddConfigurationDTO> {};
struct RemoveConfigurationSignal final : Signal<RemoveConfigurationDTO> {};
struct ConfigurationRemovedSignal final : Signal<RemoveConfigurationDTO> {};
struct ChangeConfigurationActivitySignal final : Signal<ChangeConfigurationActivityDTO> {};
struct ConfigurationActivityChangedSignal final : Signal<ChangeConfigurationActivityDTO> {};
struct ChangeConfigurationColorPercentageSignal final : Signal<ChangeConfigurationColorPercentageDTO> {};
struct ConfigurationColorPercentageChangedSignal final : Signal<ChangeConfigurationColorPercentageDTO> {};

// Alternative configurations by attempt.

/// The conversions on their own; the level's load and save chains run them as steps.
struct LoadAlternativeConfigurationsFromConfigSignal final : Signal<LevelDocument> {};
struct SaveAlternativeConfigurationsToConfigSignal final : Signal<LevelDocument> {};

struct AddAlternativeConfigurationSignal final : Signal<> {};
struct AlternativeConfigurationAddedSignal final : Signal<AlternativeConfiguration> {};
struct RemoveAlternativeConfigurationSignal final : Signal<> {};
/// The position the removed configuration had.
struct AlternativeConfigurationRemovedSignal final : Signal<int32_t> {};
/// The position to make active.
struct SelectAlternativeConfigurationSignal final : Signal<int32_t> {};
/// Another configuration is active, or the active one was rebuilt: every panel draws again.
struct AlternativeConfigurationChangedSignal final : Signal<> {};
struct ChangeAlternativeConfigurationAttemptsSignal final : Signal<int32_t> {};
struct AlternativeConfigurationAttemptsChangedSignal final : Signal<int32_t> {};
struct ChangeAlternativeGeneratorColorPercentageSignal final : Signal<ElementColor, int32_t> {};
struct AlternativeGeneratorColorPercentageChangedSignal final : Signal<ElementColor, int32_t> {};
struct ChangeAlternativeLevelAbilityColorPercentageSignal final : Signal<ElementColor, int32_t> {};
struct AlternativeLevelAbilityColorPercentageChangedSignal final : Signal<ElementColor, int32_t> {};
struct ChangeAlternativeLevelAbilityBoostersCountSignal final : Signal<int32_t> {};
struct AlternativeLevelAbilityBoostersCountChangedSignal final : Signal<int32_t> {};

}  // namespace hv::editor
