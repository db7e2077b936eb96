/*
 * Reads a program's arguments by taking words out of one shared list. What is asked for leaves the
 * list, so order matters: flags and options first, then Operands, which checks whatever remains.
 * Number and Size rest on Option, and Option on Options, so a missing value fails the same way in
 * all of them. Bad input travels as a UsageError up to RunProgram.
 */
#include "platform/core/CommandLine.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Strings.hpp"

namespace hv {

// Removes every copy of the flag, so asking a second time answers false.
bool CommandLine::Flag(std::string_view name) { return std::erase(_arguments, name) > 0; }

std::vector<std::string> CommandLine::Options(std::string_view name) {
    std::vector<std::string> values;
    // Erasing invalidates the old iterator, so the search goes on from the one that erase returns,
    // just past the removed pair.
    for (auto at = _arguments.begin(); (at = std::find(at, _arguments.end(), name)) != _arguments.end();) {
        if (at + 1 == _arguments.end()) throw UsageError(fmt::format("{} needs a value", name));
        values.push_back(at[1]);
        at = _arguments.erase(at, at + 2);
    }
    return values;
}

std::optional<std::string> CommandLine::Option(std::string_view name) {
    const std::vector<std::string> values = Options(name);
    // The last one wins: "--n 1 --n 2" gives "2", and both pairs are gone from the list.
    return values.empty() ? std::nullopt : std::optional(values.back());
}

std::optional<int64_t> CommandLine::Number(std::string_view name, int64_t min, int64_t max) {
    const std::optional<std::string> text = Option(name);
    if (!text) return std::nullopt;
    const std::optional<int64_t> number = ParseNumber<int64_t>(*text);
    if (number && *number >= min && *number <= max) return number;
    const std::string range =
        max == INT64_MAX ? fmt::format("from {} up", min) : fmt::format("from {} to {}", min, max);
    throw UsageError(fmt::format("{} takes a whole number {}, not \"{}\"", name, range, *text));
}

std::optional<Vec2i> CommandLine::Size(std::string_view name) {
    constexpr int Smallest = 16;
    constexpr int Largest = 8192;
    const std::optional<std::string> text = Option(name);
    if (!text) return std::nullopt;
    const std::vector<std::string> parts = Split(*text, 'x');
    // A part that is no number becomes 0, which is below Smallest and so ends in the same error as
    // a size out of range.
    const Vec2i size{ParseNumber<int>(parts.front()).value_or(0), ParseNumber<int>(parts.back()).value_or(0)};
    // The count matters: in "640" front and back are the same part, which would otherwise pass as
    // 640 by 640.
    if (parts.size() == 2 && size == glm::clamp(size, Smallest, Largest)) return size;
    throw UsageError(fmt::format("{} takes WxH, each from {} to {}, not \"{}\"", name, Smallest, Largest, *text));
}

std::vector<std::string> CommandLine::Operands(size_t min, size_t max) {
    for (const std::string& argument : _arguments) {
        if (argument.starts_with("--")) throw UsageError(fmt::format("unknown option {} (see --help)", argument));
    }
    if (_arguments.size() < min) throw UsageError("an argument is missing (see --help)");
    if (_arguments.size() > max)
        throw UsageError(fmt::format("unexpected argument \"{}\" (see --help)", _arguments[max]));
    return _arguments;
}

int RunProgram(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& body) {
    CommandLine commandLine({argv + 1, argv + argc});
    // Answered before the body runs, so help works even beside arguments that the body would
    // reject.
    if (commandLine.Flag("--help") || commandLine.Flag("-h")) {
        fmt::print("{}\n", Trim(usage));
        return 0;
    }
    try {
        return body(commandLine);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

}  // namespace hv
