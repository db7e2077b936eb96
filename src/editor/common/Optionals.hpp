#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace hv::editor {

/// The value of an optional member, or null when it is absent: take it once and test the pointer.
template <class T>
const T* IfPresent(const std::optional<T>& member) {
    return member ? &*member : nullptr;
}

template <class T>
T* IfPresent(std::optional<T>& member) {
    return member ? &*member : nullptr;
}

/// The value of an optional member, made at its default first when it is absent.
template <class T>
T& EnsurePresent(std::optional<T>& member) {
    return member ? *member : member.emplace();
}

/// The entry at `at` of an optional list, or null when the list is absent or shorter.
template <class T>
const T* EntryOf(const std::optional<std::vector<T>>& list, size_t at) {
    return list && at < list->size() ? &(*list)[at] : nullptr;
}

}  // namespace hv::editor
