/*
 * Judges whether the running application is at least as new as the version the server names,
 * comparing lists of numbers so that "1.10" is above "1.9".
 */
#include "framework/util/ClientVersionUtilites.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/core/Strings.hpp"
#include "platform/device/Device.hpp"

namespace hv {

ClientVersionUtilites::VersionNumber ClientVersionUtilites::Parse(std::string_view text) {
    VersionNumber version;
    for (const std::string& part : Split(text, '.')) version.push_back(ParseNumber<int>(Trim(part)).value_or(-1));
    // The size is tested first, since the minimum needs an element; parts that are no number
    // arrive as -1 and fail with the negative ones.
    if (version.size() < 2 || version.size() > 4 || std::ranges::min(version) < 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text));
    }
    return version;
}

std::string ClientVersionUtilites::VersionString() { return AppInfo::IsEditor() ? "0.0.0" : AppInfo::Version(); }

bool ClientVersionUtilites::CheckVersion(std::string_view serverVersion) {
    return serverVersion.empty() || AppInfo::IsEditor() || Version() >= Parse(serverVersion);
}

}  // namespace hv
