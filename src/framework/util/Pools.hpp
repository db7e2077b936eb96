#pragma once

#include <map>
#include <memory>
#include <ranges>
#include <span>
#include <utility>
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

    /// A copy of the list in the one array of its length, which every call for that length overwrites.
    static std::span<T> ToArray(std::span<const T> list) {
        std::vector<T>& array = (*_shared)[list.size()];
        array.assign(list.begin(), list.end());
        return array;
    }

private:
    using Stack = Spares<std::vector<T>, ArrayPool>;

    static inline PerRun<std::map<size_t, std::vector<T>>> _shared;
};

/// Sequences over a borrowed range, each good for one complete pass. At the end of the pass a sequence goes back to
/// the pool and must not be used again; one that is left midway is not reused.
template <class T>
class EnumerablePool {
public:
    class Enumerable {
    public:
        struct End {};

        class Iterator {
        public:
            explicit Iterator(Enumerable& owner) : _owner(&owner) {}

            const T& operator*() const { return _owner->_target[_owner->_index - 1]; }
            Iterator& operator++() { return *this; }
            /// Steps on, since a range-for asks this once before every element.
            bool operator!=(End) const { return _owner->MoveNext(); }

        private:
            Enumerable* _owner;
        };

        /// The same cursor every time.
        Iterator begin() { return Iterator(*this); }
        End end() const { return {}; }

        void Reset() { _index = 0; }

    private:
        friend class EnumerablePool;

        bool MoveNext() {
            if (_index < _target.size()) return ++_index, true;
            _index = 0;
            _target = {};
            (*_spares).push_back(this);
            return false;
        }

        std::span<const T> _target;
        size_t _index = 0;
    };

    static Enumerable& Pop(std::span<const T> target) {
        Enumerable* enumerable = nullptr;
        if (_spares->empty()) {
            enumerable = _made->emplace_back(std::make_unique<Enumerable>()).get();
        } else {
            enumerable = _spares->back();
            _spares->pop_back();
        }
        enumerable->_index = 0;
        enumerable->_target = target;
        return *enumerable;
    }

private:
    static inline PerRun<std::vector<std::unique_ptr<Enumerable>>> _made;
    static inline PerRun<std::vector<Enumerable*>> _spares;
};

}  // namespace hv
