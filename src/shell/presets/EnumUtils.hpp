#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <typeindex>
#include <unordered_map>

#include "platform/records/Enum.hpp"
#include "platform/records/Value.hpp"

namespace hv::shell {

/// Small helpers over the named values of an enumeration.
struct EnumUtils {
    /// The value that the text names exactly, or the value of a number. Anything else throws DataError.
    template <class TEnum>
    static TEnum Parse(std::string_view text) {
        for (const EnumEntry& entry : EnumEntries<TEnum>()) {
            if (entry.name == text) return static_cast<TEnum>(entry.value);
        }
        int64_t number = 0;
        const char* end = text.data() + text.size();
        if (!text.empty() && std::from_chars(text.data(), end, number).ptr == end) return static_cast<TEnum>(number);
        throw DataError(fmt::format("\"{}\" names no value of this enumeration", text));
    }

    /// Every value, in ascending order of their numbers taken as unsigned.
    template <class TEnum>
    static std::vector<TEnum> GetValues() {
        std::vector<TEnum> values = EnumValues<TEnum>();
        std::ranges::sort(values, {}, [](TEnum value) { return static_cast<uint64_t>(value); });
        return values;
    }

    /// The number of values, counted once; 0 for a type that is no enumeration.
    template <class T>
    static int GetCount() {
        if constexpr (!std::is_enum_v<T>) {
            return 0;
        } else {
            const auto [counted, _] = EnumCount().try_emplace(typeid(T), static_cast<int>(EnumEntries<T>().size()));
            return counted->second;
        }
    }

    /// The counts so far, by enumeration.
    static std::unordered_map<std::type_index, int>& EnumCount() {
        static std::unordered_map<std::type_index, int> counts;
        return counts;
    }
};

}  // namespace hv::shell
