/*
 * Builds and searches the name tables of enumerations, from the first entry on, so the earlier of
 * two equal ones wins.
 */
#include "platform/records/Enum.hpp"

#include "platform/core/Strings.hpp"

namespace hv {

// The entries are views into `names`, which must outlive them.
std::vector<EnumEntry> SplitEnumNames(std::string_view names) {
    std::vector<EnumEntry> entries;
    while (!Trim(names).empty()) {
        // Without a further comma, npos is cut to the length and the last name is taken whole.
        const size_t comma = std::min(names.find(','), names.size());
        entries.push_back({Trim(names.substr(0, comma)), 0});
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
    return entries;
}

const EnumEntry* FindEnumEntry(std::span<const EnumEntry> entries, std::string_view name) {
    // Only a fallback: an exact match further on still wins.
    const EnumEntry* inOtherCase = nullptr;
    for (const EnumEntry& entry : entries) {
        if (entry.name == name) return &entry;
        if (!inOtherCase && EqualsIgnoreCase(entry.name, name)) inOtherCase = &entry;
    }
    return inOtherCase;
}

std::string EnumEntryName(std::span<const EnumEntry> entries, int64_t value) {
    for (const EnumEntry& entry : entries) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

}  // namespace hv
