#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "contracts/map/MapNode.hpp"

namespace hv::map {

/// Every node below `parent` whose model is exactly `Model`, in the reverse order of the wide search.
template <class Model>
std::vector<std::shared_ptr<MapNode>> ChildrenOf(const MapNode& parent) {
    std::vector<std::shared_ptr<MapNode>> nodes;
    MapNodeExtensions::FindChildrenWideRecursive(
        parent, [](const MapNode& node) { return IsExactly<Model>(node.Model); }, 0, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace hv::map
