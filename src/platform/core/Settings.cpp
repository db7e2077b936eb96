#include "platform/core/Settings.hpp"

#include "platform/core/CommandLine.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"

namespace hv {
namespace {

PerRun<StringMap<std::string>> values;

}  // namespace

bool Settings::Has(std::string_view key) { return values->contains(key); }

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    const auto found = values->find(key);
    return found == values->end() ? std::string(fallback) : found->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
    if (!Has(key)) return fallback;
    if (const std::optional<int> number = ParseNumber<int>(Get(key))) return *number;
    throw UsageError("the setting " + std::string(key) + " must be a whole number");
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    if (!Has(key)) return fallback;
    const std::string value = ToLowerAscii(Get(key));
    if (value == "true" || value == "on" || value == "1") return true;
    if (value == "false" || value == "off" || value == "0") return false;
    throw UsageError("the setting " + std::string(key) + " must be true or false");
}

void Settings::Set(std::string_view key, std::string_view value) { (*values)[std::string(key)] = value; }

void Settings::Assign(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == 0 || equals == assignment.npos) {
        throw UsageError("--set takes KEY=VALUE, not \"" + std::string(assignment) + "\"");
    }
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

}  // namespace hv
