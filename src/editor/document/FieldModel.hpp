#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/CellModel.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// A grid of cells: `SizeX` rows by `SizeY` columns, indexed [x, y].
template <class TCellModel>
class FieldModelBase : public virtual Injectable {
public:
    using CellPtr = std::shared_ptr<TCellModel>;

    /// Drops the old cells and fills every position with a new one, x outer, y inner.
    void SetSize(int32_t sizeX, int32_t sizeY) {
        SizeX = std::max(sizeX, 0);
        SizeY = std::max(sizeY, 0);
        _cells.clear();
        _cells.reserve(static_cast<size_t>(SizeX) * static_cast<size_t>(SizeY));
        for (int i = 0; i < SizeX * SizeY; ++i) _cells.push_back(std::make_shared<TCellModel>());
    }

    /// Null outside the grid.
    TCellModel* GetCell(int32_t x, int32_t y) const {
        if (!Contains({x, y})) return nullptr;
        return _cells[static_cast<size_t>(x) * static_cast<size_t>(SizeY) + static_cast<size_t>(y)].get();
    }
    TCellModel* GetCell(FieldPoint position) const { return GetCell(position.x, position.y); }

    bool Contains(FieldPoint position) const {
        return position.x >= 0 && position.y >= 0 && position.x < SizeX && position.y < SizeY;
    }

    /// A position outside the grid is ignored.
    void SetCell(FieldPoint position, CellPtr cell) {
        if (!Contains(position) || cell == nullptr) return;
        _cells[static_cast<size_t>(position.x) * static_cast<size_t>(SizeY) + static_cast<size_t>(position.y)] =
            std::move(cell);
    }

    /// x outer, y inner.
    void ForeachCells(const std::function<void(int32_t, int32_t, TCellModel&)>& action) const {
        for (int32_t x = 0; x < SizeX; ++x) {
            for (int32_t y = 0; y < SizeY; ++y) action(x, y, *GetCell(x, y));
        }
    }

    /// Whether some cell holds an element of exactly this id and colour.
    bool IsElementExists(const std::string& id, ElementColor color) const {
        for (const CellPtr& cell : _cells) {
            if (cell->IsElementExists(id, color)) return true;
        }
        return false;
    }

    bool IsElementsExists(const std::vector<std::string>& ids) const {
        for (const CellPtr& cell : _cells) {
            if (cell->IsElementsExists(ids)) return true;
        }
        return false;
    }

    int32_t SizeX = 0;
    int32_t SizeY = 0;
    /// A paint stroke is in progress.
    bool IsEditing = false;

private:
    std::vector<CellPtr> _cells;
};

/// The edited level's field.
class FieldModel final : public FieldModelBase<CellModel> {
public:
    /// Asked only inside the field.
    bool IsCellNone(FieldPoint position) const { return GetCell(position)->State() == CellState::None; }
    bool IsCellEmpty(FieldPoint position) const { return GetCell(position)->IsEmpty(); }

    /// The power-up a barrel has just taken in the running placement, so that the append that follows knows the
    /// element it finds is new.
    ElementModelPtr BarrelInsert;
};

}  // namespace hv::editor
