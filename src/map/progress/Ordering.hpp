/*
 * Offers a membership test and a stable sort for vectors whose sort keys are computed from the
 * items.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace hv::map {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// Sorts by a key and keeps the order of equal keys.
template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Equal keys fall back on the original index, which makes the unstable std::ranges::sort give
    // a stable result: keys 2, 1, 1 yield the order 1, 2, 0.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const auto& left = std::invoke(key, items[a]);
        const auto& right = std::invoke(key, items[b]);
        return left < right || (!(right < left) && a < b);
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const size_t index : order) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

}  // namespace hv::map
