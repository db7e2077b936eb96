#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementModel.hpp"

namespace hv::editor {

/// A cell's stack of elements, at most one on each layer. Ids compare exactly.
class CellModelBase {
public:
    virtual ~CellModelBase() = default;

    /// False, with an error in the log, when the layer is taken; the cell is then unchanged.
    bool AddElement(const ElementModelPtr& element, int32_t layer);
    /// A free layer is left as it is.
    void RemoveElement(int32_t layer);

    /// Null when the layer is free.
    ElementModelPtr GetElement(int32_t layer) const;
    /// The first element, lowest layer first, of exactly this id and colour; null when there is none.
    ElementModelPtr GetElement(const std::string& id, ElementColor color) const;
    /// The first element, lowest layer first, of exactly this id; null when there is none.
    ElementModelPtr FindElement(const std::string& id) const;

    bool IsElementExists(int32_t layer) const { return _elements.contains(layer); }
    bool IsElementExists(const std::string& id) const { return FindElement(id) != nullptr; }
    bool IsElementExists(const std::string& id, ElementColor color) const { return GetElement(id, color) != nullptr; }
    bool IsElementsExists(const std::vector<std::string>& ids) const;
    bool IsLayerFree(int32_t layer) const { return !IsElementExists(layer); }
    bool IsEmpty() const { return _elements.empty(); }
    int ElementsCount() const { return static_cast<int>(_elements.size()); }
    /// Lowest layer first.
    const std::vector<ElementModelPtr>& ElementsList() const { return _list; }
    /// The layer of each element of `ElementsList`, in the same order.
    std::vector<int32_t> Layers() const;
    int32_t MaxLayer() const { return _maxLayer; }

private:
    std::map<int32_t, ElementModelPtr> _elements;
    std::vector<ElementModelPtr> _list;
    int32_t _maxLayer = 0;
};

/// A cell of the main field: a board cell (`Empty`) or none (`None`).
class CellModel : public CellModelBase {
public:
    CellState State() const { return _state; }
    void SetState(CellState state) { _state = state; }

private:
    CellState _state = CellState::Empty;
};

}  // namespace hv::editor
