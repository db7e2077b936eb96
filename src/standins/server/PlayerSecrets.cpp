#include "standins/server/PlayerSecrets.hpp"

#include "platform/core/Strings.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Crypto.hpp"

namespace hv::standins {
namespace {

constexpr std::size_t SecretBytes = 16;
constexpr std::chrono::minutes UnseenFor{1};

std::string HashOf(const std::string& secret) { return crypto::ToHex(crypto::Sha256(secret)); }

/// What this server makes: 32 hex digits or more. Anything shorter is taken for no secret, so that nobody claims a
/// player with a guessable one.
bool IsUsable(std::string_view secret) {
    return secret.size() >= 2 * SecretBytes && secret.size() <= 128 &&
           secret.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

}  // namespace

thread_local std::string PlayerSecrets::_presented;
thread_local std::string PlayerSecrets::_issued;

PlayerSecrets::PlayerSecrets(Database& database) : _database(database) {
    database.Run("CREATE TABLE IF NOT EXISTS player_secrets (subject TEXT, hash TEXT, PRIMARY KEY (subject, hash))");
}

std::string PlayerSecrets::Device(int64_t deviceId) { return "device:" + std::to_string(deviceId); }
std::string PlayerSecrets::Player(const std::string& playerId) { return "player:" + playerId; }
std::string PlayerSecrets::Account(int64_t accountId) { return "account:" + std::to_string(accountId); }

void PlayerSecrets::Begin(const ServerRequest& request) {
    _presented.clear();
    _issued.clear();
    for (const auto& [name, value] : request.headers) {
        if (ToLowerAscii(name) == ToLowerAscii(ServerSecret::Header)) _presented = Trim(value);
    }
    if (!IsUsable(_presented)) _presented.clear();
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(_unseenMutex);
    std::erase_if(_unseen, [&](const auto& entry) {
        return entry.second.secret == _presented || now - entry.second.made > UnseenFor;
    });
}

bool PlayerSecrets::Admit(const std::string& subject, const std::string& sibling) {
    if (Holds(subject)) return true;
    const bool isBare = _presented.empty();
    if (isBare) {
        const std::lock_guard lock(_unseenMutex);
        auto unseen = _unseen.find(subject);
        if (unseen == _unseen.end() && !sibling.empty()) unseen = _unseen.find(sibling);
        if (unseen != _unseen.end()) _issued = _presented = unseen->second.secret;
        if (Holds(subject)) return true;
    }
    if (HasAny(subject)) return false;
    // A new player, or one from before secrets: its first request claims it.
    Grant(subject);
    if (isBare && _issued == _presented) {
        const std::lock_guard lock(_unseenMutex);
        _unseen.try_emplace(subject, Unseen{_issued, std::chrono::steady_clock::now()});
    }
    return true;
}

bool PlayerSecrets::Holds(const std::string& subject) const {
    return !_presented.empty() &&
           !_database.One("SELECT 1 FROM player_secrets WHERE subject = ? AND hash = ?", {subject, HashOf(_presented)})
                .IsNull();
}

void PlayerSecrets::Grant(const std::string& subject) {
    if (_presented.empty()) {
        _issued = crypto::ToHex(crypto::SecureRandomBytes(SecretBytes));
        _presented = _issued;
    }
    _database.Run("INSERT OR IGNORE INTO player_secrets VALUES (?, ?)", {subject, HashOf(_presented)});
}

void PlayerSecrets::Seal(const std::string& subject) {
    if (HasAny(subject)) return;
    _database.Run("INSERT INTO player_secrets VALUES (?, ?)",
                  {subject, HashOf(crypto::ToHex(crypto::SecureRandomBytes(SecretBytes)))});
}

bool PlayerSecrets::HasAny(const std::string& subject) const {
    return !_database.One("SELECT 1 FROM player_secrets WHERE subject = ?", {subject}).IsNull();
}

}  // namespace hv::standins
