#pragma once

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

// Positions are (0, column).

struct DynamicCellTapSignal final : Signal<FieldPoint> {};
struct AddDynamicElementSignal final : Signal<FieldPoint> {};
struct RemoveDynamicElementSignal final : Signal<FieldPoint> {};
/// True when the pointer goes down over the row, false when it goes up anywhere.
struct ChangeDynamicEditStateSignal final : Signal<bool> {};
struct DynamicEditStateChangedSignal final : Signal<bool> {};
struct DynamicElementAddedSignal final : Signal<FieldPoint, ElementModelPtr> {};
struct DynamicElementRemovedSignal final : Signal<FieldPoint, ElementModelPtr> {};
/// The cell's configuration index changed.
struct DynamicCellChangedSignal final : Signal<FieldPoint> {};
/// The row was read from a level.
struct DynamicLoadedSignal final : Signal<> {};

// The conversions on their own; the level's load and save chains run them as steps.
struct LoadDynamicsFromConfigSignal final : Signal<LevelDocument> {};
struct SaveDynamicsToConfigSignal final : Signal<LevelDocument> {};
struct LoadDynamicSettingsFromConfigSignal final : Signal<LevelDocument> {};
struct SaveDynamicSettingsToConfigSignal final : Signal<LevelDocument> {};

}  // namespace hv::editor
