/*
 * Turns a server and a path into a full address. The host comes from settings and depends on the
 * chosen server type, while the scheme and base path come from a table indexed by Server. The
 * chosen types are shared state: the setters change them and Url reads them on each call, so a
 * change affects addresses made from then on.
 */
#include "contracts/persistence/network/ServerConstants.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::persistence {

namespace {

struct Deployment {
    /// The setting that names the host.
    std::string_view setting;
    /// For a host that is given without one.
    std::string_view scheme;
    // Joined straight between the host's "/" and the path, so it must not begin with "/" and must
    // end in one unless it is empty.
    std::string_view basePath;
};

/// In the order of Server.
constexpr Deployment Deployments[] = {
    {"server.game", "https", "halvane2/"}, {"server.chat", "http", "chat2/v1/chat/"}, {"server.ab", "http", "dm/"},
    {"server.api", "https", ""},           {"server.content", "https", ""},           {"server.ping", "https", ""},
};

/// Refuses at once, so that a run without any server is simply offline.
constexpr std::string_view NoServer = "http://127.0.0.1:9";

struct Selection {
    std::string hostName = ServerConstants::PROD;
    std::string chatHostName = ServerConstants::PROD;
    // Empty until ServerCacheVersion is first called.
    std::string cacheVersion;
};

PerRun<Selection> selection;

// Uses the enum's number as index without a range check, so Server and Deployments must agree in
// order and length.
const Deployment& DeploymentOf(Server server) { return Deployments[static_cast<size_t>(server)]; }

/// The most specific setting wins: "server.game.dev", then "server.game", then "server".
std::string BaseAddress(Server server, std::string_view serverType) {
    const Deployment& deployment = DeploymentOf(server);
    // With only "server" set, all the servers share that host and differ just in their base paths.
    const std::string forAllTypes = Settings::Get(deployment.setting, Settings::Get("server", NoServer));
    std::string host = Settings::Get(std::string(deployment.setting) + "." + ToLowerAscii(serverType), forAllTypes);
    // A host that brings its own scheme keeps it, which is why NoServer stays on http even for
    // servers listed with https.
    if (host.find("://") == host.npos) host = std::string(deployment.scheme) + "://" + host;
    if (!host.ends_with('/')) host += '/';
    return host.append(deployment.basePath);
}

std::map<std::string, std::string> BaseAddresses(Server server) {
    std::map<std::string, std::string> addresses;
    // Every type gets an entry, even where the settings lead them to the same address.
    for (const char* type : {ServerConstants::DEV, ServerConstants::PREDPROD, ServerConstants::PROD})
        addresses[type] = BaseAddress(server, type);
    return addresses;
}

}  // namespace

std::string Endpoint::Url() const {
    // Only Chat follows the chat type. After SetHostName("DEV") alone, chat addresses still use
    // their former type.
    const std::string& type = server == Server::Chat ? selection->chatHostName : selection->hostName;
    // The version is filled into the path only, never into the host or base path.
    return BaseAddress(server, type) + ReplaceAll(path, "{0}", AppInfo::Version());
}

// Depends on neither settings nor server type, and leaves "{0}" unfilled. TIME gives
// "/halvane2/v1/time".
std::string Endpoint::FullPath() const { return std::string("/").append(DeploymentOf(server).basePath).append(path); }

std::string ServerConstants::HostName() { return selection->hostName; }
// The type is not checked. One without a setting of its own falls back to the server's general
// setting in BaseAddress.
void ServerConstants::SetHostName(std::string serverType) { selection->hostName = std::move(serverType); }
std::string ServerConstants::ChatHostName() { return selection->chatHostName; }
void ServerConstants::SetChatHostName(std::string serverType) { selection->chatHostName = std::move(serverType); }

std::map<std::string, std::string> ServerConstants::Hosts() { return BaseAddresses(Server::Game); }
std::map<std::string, std::string> ServerConstants::ChatHosts() { return BaseAddresses(Server::Chat); }

std::string ServerConstants::ServerCacheVersion() {
    // The time is taken once and kept. Taking it on each call would give the same file a new
    // address every second.
    if (selection->cacheVersion.empty())
        selection->cacheVersion = "?jj=" + std::to_string(Clock::LocalNow().UnixSeconds());
    return selection->cacheVersion;
}

std::string ServerConstants::ASSET_BUNDLE_PATH_NEWMAP() {
    // Ends in "/", so a bundle's name can follow directly.
    return "file://" + Folders::Data().string() + "/AssetBundles/Android/";
}

}  // namespace hv::persistence
