#pragma once

#include <cstdint>
#include <string>

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementModel.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// The available-goals pop-up switches a goal on (id, colour).
struct ActivateGoalSignal final : Signal<std::string, ElementColor> {};
struct DeactivateGoalSignal final : Signal<std::string, ElementColor> {};
/// The goals panel sets a goal's count (id, colour, count).
struct ChangeGoalCountSignal final : Signal<std::string, ElementColor, int32_t> {};
/// An element that counts toward a goal arrived (id, goal colour, count, force). With force set the goal is only made
/// available: added at 0 if missing, neither activated nor counted.
struct AppendSpecificGoalSignal final : Signal<std::string, ElementColor, int32_t, bool> {};
/// An element that counts toward a goal left (id, goal colour, count).
struct RemoveSpecificGoalSignal final : Signal<std::string, ElementColor, int32_t> {};
/// An element was placed or scanned (id, its colour, force); the goal colour is worked out from the catalogue.
struct RootAppendGoalSignal final : Signal<std::string, ElementColor, bool> {};
/// An element left the spawn row: its share of its goal goes.
struct RootRemoveGoalSignal final : Signal<ElementModelPtr> {};
/// The goals panel asks for the pop-up of the goals that the board offers.
struct ShowAvailableGoalsSignal final : Signal<> {};
/// The goals model changed.
struct GoalsChangedSignal final : Signal<> {};

}  // namespace hv::editor
