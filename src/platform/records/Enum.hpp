#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Names the values of an enumeration, in its namespace: HV_ENUM(Side, Left, Right). At most 52 values.
#define HV_ENUM BOOST_DESCRIBE_ENUM
/// The same inside the class that holds the enumeration.
#define HV_NESTED_ENUM BOOST_DESCRIBE_NESTED_ENUM

/// Names an enumeration of any length, in its namespace, from a list of its values.
#define HV_LONG_ENUM(Type, ...)                                                              \
    [[maybe_unused]] inline std::span<const ::hv::EnumEntry> LongEnumEntries(Type*) {        \
        using enum Type;                                                                     \
        static const auto entries = ::hv::NameEnumValues<Type>(#__VA_ARGS__, {__VA_ARGS__}); \
        return entries;                                                                      \
    }

namespace hv {

struct EnumEntry {
    std::string_view name;
    int64_t value;
};

/// The names in a comma-separated list, each with the value 0.
std::vector<EnumEntry> SplitEnumNames(std::string_view names);
/// Ignores case. Null when there is none.
const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name);
/// The first name of the value, or else its number.
std::string EnumEntryName(std::span<const EnumEntry> entries, int64_t value);

template <class E>
std::vector<EnumEntry> NameEnumValues(std::string_view names, std::initializer_list<E> values) {
    std::vector<EnumEntry> entries = SplitEnumNames(names);
    for (size_t i = 0; const E value : values) entries[i++].value = static_cast<int64_t>(value);
    return entries;
}

/// In declared order; empty for an enumeration that was never named.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    if constexpr (requires(E* tag) { LongEnumEntries(tag); }) {
        return LongEnumEntries(static_cast<E*>(nullptr));
    } else if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        static constexpr auto entries = []<template <class...> class List, class... D>(List<D...>) {
            return std::array<EnumEntry, sizeof...(D)>{{{D::name, static_cast<int64_t>(D::value)}...}};
        }(boost::describe::describe_enumerators<E>());
        return entries;
    } else {
        return {};
    }
}

template <class E>
std::string EnumName(E value) {
    return EnumEntryName(EnumEntries<E>(), static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumEntry* entry = FindEnumEntry(EnumEntries<E>(), name);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace hv
