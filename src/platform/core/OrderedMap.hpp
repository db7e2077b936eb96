/*
 * Stores pairs in a single vector and searches it from the front, comparing keys with ==, so keys
 * need neither a hash nor an order. The const Find does the searching for the other look-ups, for
 * at and for operator[]. Pointers and references into the map last only until an insertion or
 * removal moves the entries.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hv {

/// A small map that iterates in the order of insertion. Look-ups are linear, and inserting moves the values.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    // Entries are taken as given: a repeated key is stored twice, Find sees the first, and erase
    // removes both.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    /// The value, or null.
    template <class K = Key>
    const Mapped* Find(const K& key) const {
        for (const value_type& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K = Key>
    Mapped* Find(const K& key) {
        // The map itself is not const in this overload, so the cast only undoes what as_const
        // added.
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }
    template <class K = Key>
    bool contains(const K& key) const {
        return Find(key) != nullptr;
    }

    const Mapped& at(const Key& key) const {
        if (const Mapped* value = Find(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }
    Mapped& at(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }

    Mapped& operator[](const Key& key) {
        if (Mapped* value = Find(key)) return *value;
        // A missing key is added at the end with a default value, so even reading through this
        // operator can grow the map.
        return _entries.emplace_back(key, Mapped()).second;
    }

    bool erase(const Key& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace hv
