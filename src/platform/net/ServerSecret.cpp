#include "platform/net/ServerSecret.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::ServerSecret {
namespace {

/// What an earlier server made, or this profile: hex digits, no white space.
constexpr std::size_t LongestSecret = 128;
constexpr std::size_t SecretBytes = 16;

struct Held {
    bool isLoaded = false;
    /// Whether the file holds `secret`; a failed write is tried again before the next request.
    bool isKept = false;
    bool isRefused = false;
    std::string secret;
};

PerRun<Held> held;
PerRun<Event<>> refused;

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
            if (IsWellFormed(stored)) {
                held->secret = stored;
                held->isKept = true;
            }
        } catch (const files::FileError& error) {
            Console::Error("{}", error.what());
        }
    }
    return held->secret;
}

/// The profile's secret, made and written (0600, flushed) before any request carries it: a secret that went out and
/// was then lost with the process would lock the profile out of its own player.
const std::string& Made() {
    std::string& secret = Loaded();
    if (secret.empty()) secret = crypto::ToHex(crypto::SecureRandomBytes(SecretBytes));
    if (!held->isKept) {
        try {
            files::Write(File(), secret + "\n");
            held->isKept = true;
        } catch (const files::FileError& error) {
            Console::Error("The player's secret is not kept: {}", error.what());
        }
    }
    return secret;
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
    request.headers[Header] = Made();
}

std::string Current() { return Loaded(); }

Event<>& Refused() { return *refused; }
bool IsRefused() { return held->isRefused; }

void Note(const HttpRequest& request, const HttpResponse& response) {
    if (!response.Header(RefusedHeader)) return;
    // A request that brought a secret of its own, as a test that acts as another profile does, is not this one's.
    for (const auto& [name, value] : request.headers) {
        if (ToLowerAscii(name) == ToLowerAscii(Header) && value == Loaded()) {
            held->isRefused = true;
            refused->Invoke();
            return;
        }
    }
}

}  // namespace hv::ServerSecret
