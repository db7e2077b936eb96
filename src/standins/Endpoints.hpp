#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "standins/Accounts.hpp"
#include "standins/ReportLimit.hpp"
#include "standins/server/NetworkTokens.hpp"
#include "standins/server/PlayerSecrets.hpp"
#include "standins/server/RequestMemory.hpp"
#include "standins/server/Router.hpp"
#include "standins/server/SharedRoom.hpp"
#include "standins/server/ShownIds.hpp"

namespace hv::standins {

/// What the endpoints of all servers work with.
struct ServerState {
    explicit ServerState(const std::filesystem::path& dataFolder);

    /// The servers' time stamp. It follows the run's clock, but not changes of the device's time in a test.
    static int64_t Now();

    const std::filesystem::path folder;
    Database database;
    /// Who may act for which player; every endpoint that acts for one asks it.
    PlayerSecrets secrets{database, &ServerState::Now};
    /// The first answers to requests that carry a request id, given again to their caller sending them again.
    RequestMemory answers{database, secrets};
    Accounts accounts{database, secrets};
    /// The stand-in social networks' tokens, under the key of this folder.
    NetworkTokens networks{folder};
    /// The ids by which the rows of the events and teams show other players.
    ShownIds shown{folder};
    ReportLimit reports;
    /// Whether the word on which the caller holds an account of the account server (PlayerSecrets::WordOf) is a session
    /// begun through a network's token, which lends what is linked in it no longer than it lasts. The account server's
    /// endpoints answer it; without them no word is.
    std::function<bool(const std::string& word)> isThroughNetwork = [](const std::string&) { return false; };
    /// What the large answers that are being made, or wait to be written, may hold at once, in all and for one caller
    /// (its secret's key): a handler that makes one takes its room first, and the answer holds it until it has gone.
    WaitedRoom largeAnswers{LargeAnswerRoom, LargeAnswerRoom / 4, /*mostWaiting=*/16, std::chrono::seconds(4)};
    /// An answer longer than this is large.
    static constexpr size_t LargeAnswer = 64 << 10;
    static constexpr size_t LargeAnswerRoom = 64 << 20;

    /// Counts a report of what the caller won in an event, or refuses it past the limit: by the caller's secret, so
    /// that a second device of the same player shares its limit.
    void RequireReportAllowed();
};

/// The gate of a route that acts for a player and takes more than a record: a header without a secret that the
/// servers know is refused as not the player's (NotThePlayers) before its body is read. Whether the secret holds the
/// player that the body names is for the handler to ask, once the body is read.
Router::Gate KnownSecretsOnly(const PlayerSecrets& secrets);

/// The file that the servers hand out under that name, below the content folder: the server's own "files" folder
/// overrides what the build made.
std::optional<std::filesystem::path> PublishedFile(const ServerState& state, std::string_view name);

/// A player's name as the game sends it, the Base64 of its text (or, for the placeholder, the text itself), without
/// NUL and the direction controls (`DropHiddenControls`): `sent` to keep and hand out, `text` to check.
struct SentName {
    std::string sent;
    std::string text;
};
SentName ReadSentName(std::string_view sent);

/// The longest texts that the game's fields let a player write, in characters: a player's name on the team server and
/// a team's name, the nickname of the leagues, a team's description and a line of its chat. What the servers keep of a
/// player goes to many others, so they keep no more. A team's name and description and a chat line come only from the
/// game's fields and are refused when longer; a player's name, which the game also takes from elsewhere and cuts only
/// when it shows it, is kept cut (`KeptName`), and refused only past `LongestSentName`, which no game sends.
inline constexpr std::size_t LongestName = 15;
inline constexpr std::size_t LongestNickname = 16;
inline constexpr std::size_t LongestDescription = 150;
inline constexpr std::size_t LongestChatLine = 255;
inline constexpr std::size_t LongestSentName = 64;

/// The name cut to `length` characters, in the form in which it was sent; nullopt past `LongestSentName`.
std::optional<SentName> KeptName(const SentName& name, std::size_t length);

/// Each adds one family of endpoints, and makes the tables that they need; each folder of servers declares its own,
/// and StandInServers lists them.
using EndpointFamily = void(Router& router, ServerState& state);

}  // namespace hv::standins
