/*
 * Defines the messages between the tuning panels and the code that changes the models. An edit
 * takes two of them: a request with the wanted value, then a report with the value to show. The
 * loaded signals carry nothing, and their listeners read the model instead.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "editor/common/EditorTypes.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// A star and its score; star 1 is the first.
using StarScore = std::pair<int32_t, int32_t>;

struct ChangeMovesSignal final : Signal<int32_t> {};
struct MovesChangedSignal final : Signal<int32_t> {};
struct MovesLoadedSignal final : Signal<> {};
struct ChangeStarScoreSignal final : Signal<StarScore> {};
struct StarScoreChangedSignal final : Signal<StarScore> {};
struct StarsScoreLoadedSignal final : Signal<> {};

// The colour comes first and its share in percent second, in the request and in the report alike.
struct ChangeGeneratorColorPercentageSignal final : Signal<ElementColor, int32_t> {};
struct GeneratorsColorPercentageChangedSignal final : Signal<ElementColor, int32_t> {};
struct GeneratorsLoadedSignal final : Signal<> {};

struct ChangeLevelAbilityColorPercentageSignal final : Signal<ElementColor, int32_t> {};
struct LevelAbilityColorPercentageChangedSignal final : Signal<ElementColor, int32_t> {};
// This is the request; the report is LevelAbilityBoostersCountChangedSignal.
struct LevelAbilityChangeBoostersCountSignal final : Signal<int32_t> {};
struct LevelAbilityBoostersCountChangedSignal final : Signal<int32_t> {};
struct LevelAbilityLoadedSignal final : Signal<> {};

struct ChangePowerUpSettingPropertySignal final : Signal<PowerUpSettingPropertyDTO> {};
struct PowerUpSettingPropertyChangedSignal final : Signal<PowerUpSettingPropertyDTO> {};
// Makes the panel rebuild its whole list, whereas PowerUpSettingPropertyChangedSignal updates a
// single value in place.
struct PowerUpSettingsChangedSignal final : Signal<> {};

}  // namespace hv::editor
