#include "standins/Endpoints.hpp"

#include "contracts/clans/filter/ReadableText.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::standins {

namespace {

/// The servers' folder holds their database and the mails with the sign-in codes: only its owner may enter it.
std::filesystem::path Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // An older server's folder, its outbox among them, was readable to others.
    files::KeepPrivate(folder);
    return folder;
}

/// Follows links before it decides whether the file lies in the folder.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view name) {
    const std::optional<std::filesystem::path> file = files::JoinInside(folder, name);
    if (!file || !files::Exists(*file)) return std::nullopt;
    const std::filesystem::path root = std::filesystem::canonical(folder);
    return files::JoinInside(root, std::filesystem::canonical(*file).lexically_relative(root).string());
}

}  // namespace

ServerState::ServerState(const std::filesystem::path& dataFolder)
    : folder(Made(dataFolder)), database(folder / "server.db") {}

int64_t ServerState::Now() { return (Clock::IsVirtual() ? Clock::SteadyUtcNow() : Clock::UtcNow()).UnixSeconds(); }

void ServerState::RequireReportAllowed() {
    // Only a caller that holds the device it reports for gets here, and such a caller has a secret.
    if (!reports.Take(secrets.CallerKey(), Now()))
        throw Refusal("Too many reports: they come faster than play could win them");
}

Router::Gate KnownSecretsOnly(const PlayerSecrets& secrets) {
    return [&secrets](const ServerRequest& header) -> std::optional<ServerAnswer> {
        if (!secrets.IsKnown(header)) throw NotThePlayers();
        return std::nullopt;
    };
}

std::optional<std::filesystem::path> PublishedFile(const ServerState& state, std::string_view name) {
    for (const std::filesystem::path& folder : {state.folder / "files", Folders::Data() / "cdn"}) {
        if (auto file = FileInside(folder, name)) return file;
    }
    return std::nullopt;
}

SentName ReadSentName(std::string_view sent) {
    if (!sent.empty() && CryptoHelper::IsBase64(sent)) {
        const std::string decoded = CryptoHelper::FromBase64(sent);
        std::string text = clans::DropHiddenControls(decoded);
        return {text == decoded ? std::string(sent) : CryptoHelper::ToBase64(text), std::move(text)};
    }
    std::string text = clans::DropHiddenControls(sent);
    return {text, text};
}

std::optional<SentName> KeptName(const SentName& name, std::size_t length) {
    if (unicode::Length(name.text) > LongestSentName) return std::nullopt;
    if (unicode::Length(name.text) <= length) return name;
    std::string cut(unicode::Substring(name.text, 0, length));
    // The placeholder is the one name that travels as it reads; it is short.
    return SentName{CryptoHelper::ToBase64(cut), std::move(cut)};
}

}  // namespace hv::standins
