#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace hv {

/// Bad input from whoever started the program: one line on standard error, and exit status 2.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A program's arguments. Take the options out first; what is left are the operands.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

    bool Flag(std::string_view name);
    std::vector<std::string> Options(std::string_view name);
    std::optional<std::string> Option(std::string_view name);
    std::optional<int64_t> Number(std::string_view name, int64_t min = 0, int64_t max = INT64_MAX);
    /// "WxH".
    std::optional<Vec2i> Size(std::string_view name);
    /// Fails on an option that nobody took, and on a wrong number of operands.
    std::vector<std::string> Operands(size_t min = 0, size_t max = 0);

private:
    std::vector<std::string> _arguments;
};

/// The frame of every main(): answers --help with `usage`, and turns what `body` throws into one line.
int RunProgram(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& body);

}  // namespace hv
