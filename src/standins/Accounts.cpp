#include "standins/Accounts.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cstring>
#include <vector>

#include "contracts/services/ISocialManager.hpp"
#include "platform/storage/Crypto.hpp"
#include "standins/LevelGains.hpp"
#include "standins/server/Router.hpp"

namespace hv::standins {

namespace {

/// Random, so that the ids of two servers hardly ever meet when a profile moves between them, and so that nobody
/// learns a player's device from its player id. (An earlier server took it from the player id, so the devices of
/// its players still follow from theirs; those are claimed only with both ids, see `Accounts::Admit`.)
int64_t NewDeviceId() {
    uint32_t bits = 0;
    const std::string random = crypto::SecureRandomBytes(sizeof bits);
    std::memcpy(&bits, random.data(), sizeof bits);
    return (bits >> 2) + 1;
}

std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string Account::PlayerId() const {
    return _database.One("SELECT player FROM accounts WHERE did = ?", {_deviceId}).AsString();
}

int Account::CurrentLevel() const {
    return _database.One("SELECT ifnull(max(level) + 1, 0) FROM levels WHERE did = ?", {_deviceId}).AsInt();
}

int Account::Stars() const {
    // Summed in 64 bits: an older server kept counts that a level cannot give.
    return LevelGains::Held(
        _database.One("SELECT ifnull(sum(json_extract(json, '$.stc')), 0) FROM levels WHERE did = ?", {_deviceId})
            .AsInt64());
}

Value Account::LoadValue(std::string_view name) const {
    const Value json = _database.One("SELECT json FROM documents WHERE did = ? AND name = ?", {_deviceId, name});
    return json.IsNull() ? Value() : Value::ParseJson(json.AsString());
}

void Account::SaveJson(std::string_view name, const std::string& json) const {
    _database.Run("REPLACE INTO documents VALUES (?, ?, ?)", {_deviceId, name, json});
}

Accounts::Accounts(Database& database, PlayerSecrets& secrets) : _database(database), _secrets(secrets) {
    database.Run("CREATE TABLE IF NOT EXISTS accounts (did INTEGER PRIMARY KEY, player TEXT)");
    database.Run("CREATE INDEX IF NOT EXISTS accounts_by_player ON accounts (player)");
    database.Run("CREATE TABLE IF NOT EXISTS players (player TEXT PRIMARY KEY, did INTEGER)");
    // A link made on a token's word names that token (PlayerSecrets), and lasts while it does; one made on the
    // caller's own identity, or on an earlier server, names none.
    database.Run(
        "CREATE TABLE IF NOT EXISTS socials (network TEXT, id TEXT, did INTEGER, voucher TEXT, PRIMARY KEY (network, "
        "id))");
    if (!database.HasColumn("socials", "voucher")) database.Run("ALTER TABLE socials ADD COLUMN voucher TEXT");
    database.Run("CREATE TABLE IF NOT EXISTS documents (did INTEGER, name TEXT, json TEXT, PRIMARY KEY (did, name))");
    database.Run("CREATE TABLE IF NOT EXISTS levels (did INTEGER, level INTEGER, json TEXT, PRIMARY KEY (did, level))");
    // A device's players, a device's social accounts, and a friend's levels by the friend's id in the social network
    // alone. Made here on a database from before them as well.
    database.Run("CREATE INDEX IF NOT EXISTS players_by_device ON players (did)");
    database.Run("CREATE INDEX IF NOT EXISTS socials_by_device ON socials (did, network)");
    database.Run("CREATE INDEX IF NOT EXISTS socials_by_id ON socials (id)");
    // A later holder of a device, or of its player, on an earlier server had it on the word of the account that the
    // device is linked to: it holds it while it is signed in to that account.
    secrets.SettleEarlierHolds([&database](const std::string& subject) -> std::string {
        std::optional<int64_t> device;
        if (subject.starts_with("device:")) device = WholeNumber(subject.substr(7));
        if (subject.starts_with("player:")) {
            const Value did = database.One(
                "SELECT did FROM players WHERE player = ?1 UNION ALL SELECT did FROM accounts WHERE player = ?1",
                {subject.substr(7)});
            if (!did.IsNull()) device = did.AsInt64();
        }
        const Value account = device ? database.One("SELECT id FROM socials WHERE network = ? AND did = ?",
                                                    {services::CorvellaIdServerName, *device})
                                     : Value();
        const std::optional<int64_t> id = account.IsString() ? WholeNumber(account.AsString()) : std::nullopt;
        return id ? PlayerSecrets::Account(*id) : std::string();
    });
}

Account Accounts::Of(const persistence::RequestDTOBase& request) {
    if (request.DeviceId <= 0) throw Refusal("The request has no device id");
    if (!Admit(request.DeviceId, request.PlayerId)) throw NotThePlayers();
    // Looked up first, so that a request that only reads writes nothing.
    if (_database.One("SELECT 1 FROM accounts WHERE did = ?", {request.DeviceId}).IsNull())
        _database.Run("INSERT OR IGNORE INTO accounts VALUES (?, ?)", {request.DeviceId, request.PlayerId});
    return {_database, request.DeviceId};
}

bool Accounts::Admit(int64_t deviceId, const std::string& playerId) {
    // The servers keep a player id in their rows and hand it to the player's other profiles: no longer than a game
    // makes one.
    if (playerId.size() > LongestPlayerId)
        throw DataError(fmt::format("id: a text of more than {} characters", LongestPlayerId));
    const std::string device = PlayerSecrets::Device(deviceId);
    if (_secrets.Holds(device)) return true;
    if (_secrets.IsHeldByAnyone(device)) return false;
    const std::string player = playerId.empty() ? std::string() : PlayerSecrets::Player(playerId);
    const bool isKnown = !_database.One("SELECT 1 FROM accounts WHERE did = ?", {deviceId}).IsNull();
    if (isKnown) {
        // A device from before secrets. Its id may follow from its player's, so it is claimed only beside its own
        // player id, which nobody is shown, by a profile whose save holds both; its player goes with it.
        if (player.empty() || !IsPlayerOf(deviceId, playerId) || !_secrets.Admit(player, device)) return false;
        _secrets.Grant(device);
        return true;
    }
    // A new device only for a player that has none: a player keeps the device that it has, so a made-up device
    // beside a player id, even the caller's own, is no second player of the events, and a player from before secrets
    // that nobody holds yet is not claimed by one. A game that comes from another server brings both ids new.
    if (!player.empty() && FindByPlayer(playerId)) return false;
    return _secrets.Admit(device, player);
}

bool Accounts::HasStoredProgress(const std::string& callerKey) const {
    if (callerKey.empty()) return false;
    bool hasStored = false;
    _database.Reading([&] {
        hasStored =
            !_database
                 .One(
                     "SELECT 1 FROM player_secrets AS held JOIN levels ON levels.did = CAST(substr(held.subject, "
                     "8) AS INTEGER) WHERE held.hash = ? AND substr(held.subject, 1, 7) = 'device:' LIMIT 1",
                     {callerKey})
                 .IsNull();
    });
    return hasStored;
}

bool Accounts::AdmitPlayer(int64_t deviceId, const std::string& playerId) {
    const std::string player = PlayerSecrets::Player(playerId);
    if (_secrets.Holds(player)) return true;
    return !playerId.empty() && IsPlayerOf(deviceId, playerId) && Admit(deviceId, playerId) &&
           _secrets.Admit(player, PlayerSecrets::Device(deviceId));
}

bool Accounts::IsPlayerOf(int64_t deviceId, const std::string& playerId) const {
    return !_database
                .One(
                    "SELECT 1 FROM accounts WHERE did = ?1 AND player = ?2 "
                    "UNION ALL SELECT 1 FROM players WHERE did = ?1 AND player = ?2",
                    {deviceId, playerId})
                .IsNull();
}

std::vector<std::string> Accounts::PlayersOf(int64_t deviceId) const {
    std::vector<std::string> players;
    for (const auto& row : _database.Run("SELECT player FROM accounts WHERE did = ?1 AND ifnull(player, '') != '' "
                                         "UNION SELECT player FROM players WHERE did = ?1",
                                         {deviceId}))
        players.push_back(row[0].AsString());
    return players;
}

Account Accounts::Create(const std::string& playerId) {
    int64_t deviceId = NewDeviceId();
    while (!_database.One("SELECT 1 FROM accounts WHERE did = ?", {deviceId}).IsNull()) ++deviceId;
    const Account account = Of({playerId, deviceId});
    LinkPlayer(playerId, account);
    return account;
}

std::optional<Account> Accounts::FindByPlayer(const std::string& playerId) const {
    // A device that came from another server with its ids knows its player only by the row that it made.
    if (playerId.empty()) return std::nullopt;
    return AccountFor(_database.One(
        "SELECT ifnull((SELECT did FROM players WHERE player = ?1), (SELECT did FROM accounts WHERE player = ?1))",
        {playerId}));
}

std::optional<Account> Accounts::FindBySocial(const std::string& network, const std::string& socialId) const {
    const auto rows =
        _database.Run("SELECT did, ifnull(voucher, '') FROM socials WHERE network = ? AND id = ?", {network, socialId});
    if (rows.empty() || !_secrets.Stands(rows[0][1].AsString())) return std::nullopt;
    return AccountFor(rows[0][0]);
}

void Accounts::LinkPlayer(const std::string& playerId, const Account& account) {
    // A player id that another device holds moves only for whoever holds that player or that device as its own: a
    // device that the account server's word lends a second profile brings that profile's own player to it, and takes
    // none of the device's elsewhere.
    if (const auto holder = FindByPlayer(playerId); holder && holder->DeviceId() != account.DeviceId() &&
                                                    !_secrets.Owns(PlayerSecrets::Player(playerId)) &&
                                                    !_secrets.Owns(PlayerSecrets::Device(holder->DeviceId())))
        throw Refusal("The player belongs to another profile");
    _database.Run("REPLACE INTO players VALUES (?, ?)", {playerId, account.DeviceId()});
}

void Accounts::LinkSocial(const std::string& network, const std::string& socialId, const Account& account,
                          const std::string& voucher) {
    _database.Run("REPLACE INTO socials (network, id, did, voucher) VALUES (?, ?, ?, ?)",
                  {network, socialId, account.DeviceId(), voucher.empty() ? Value() : Value(voucher)});
}

void Accounts::ForgetLentSocial(const std::string& network, const std::string& socialId) {
    _database.Run("DELETE FROM socials WHERE network = ? AND id = ? AND voucher IS NOT NULL", {network, socialId});
}

std::optional<Account> Accounts::AccountFor(const Value& deviceId) const {
    if (deviceId.IsNull()) return std::nullopt;
    return Account(_database, deviceId.AsInt64());
}

}  // namespace hv::standins
