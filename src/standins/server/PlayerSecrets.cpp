#include "standins/server/PlayerSecrets.hpp"

#include "platform/core/Strings.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Crypto.hpp"
#include "standins/server/StoredHash.hpp"

namespace hv::standins {
namespace {

constexpr std::size_t SecretBytes = 16;

/// The kinds of a hold's voucher, in `player_secrets.kind`.
/// Held for good, as the caller's own: the voucher is empty.
constexpr std::string_view OwnHold = "own";
/// While a token lasts: the voucher is its name in `secret_vouchers`.
constexpr std::string_view TokenHold = "token";
/// While the same secret holds another subject, the voucher.
constexpr std::string_view SubjectHold = "subject";
/// On a word that has ended for good: an earlier server's account, or a later holder that nothing vouches for now. It
/// still counts as held, so nobody claims the subject as new. The voucher is the kind's name.
constexpr std::string_view EndedHold = "ended";

/// What a game makes: 32 hex digits or more. Anything shorter is taken for no secret, so that nobody claims a
/// player with a guessable one.
bool IsUsable(std::string_view secret) {
    return secret.size() >= 2 * SecretBytes && secret.size() <= 128 &&
           secret.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

/// The secret that the request's header brings, or empty.
std::string SecretIn(const ServerRequest& request) {
    std::string presented;
    for (const auto& [name, value] : request.headers) {
        if (ToLowerAscii(name) == ToLowerAscii(ServerSecret::Header)) presented = Trim(value);
    }
    return IsUsable(presented) ? presented : std::string();
}

}  // namespace

thread_local std::string PlayerSecrets::_presented;

PlayerSecrets::PlayerSecrets(Database& database, std::function<int64_t()> now)
    : _database(database), _now(std::move(now)) {
    // A hold names what vouched for it, and `kind` says what that is (HoldKind): nothing for one held for good, a token
    // of `secret_vouchers`, or a subject; a hold of an earlier server has neither until SettleEarlierHolds.
    database.Run(
        "CREATE TABLE IF NOT EXISTS player_secrets (subject TEXT, hash TEXT, voucher TEXT, kind TEXT, PRIMARY KEY "
        "(subject, hash))");
    database.Run("CREATE TABLE IF NOT EXISTS secret_vouchers (voucher TEXT PRIMARY KEY, ends INTEGER)");
    database.Run("CREATE INDEX IF NOT EXISTS secret_vouchers_by_end ON secret_vouchers (ends)");
    // A profile's own identities on the networks are looked up by its secret alone.
    database.Run("CREATE INDEX IF NOT EXISTS player_secrets_by_hash ON player_secrets (hash)");
    if (!database.HasColumn("player_secrets", "voucher")) {
        // An earlier server's holds, which named no voucher: left null until SettleEarlierHolds, and meanwhile held
        // by nobody. Whoever held a subject first made or claimed it; an account was only ever lent by its tokens.
        database.Run("ALTER TABLE player_secrets ADD COLUMN voucher TEXT");
        database.Run(
            "UPDATE player_secrets SET voucher = '' WHERE substr(subject, 1, 8) != 'account:' AND rowid IN "
            "(SELECT min(rowid) FROM player_secrets GROUP BY subject)");
    }
    if (!database.HasColumn("player_secrets", "kind")) {
        // A server that named vouchers but not their kinds: a subject is told by its name, as every subject begins
        // with its kind and no token's name does.
        database.Run("ALTER TABLE player_secrets ADD COLUMN kind TEXT");
        database.Run(
            "UPDATE player_secrets SET kind = CASE WHEN voucher = '' THEN ?1 WHEN voucher = ?2 THEN ?2 WHEN "
            "voucher GLOB 'device:*' OR voucher GLOB 'player:*' OR voucher GLOB 'account:*' OR voucher GLOB "
            "'network:*' THEN ?3 ELSE ?4 END WHERE voucher IS NOT NULL",
            {std::string(OwnHold), std::string(EndedHold), std::string(SubjectHold), std::string(TokenHold)});
    }
}

std::string PlayerSecrets::Device(int64_t deviceId) { return "device:" + std::to_string(deviceId); }
std::string PlayerSecrets::Player(const std::string& playerId) { return "player:" + playerId; }
std::string PlayerSecrets::Account(int64_t accountId) { return "account:" + std::to_string(accountId); }
std::string PlayerSecrets::Network(const std::string& network, const std::string& id) {
    return "network:" + network + ":" + id;
}

void PlayerSecrets::Begin(const ServerRequest& request) { _presented = SecretIn(request); }

std::string PlayerSecrets::KeyIn(const ServerRequest& request) {
    const std::string secret = SecretIn(request);
    return secret.empty() ? std::string() : HashOf(secret);
}

bool PlayerSecrets::IsKnown(const ServerRequest& header) const {
    const std::string key = KeyIn(header);
    if (key.empty()) return false;
    bool isKnown = false;
    _database.Reading(
        [&] { isKnown = !_database.One("SELECT 1 FROM player_secrets WHERE hash = ? LIMIT 1", {key}).IsNull(); });
    return isKnown;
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
    return !_presented.empty() && IsHeldBy(HashOf(_presented), subject, 2);
}

bool PlayerSecrets::IsHeldBy(const std::string& hash, const std::string& subject, int depth) const {
    const auto rows =
        _database.Run("SELECT voucher, kind FROM player_secrets WHERE subject = ? AND hash = ?", {subject, hash});
    if (rows.empty() || !rows[0][1].IsString()) return false;
    const std::string& kind = rows[0][1].AsString();
    const std::string& voucher = rows[0][0].AsString();
    if (kind == OwnHold) return true;
    if (kind == TokenHold) return Stands(voucher);
    // Or another subject, such as the account whose device this is, that the same secret holds now.
    return kind == SubjectHold && depth > 0 && IsHeldBy(hash, voucher, depth - 1);
}

bool PlayerSecrets::Stands(const std::string& voucher) const {
    return voucher.empty() ||
           !_database.One("SELECT 1 FROM secret_vouchers WHERE voucher = ? AND ends > ?", {voucher, _now()}).IsNull();
}

std::optional<std::string> PlayerSecrets::WordOf(const std::string& subject) const {
    if (_presented.empty()) return std::nullopt;
    const std::string hash = HashOf(_presented);
    std::string held = subject;
    for (int depth = 0; depth < 3; ++depth) {
        const auto rows =
            _database.Run("SELECT voucher, kind FROM player_secrets WHERE subject = ? AND hash = ?", {held, hash});
        if (rows.empty() || !rows[0][1].IsString()) return std::nullopt;
        const std::string& kind = rows[0][1].AsString();
        if (kind == OwnHold) return std::string();
        if (kind == TokenHold)
            return Stands(rows[0][0].AsString()) ? std::optional(rows[0][0].AsString()) : std::nullopt;
        if (kind != SubjectHold) return std::nullopt;
        held = rows[0][0].AsString();
    }
    return std::nullopt;
}

bool PlayerSecrets::Owns(const std::string& subject) const { return WordOf(subject) == std::string(); }

std::string PlayerSecrets::CallerKey() const { return _presented.empty() ? std::string() : HashOf(_presented); }

std::string PlayerSecrets::KeyOf(const std::string& secret) {
    const std::string presented(Trim(secret));
    return IsUsable(presented) ? HashOf(presented) : std::string();
}

std::vector<std::string> PlayerSecrets::OwnWith(const std::string& prefix) const {
    std::vector<std::string> subjects;
    if (_presented.empty()) return subjects;
    for (const auto& row :
         _database.Run("SELECT subject FROM player_secrets WHERE hash = ? AND kind = ? AND "
                       "substr(subject, 1, ?) = ? ORDER BY subject",
                       {HashOf(_presented), std::string(OwnHold), static_cast<int64_t>(prefix.size()), prefix}))
        subjects.push_back(row[0].AsString());
    return subjects;
}

void PlayerSecrets::Grant(const std::string& subject) {
    if (_presented.empty()) return;
    _database.Run(
        "INSERT INTO player_secrets VALUES (?1, ?2, '', ?3) ON CONFLICT (subject, hash) DO UPDATE SET voucher = '', "
        "kind = ?3",
        {subject, HashOf(_presented), std::string(OwnHold)});
}

void PlayerSecrets::GrantWhile(const std::string& subject, const std::string& token) {
    Lend(subject, token, TokenHold);
}

void PlayerSecrets::GrantBeside(const std::string& subject, const std::string& vouching) {
    Lend(subject, vouching, SubjectHold);
}

void PlayerSecrets::Lend(const std::string& subject, const std::string& voucher, std::string_view kind) {
    if (_presented.empty() || voucher.empty()) return;
    _database.Run(
        "INSERT INTO player_secrets VALUES (?1, ?2, ?3, ?4) ON CONFLICT (subject, hash) DO UPDATE SET voucher = "
        "excluded.voucher, kind = excluded.kind WHERE ifnull(kind, '-') != ?5",
        {subject, HashOf(_presented), voucher, std::string(kind), std::string(OwnHold)});
}

void PlayerSecrets::Vouch(const std::string& voucher, int64_t ends) {
    _database.Run("DELETE FROM secret_vouchers WHERE ends <= ?", {_now()});
    _database.Run(
        "INSERT INTO secret_vouchers VALUES (?, ?) ON CONFLICT (voucher) DO UPDATE SET ends = max(ends, excluded.ends)",
        {voucher, ends});
}

void PlayerSecrets::EndVoucher(const std::string& voucher) {
    _database.Run("DELETE FROM secret_vouchers WHERE voucher = ?", {voucher});
}

void PlayerSecrets::Reclaim(const std::string& subject, const std::string& vouching) {
    if (!Holds(vouching)) return;
    // Whoever holds the subject and never had the account's word holds it no more.
    _database.Run(
        "DELETE FROM player_secrets WHERE subject = ?1 AND hash NOT IN "
        "(SELECT hash FROM player_secrets WHERE subject = ?2)",
        {subject, vouching});
    GrantBeside(subject, vouching);
}

void PlayerSecrets::SettleEarlierHolds(const std::function<std::string(const std::string& subject)>& voucherOf) {
    for (const auto& row : _database.Run("SELECT DISTINCT subject FROM player_secrets WHERE voucher IS NULL")) {
        const std::string subject = row[0].AsString();
        const std::string voucher = voucherOf(subject);
        _database.Run("UPDATE player_secrets SET voucher = ?, kind = ? WHERE subject = ? AND voucher IS NULL",
                      {voucher.empty() ? std::string(EndedHold) : voucher,
                       std::string(voucher.empty() ? EndedHold : SubjectHold), subject});
    }
}

void PlayerSecrets::Seal(const std::string& subject) {
    if (IsHeldByAnyone(subject)) return;
    _database.Run("INSERT INTO player_secrets VALUES (?, ?, '', ?)",
                  {subject, HashOf(crypto::ToHex(crypto::SecureRandomBytes(SecretBytes))), std::string(OwnHold)});
}

bool PlayerSecrets::IsHeldByAnyone(const std::string& subject) const {
    return !_database.One("SELECT 1 FROM player_secrets WHERE subject = ?", {subject}).IsNull();
}

bool PlayerSecrets::IsOwnedApartFrom(const std::string& subject, const std::string& other,
                                     const std::function<bool(const std::string& voucher)>& isApart) const {
    if (_database.One("SELECT 1 FROM player_secrets WHERE subject = ? AND kind = ?", {subject, std::string(OwnHold)})
            .IsNull())
        return false;
    for (const auto& row : _database.Run(
             "SELECT ifnull(held.voucher, '') FROM player_secrets own JOIN player_secrets held ON held.hash = own.hash "
             "WHERE own.subject = ?1 AND own.kind = ?3 AND held.subject = ?2",
             {subject, other, std::string(OwnHold)})) {
        if (!isApart || !isApart(row[0].AsString())) return false;
    }
    return true;
}

}  // namespace hv::standins
