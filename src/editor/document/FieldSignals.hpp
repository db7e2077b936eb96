#pragma once

#include <cstdint>
#include <string>

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementMeta.hpp"
#include "editor/document/ElementModel.hpp"
#include "editor/document/RegionMap.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

// Paint strokes and layers.

/// The field view: true when the pointer goes down inside the field, false when it goes up anywhere.
struct ChangeFieldEditStateSignal final : Signal<bool> {};
struct FieldEditStateChangedSignal final : Signal<bool> {};
/// A layer and whether it should be shown.
struct ChangeFieldLayerStateSignal final : Signal<int32_t, bool> {};
/// The level the layers button shows.
struct ChangeDefaultFieldLayersStateSignal final : Signal<int32_t> {};
struct FieldLayerStateChangedSignal final : Signal<int32_t, bool> {};
struct DefaultFieldLayersStateChangedSignal final : Signal<int32_t> {};
struct UpdateFieldLayersSignal final : Signal<> {};

// Taps and their handling.

struct CellTapSignal final : Signal<FieldPoint> {};
struct HandleAddElementSignal final : Signal<FieldPoint> {};
struct HandleRemoveElementSignal final : Signal<FieldPoint> {};
struct HandleChangeCellStateSignal final : Signal<FieldPoint, CellState> {};
struct CellStateChangedSignal final : Signal<FieldPoint, CellState> {};

// Elements. The position is the element's origin cell.

/// Origin, kind, colour and whether the goal is forced.
struct AppendElementSignal final : Signal<FieldPoint, std::string, ElementColor, bool> {};
struct ElementAppendedSignal final : Signal<FieldPoint, ElementModelPtr> {};
struct ElementChangedSignal final : Signal<FieldPoint, ElementModelPtr> {};
/// Takes out whatever lies on the kind's layer at the position.
struct RemoveElementSignal final : Signal<FieldPoint, std::string> {};
/// The position and the element that left it.
struct ElementRemovedSignal final : Signal<FieldPoint, ElementModelPtr> {};
/// Gives the element on the active kind's layer the active colour.
struct ChangeElementColorSignal final : Signal<FieldPoint> {};
struct ChangeElementGradationSignal final : Signal<FieldPoint, std::string, ElementColor, EditorBehaviour> {};
struct ElementGroupRemovedSignal final : Signal<int32_t> {};

// Searches of what covers which cells.

struct SearchRegionsSignal final : Signal<int32_t> {};
struct RegionsFoundSignal final : Signal<RegionMap> {};
struct SearchIntersectedCellsSignal final : Signal<FieldPoint, std::string> {};
struct IntersectedCellsFoundSignal final : Signal<RegionMap> {};
struct ValidateFieldActionSignal final : Signal<FieldPoint, std::string, FieldAction> {};
/// The wanted action, whether it is possible, the first problem found and the cells searched.
struct FieldActionAvailabilityChangedSignal final : Signal<FieldAction, bool, std::string, RegionMap> {};

// The catalogue.

struct ElementsMetaLoadedSignal final : Signal<> {};

// The active tool.

struct ChangeActiveElementSignal final : Signal<std::string> {};
struct ActiveElementChangedSignal final : Signal<std::string> {};
struct ChangeActiveElementColorSignal final : Signal<ElementColor> {};
struct ActiveElementColorChangedSignal final : Signal<ElementColor> {};
struct ChangeActiveCellStateSignal final : Signal<CellState> {};
struct ActiveCellStateChangedSignal final : Signal<CellState> {};
struct ChangeEditorBehaviourSignal final : Signal<EditorBehaviour> {};
struct EditorBehaviourChangedSignal final : Signal<EditorBehaviour> {};
/// The spawn row's kind, chosen in the spawn palette.
struct ChangeActiveDynamicSignal final : Signal<std::string> {};
struct ActiveDynamicChangedSignal final : Signal<std::string> {};
/// The configuration index a tap writes into a spawn-row cell.
struct ChangeActiveConditionSignal final : Signal<int32_t> {};
struct ActiveConditionChangedSignal final : Signal<int32_t> {};

}  // namespace hv::editor
