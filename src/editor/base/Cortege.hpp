#pragma once

#include <utility>

namespace hv::editor {

/// Two or three values carried together through a signal or a background result.
template <class T1, class T2, class T3 = void>
struct Cortege {
    Cortege() = default;
    Cortege(T1 item1, T2 item2, T3 item3) : Item1(std::move(item1)), Item2(std::move(item2)), Item3(std::move(item3)) {}
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
};

template <class T1, class T2>
struct Cortege<T1, T2, void> {
    Cortege() = default;
    Cortege(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
    T1 Item1{};
    T2 Item2{};
};

}  // namespace hv::editor
