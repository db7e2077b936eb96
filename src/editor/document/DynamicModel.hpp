#pragma once

#include <cstdint>
#include <string>

#include "editor/document/CellModel.hpp"
#include "editor/document/FieldModel.hpp"

namespace hv::editor {

/// A cell of the spawn row: at most one element, always on layer 0, and the configuration its column spawns with.
class DynamicCellModel : public CellModel {
public:
    /// The spawn row keeps its one element here, whatever the kind's layer on the field.
    static constexpr int32_t Layer = 0;

    /// 0 for none.
    int32_t ConfigIndex = 0;
};

/// The row above the board from which elements enter it: one row, one cell per column of the field.
class DynamicModel final : public FieldModelBase<DynamicCellModel> {
public:
    /// Whether any cell holds an element of that id, whatever its colour.
    bool ContainsDynamic(const std::string& id) const;
};

}  // namespace hv::editor
