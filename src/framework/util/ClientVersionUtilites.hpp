#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct ClientVersionUtilites {
    /// The parts of a dotted number, which compare in order.
    using VersionNumber = std::vector<int>;

    /// Two to four numbers; anything else throws std::invalid_argument.
    static VersionNumber Parse(std::string_view text);

    /// The application's version on a phone, and "0.0.0" elsewhere.
    static std::string VersionString();
    static VersionNumber Version() { return Parse(VersionString()); }

    /// False only when this is a phone and the server names a newer version.
    static bool CheckVersion(std::string_view serverVersion);
};

}  // namespace hv
