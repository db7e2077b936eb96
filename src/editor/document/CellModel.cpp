/*
 * Stores a cell's elements in a map keyed by layer, with a flat list and the highest layer kept
 * beside it. Both are derived from the map, so adding and removing must update all three together.
 * Searches by id walk the list, whose order decides which match wins.
 */
#include "editor/document/CellModel.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"

namespace hv::editor {

bool CellModelBase::AddElement(const ElementModelPtr& element, int32_t layer) {
    if (const auto taken = _elements.find(layer); taken != _elements.end()) {
        Console::Error("Cannot add {}, to same layer {}, its already busy by {}", element->Id, layer,
                       taken->second->Id);
        return false;
    }
    _elements.emplace(layer, element);
    _maxLayer = std::max(_maxLayer, layer);
    // Rebuilt from the map because a new element may belong in the middle: adding layer 2 to
    // layers 0 and 5 must give 0, 2, 5.
    _list.clear();
    for (const auto& [_, each] : _elements) _list.push_back(each);
    return true;
}

void CellModelBase::RemoveElement(int32_t layer) {
    const auto found = _elements.find(layer);
    if (found == _elements.end()) return;
    // Done before the map erase, which would invalidate `found`.
    std::erase(_list, found->second);
    _elements.erase(found);
    // The map is sorted, so its last key is the highest layer; an empty cell reports 0.
    _maxLayer = _elements.empty() ? 0 : _elements.rbegin()->first;
}

ElementModelPtr CellModelBase::GetElement(int32_t layer) const {
    const auto found = _elements.find(layer);
    return found == _elements.end() ? nullptr : found->second;
}

ElementModelPtr CellModelBase::GetElement(const std::string& id, ElementColor color) const {
    for (const ElementModelPtr& element : _list) {
        if (element->Id == id && element->Color == color) return element;
    }
    return nullptr;
}

ElementModelPtr CellModelBase::FindElement(const std::string& id) const {
    for (const ElementModelPtr& element : _list) {
        if (element->Id == id) return element;
    }
    return nullptr;
}

// False for an empty id list as well as for an empty cell.
bool CellModelBase::IsElementsExists(const std::vector<std::string>& ids) const {
    return std::ranges::any_of(
        _list, [&](const ElementModelPtr& element) { return std::ranges::find(ids, element->Id) != ids.end(); });
}

std::vector<int32_t> CellModelBase::Layers() const {
    std::vector<int32_t> layers;
    layers.reserve(_elements.size());
    for (const auto& [layer, _] : _elements) layers.push_back(layer);
    return layers;
}

}  // namespace hv::editor
