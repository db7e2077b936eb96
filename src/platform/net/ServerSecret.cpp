#include "platform/net/ServerSecret.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::ServerSecret {
namespace {

/// What the servers make: hex digits, no white space.
constexpr std::size_t LongestSecret = 128;

struct Held {
    bool isLoaded = false;
    std::string secret;
};

PerRun<Held> held;

std::filesystem::path File() { return Folders::Persistent() / "player-secret"; }

bool IsWellFormed(std::string_view secret) {
    return !secret.empty() && secret.size() <= LongestSecret &&
           secret.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string& Loaded() {
    if (!held->isLoaded) {
        held->isLoaded = true;
        try {
            const std::string stored(Trim(files::ReadIfExists(File()).value_or("")));
            if (IsWellFormed(stored)) held->secret = stored;
        } catch (const files::FileError& error) {
            Console::Error("{}", error.what());
        }
    }
    return held->secret;
}

/// Only the servers that the setting names: the secret never goes to another host.
bool IsForTheServers(const std::string& url) {
    std::string server = Settings::Get("server");
    if (server.empty()) return false;
    if (server.ends_with('/')) server.pop_back();
    return url.starts_with(server) && (url.size() == server.size() || url[server.size()] == '/');
}

}  // namespace

void Attach(HttpRequest& request) {
    if (!IsForTheServers(request.url)) return;
    for (const auto& [name, value] : request.headers) {
        if (ToLowerAscii(name) == ToLowerAscii(Header)) return;
    }
    if (const std::string& secret = Loaded(); !secret.empty()) request.headers[Header] = secret;
}

void Take(const std::string& url, const HttpResponse& response) {
    if (response.state != HttpState::Finished || !IsForTheServers(url)) return;
    const std::optional<std::string> given = response.Header(Header);
    if (!given || !IsWellFormed(*given) || !Loaded().empty()) return;
    held->secret = *given;
    files::WriteLater(File(), *given + "\n", [](const files::Written& result) {
        if (!result.IsWritten()) Console::Error("The player's secret is not kept: {}", result.error);
    });
}

std::string Current() { return Loaded(); }

}  // namespace hv::ServerSecret
