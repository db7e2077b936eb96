#pragma once

#include <cstdint>
#include <string>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// The tool in the designer's hand: what a tap on the field does, with which kind, colour or cell state.
struct ActiveToolModel final : public virtual Injectable {
    EditorBehaviour ActiveBehaviour = EditorBehaviour::AddElement;
    CellState ActiveCellState = CellState::None;
    /// Empty while cells are being changed.
    std::string ActiveElementId = "Cell";
    /// The kind chosen for the spawn row; empty once a field element is chosen.
    std::string ActiveDynamicId;
    /// The configuration a tap writes into a spawn-row cell while above 0.
    int32_t ActiveConditionIndex = 0;
    ElementColor ActiveElementColor = ElementColor::Blue;
};

}  // namespace hv::editor
