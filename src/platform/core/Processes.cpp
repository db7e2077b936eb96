/*
 * Asks Linux about processes and the machine, through /proc and unistd calls. A stat line that
 * cannot be read or has an unexpected form yields no value instead of an exception.
 */
#include "platform/core/Processes.hpp"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/core/Strings.hpp"

namespace hv {

std::optional<std::string> Processes::StartOf(long pid) {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // The command's name, in parentheses, may hold spaces: the fields are counted from its end, the state first.
    const size_t end = line.rfind(')');
    if (end == std::string::npos) return std::nullopt;
    std::vector<std::string> fields;
    // A space follows the parenthesis, and the empty piece before it would shift every index by
    // one.
    for (std::string& field : Split(line.substr(end + 1), ' '))
        if (!field.empty()) fields.push_back(std::move(field));
    // Counted from 0 at the state, which is field 3 of the line, so index 19 is field 22, the
    // start time.
    constexpr size_t StartField = 19;
    if (fields.size() <= StartField || fields[StartField].empty() ||
        fields[StartField].find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return fields[StartField];
}

long Processes::ThisId() { return static_cast<long>(::getpid()); }

std::string Processes::HostName() {
    // The last byte is kept out of the call and stays zero, so a name that was cut short still
    // ends.
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return std::string(std::string_view(name.data()));
}

}  // namespace hv
