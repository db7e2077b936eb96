/*
 * Opens a game's store or web page on the device, logging a warning for links of other schemes,
 * and cuts package ids and short names out of text.
 */
#include "ui/hud/GameLauncher.hpp"

#include <regex>

#include "platform/core/Console.hpp"
#include "platform/device/Device.hpp"

namespace hv::ui {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must come in lower case.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool GameLauncher::IsOpenableLink(std::string_view url) {
    for (const std::string_view scheme : {"https://", "http://", "market://"}) {
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

std::string GameLauncher::PackageId(std::string_view link) {
    // A dot must follow com, so "shop.com/app?id=com.abc.game" skips the host and gives
    // "com.abc.game".
    static const std::regex Package(R"(com(\.\w+)+)");
    std::match_results<std::string_view::const_iterator> match;
    return std::regex_search(link.begin(), link.end(), match, Package) ? match.str() : std::string();
}

std::string GameLauncher::GameName(std::string_view packageId) {
    // "com.abc.game" becomes "game", while "com.abc" lacks the second dot and stays whole.
    static const std::regex Maker(R"(com\.\w+\.)");
    return std::regex_replace(std::string(packageId), Maker, "");
}

void GameLauncher::LaunchGame(const std::string& bundleId, const std::string& url) {
    // Nothing is installed here to start by its package: the store's page stands in for it.
    (void)bundleId;
    LaunchOnStandalone(url);
}

void GameLauncher::LaunchOnStandalone(const std::string& url) {
    if (!IsOpenableLink(url)) return Console::Warning("Not a web or store link, not opened: \"{}\"", url);
    Device::OpenUrl(url);
}

}  // namespace hv::ui
