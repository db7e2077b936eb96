/*
 * Looks up single event parameters and writes each typed map as one text for the plug-in. The
 * three text methods share one line builder and differ only in how they format a value.
 */
#include "contracts/backoffice/CustomParams.hpp"

#include <fmt/format.h>

namespace hv::backoffice {
namespace {

template <class Map, class Format>
std::string Lines(const Map& map, Format format) {
    std::string text;
    // A long 12 under "LevelId" becomes "LevelId=12bo_sep" and a line feed; an empty map gives an
    // empty text.
    for (const auto& [key, value] : map) text += key + "=" + format(value) + "bo_sep\n";
    return text;
}

}  // namespace

int64_t CustomParams::GetLong(const std::string& key) const {
    const int64_t* value = _long.Find(key);
    return value ? *value : 0;
}

std::optional<std::string> CustomParams::GetString(const std::string& key) const {
    const auto* value = _string.Find(key);
    // A missing key and a key stored without a value look the same here; ContainsString tells them
    // apart.
    return value ? *value : std::nullopt;
}

double CustomParams::GetDouble(const std::string& key) const {
    const double* value = _double.Find(key);
    return value ? *value : 0;
}

// Fifteen digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
std::string CustomParams::FormatDouble(double value) { return fmt::format("{:.15G}", value); }

std::string CustomParams::DoubleMap() const { return Lines(_double, FormatDouble); }

std::string CustomParams::LongMap() const {
    return Lines(_long, [](int64_t value) { return std::to_string(value); });
}

std::string CustomParams::StringMap() const {
    return Lines(_string, [](const std::optional<std::string>& value) { return value.value_or(""); });
}

}  // namespace hv::backoffice
