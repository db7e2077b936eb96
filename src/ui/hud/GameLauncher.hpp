#pragma once

#include <string>
#include <string_view>

namespace hv::ui {

/// Starts another of the maker's games. A desktop has none installed and no store to install them from, so the link
/// goes to the browser; only web and store links go anywhere.
class GameLauncher {
public:
    static void LaunchGame(const std::string& bundleId, const std::string& url);
    static void LaunchOnStandalone(const std::string& url);

    /// http, https, or a store's own scheme.
    static bool IsOpenableLink(std::string_view url);
    /// The first "com.x.y" of a store link; empty without one.
    static std::string PackageId(std::string_view link);
    /// The package id without its "com.maker." part: "com.corvella.lumenfarm" gives "lumenfarm".
    static std::string GameName(std::string_view packageId);
};

}  // namespace hv::ui
