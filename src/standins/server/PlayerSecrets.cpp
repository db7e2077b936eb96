#include "standins/server/PlayerSecrets.hpp"

#include "platform/core/Strings.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Crypto.hpp"

namespace hv::standins {
namespace {

constexpr std::size_t SecretBytes = 16;

std::string HashOf(const std::string& secret) { return crypto::ToHex(crypto::Sha256(secret)); }

/// What a game makes: 32 hex digits or more. Anything shorter is taken for no secret, so that nobody claims a
/// player with a guessable one.
bool IsUsable(std::string_view secret) {
    return secret.size() >= 2 * SecretBytes && secret.size() <= 128 &&
           secret.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

}  // namespace

thread_local std::string PlayerSecrets::_presented;

PlayerSecrets::PlayerSecrets(Database& database) : _database(database) {
    database.Run("CREATE TABLE IF NOT EXISTS player_secrets (subject TEXT, hash TEXT, PRIMARY KEY (subject, hash))");
}

std::string PlayerSecrets::Device(int64_t deviceId) { return "device:" + std::to_string(deviceId); }
std::string PlayerSecrets::Player(const std::string& playerId) { return "player:" + playerId; }
std::string PlayerSecrets::Account(int64_t accountId) { return "account:" + std::to_string(accountId); }
std::string PlayerSecrets::Network(const std::string& network, const std::string& id) {
    return "network:" + network + ":" + id;
}

void PlayerSecrets::Begin(const ServerRequest& request) {
    _presented.clear();
    for (const auto& [name, value] : request.headers) {
        if (ToLowerAscii(name) == ToLowerAscii(ServerSecret::Header)) _presented = Trim(value);
    }
    if (!IsUsable(_presented)) _presented.clear();
}

bool PlayerSecrets::Admit(const std::string& subject, const std::string& sibling) {
    if (Holds(subject)) return true;
    if (_presented.empty() || IsHeldByAnyone(subject)) return false;
    if (!sibling.empty() && IsHeldByAnyone(sibling) && !Holds(sibling)) return false;
    // A new player, or one from before secrets: its first request claims it.
    Grant(subject);
    return true;
}

bool PlayerSecrets::Holds(const std::string& subject) const {
    return !_presented.empty() &&
           !_database.One("SELECT 1 FROM player_secrets WHERE subject = ? AND hash = ?", {subject, HashOf(_presented)})
                .IsNull();
}

std::string PlayerSecrets::CallerKey() const { return _presented.empty() ? std::string() : HashOf(_presented); }

std::string PlayerSecrets::KeyOf(const std::string& secret) {
    const std::string presented(Trim(secret));
    return IsUsable(presented) ? HashOf(presented) : std::string();
}

std::vector<std::string> PlayerSecrets::HeldWith(const std::string& prefix) const {
    std::vector<std::string> subjects;
    if (_presented.empty()) return subjects;
    for (const auto& row : _database.Run(
             "SELECT subject FROM player_secrets WHERE hash = ? AND substr(subject, 1, ?) = ? ORDER BY subject",
             {HashOf(_presented), static_cast<int64_t>(prefix.size()), prefix}))
        subjects.push_back(row[0].AsString());
    return subjects;
}

void PlayerSecrets::Grant(const std::string& subject) {
    if (_presented.empty()) return;
    _database.Run("INSERT OR IGNORE INTO player_secrets VALUES (?, ?)", {subject, HashOf(_presented)});
}

void PlayerSecrets::Reclaim(const std::string& subject, const std::string& vouching) {
    if (!Holds(vouching)) return;
    // Whoever holds the subject without the account's word holds it no more.
    _database.Run(
        "DELETE FROM player_secrets WHERE subject = ?1 AND hash NOT IN "
        "(SELECT hash FROM player_secrets WHERE subject = ?2)",
        {subject, vouching});
    Grant(subject);
}

void PlayerSecrets::Seal(const std::string& subject) {
    if (IsHeldByAnyone(subject)) return;
    _database.Run("INSERT INTO player_secrets VALUES (?, ?)",
                  {subject, HashOf(crypto::ToHex(crypto::SecureRandomBytes(SecretBytes)))});
}

bool PlayerSecrets::IsHeldByAnyone(const std::string& subject) const {
    return !_database.One("SELECT 1 FROM player_secrets WHERE subject = ?", {subject}).IsNull();
}

}  // namespace hv::standins
