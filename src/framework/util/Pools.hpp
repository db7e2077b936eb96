#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <ranges>
#include <vector>

#include "platform/core/PerRun.hpp"

namespace hv {

/// A run-wide stack of spare values, one for each `Owner`. Main thread only.
template <class T, class Owner = T>
class Spares {
public:
    /// The spare that was given back last, or else a default value.
    static T Take() {
        if (_stack->empty()) return T();
        T spare = std::move(_stack->back());
        _stack->pop_back();
        return spare;
    }

    static void GiveBack(T spare) { _stack->push_back(std::move(spare)); }

private:
    static inline PerRun<std::vector<T>> _stack;
};

/// Scratch lists that keep their capacity, for code that runs every frame.
template <class T>
class ListPool {
public:
    static constexpr size_t DefaultCapacity = 8;

    /// An empty list.
    static std::vector<T> Pop(size_t capacity = DefaultCapacity) {
        std::vector<T> list = Stack::Take();
        list.reserve(capacity);
        return list;
    }

    static std::vector<T> Pop(const std::ranges::input_range auto& values) {
        std::vector<T> list = Pop();
        list.assign(std::ranges::begin(values), std::ranges::end(values));
        return list;
    }

    static void Push(std::vector<T>&& list) {
        list.clear();
        if (list.capacity() > 0) Stack::GiveBack(std::move(list));
    }

private:
    using Stack = Spares<std::vector<T>, ListPool>;
};

/// Scratch arrays. They are not cleared, so one may hold the values of its last use.
template <class T>
class ArrayPool {
public:
    static std::vector<T> Pop(size_t length = ListPool<T>::DefaultCapacity) {
        std::vector<T> array = Stack::Take();
        array.resize(length);
        return array;
    }

    static void Push(std::vector<T>&& array) {
        if (array.capacity() > 0) Stack::GiveBack(std::move(array));
    }

private:
    using Stack = Spares<std::vector<T>, ArrayPool>;
};

/// A value that is made when some thread first asks for it. A factory that throws is tried again the next time.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> factory) : _factory(std::move(factory)) {}

    T& Value() {
        const std::lock_guard lock(_mutex);
        if (!_value) _value.emplace(_factory());
        return *_value;
    }

private:
    std::function<T()> _factory;
    std::mutex _mutex;
    std::optional<T> _value;
};

}  // namespace hv
