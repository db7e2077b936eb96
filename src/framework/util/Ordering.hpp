/*
 * Orders and searches collections by a key or a projected field, either of which may be a pointer
 * to a member.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace hv {

/// Sorts by a key and keeps the order of equal keys.
template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The old index settles equal keys, which makes this unstable sort keep their order. Items
    // move only once the order is final, so the key does not read one that was moved from.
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

template <class Range, class Value, class Projection = std::identity>
bool Contains(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

}  // namespace hv
