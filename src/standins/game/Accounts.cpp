/*
 * Keeps the server's profiles in a database, with the device id as the key that the other tables
 * lead to. Accounts::Of turns a request into an Account once PlayerSecrets admits it, and throws a
 * Refusal otherwise; the finders reach the same Account through a linked player or social id. An
 * Account carries the database and the device id, and its methods query by that id.
 */
#include "standins/game/Accounts.hpp"

#include <cstring>
#include "platform/storage/Crypto.hpp"
#include "standins/game/LevelGains.hpp"
#include "standins/server/Router.hpp"

namespace hv::standins {

namespace {

/// Taken from the player id, so that the ids of two servers hardly ever meet when a profile moves between them.
int64_t PreferredDeviceId(const std::string& playerId) {
    uint32_t bits = 0;
    std::memcpy(&bits, crypto::Sha1(playerId).data(), sizeof bits);
    // Gives 1 to 1073741824 (two to the power of 30): the shift leaves 30 bits, and adding 1
    // avoids 0, which Accounts::Of refuses.
    return (bits >> 2) + 1;
}

}  // namespace

std::string Account::PlayerId() const {
    return _database.One("SELECT player FROM accounts WHERE did = ?", {_deviceId}).AsString();
}

int Account::CurrentLevel() const {
    // One past the highest stored level: with levels 0 to 4 stored the answer is 5, and gaps below
    // do not count. Without rows max is null, which ifnull turns into 0.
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
    // A document that was not saved comes back as a null Value, not as an error.
    return json.IsNull() ? Value() : Value::ParseJson(json.AsString());
}

void Account::SaveJson(std::string_view name, const std::string& json) const {
    _database.Run("REPLACE INTO documents VALUES (?, ?, ?)", {_deviceId, name, json});
}

Accounts::Accounts(Database& database, PlayerSecrets& secrets) : _database(database), _secrets(secrets) {
    database.Run("CREATE TABLE IF NOT EXISTS accounts (did INTEGER PRIMARY KEY, player TEXT)");
    database.Run("CREATE TABLE IF NOT EXISTS players (player TEXT PRIMARY KEY, did INTEGER)");
    database.Run("CREATE TABLE IF NOT EXISTS socials (network TEXT, id TEXT, did INTEGER, PRIMARY KEY (network, id))");
    database.Run("CREATE TABLE IF NOT EXISTS documents (did INTEGER, name TEXT, json TEXT, PRIMARY KEY (did, name))");
    database.Run("CREATE TABLE IF NOT EXISTS levels (did INTEGER, level INTEGER, json TEXT, PRIMARY KEY (did, level))");
}

// The player id is written when the account's row is first made; a later request with another id
// leaves it as it was.
Account Accounts::Of(const persistence::RequestDTOBase& request) {
    if (request.DeviceId <= 0) throw Refusal("The request has no device id");
    const std::string player = request.PlayerId.empty() ? "" : PlayerSecrets::Player(request.PlayerId);
    // Asked before the account is touched, so that a refused request leaves no row behind.
    if (!_secrets.Admit(PlayerSecrets::Device(request.DeviceId), player))
        throw Refusal("The request is not the player's");
    // Looked up first, so that a request that only reads writes nothing.
    if (_database.One("SELECT 1 FROM accounts WHERE did = ?", {request.DeviceId}).IsNull())
        _database.Run("INSERT OR IGNORE INTO accounts VALUES (?, ?)", {request.DeviceId, request.PlayerId});
    return {_database, request.DeviceId};
}

// Steps upward from the preferred id to the first free one: with 7 and 8 taken, 7 becomes 9. Of
// then writes the row that claims the id.
Account Accounts::Create(const std::string& playerId) {
    int64_t deviceId = PreferredDeviceId(playerId);
    while (!_database.One("SELECT 1 FROM accounts WHERE did = ?", {deviceId}).IsNull()) ++deviceId;
    const Account account = Of({playerId, deviceId});
    LinkPlayer(playerId, account);
    return account;
}

std::optional<Account> Accounts::FindByPlayer(const std::string& playerId) const {
    return AccountFor(_database.One("SELECT did FROM players WHERE player = ?", {playerId}));
}

std::optional<Account> Accounts::FindBySocial(const std::string& network, const std::string& socialId) const {
    return AccountFor(_database.One("SELECT did FROM socials WHERE network = ? AND id = ?", {network, socialId}));
}

void Accounts::LinkPlayer(const std::string& playerId, const Account& account) {
    // A player id that another device holds moves only for whoever holds that player or that device: the account
    // server's word lets a second profile into the device, and with it into the player.
    if (const auto holder = FindByPlayer(playerId); holder && holder->DeviceId() != account.DeviceId() &&
                                                    !_secrets.Holds(PlayerSecrets::Player(playerId)) &&
                                                    !_secrets.Holds(PlayerSecrets::Device(holder->DeviceId())))
        throw Refusal("The player belongs to another profile");
    // The player is the primary key, so a player leads to one device, while several players may
    // lead to the same device.
    _database.Run("REPLACE INTO players VALUES (?, ?)", {playerId, account.DeviceId()});
}

void Accounts::LinkSocial(const std::string& network, const std::string& socialId, const Account& account) {
    _database.Run("REPLACE INTO socials VALUES (?, ?, ?)", {network, socialId, account.DeviceId()});
}

std::optional<Account> Accounts::AccountFor(const Value& deviceId) const {
    if (deviceId.IsNull()) return std::nullopt;
    return Account(_database, deviceId.AsInt64());
}

}  // namespace hv::standins
