#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/persistence/wire/WireBase.hpp"
#include "standins/server/Database.hpp"
#include "standins/server/PlayerSecrets.hpp"

namespace hv::standins {

/// The document with the name that the player chose, in Base64.
inline constexpr char NicknameDocument[] = "nickname";

/// One player's state on the server: named documents, each a record kept as JSON.
class Account {
public:
    Account(Database& database, int64_t deviceId) : _database(database), _deviceId(deviceId) {}

    int64_t DeviceId() const { return _deviceId; }
    /// The id of the player who made the account.
    std::string PlayerId() const;
    /// The index after the highest passed level.
    int CurrentLevel() const;
    /// The stars of every passed level.
    int Stars() const;

    /// A default record when nothing has been saved under the name.
    template <class T>
    T Load(std::string_view name) const {
        return FromValue<T>(LoadValue(name));
    }
    template <class T>
    void Save(std::string_view name, const T& record) const {
        SaveJson(name, ToJson(record));
    }
    template <class T, class Change>
    void Update(std::string_view name, Change change) const {
        T record = Load<T>(name);
        change(record);
        Save(name, record);
    }

private:
    Value LoadValue(std::string_view name) const;
    void SaveJson(std::string_view name, const std::string& json) const;

    Database& _database;
    int64_t _deviceId;
};

/// The accounts, by device id. A request acts for the account that it names only with the secret of its device
/// (PlayerSecrets).
class Accounts {
public:
    /// The longest player id that the game server takes; the game's own are 32 characters.
    static constexpr size_t LongestPlayerId = 64;

    Accounts(Database& database, PlayerSecrets& secrets);

    /// The account that a request names. A device id from another server gets an account here; a request without
    /// one, or without its secret, is refused (NotThePlayers).
    Account Of(const persistence::RequestDTOBase& request);
    /// Whether the caller may act for the device, named beside `playerId` (which may be empty). A device or player
    /// that a secret holds is its holder's. A device from before secrets is claimed, with its player, only by a
    /// request that names both its id and its player's, as only its own profile's save holds them together; a new
    /// device by the first request that names it with a new player, or none: a player that has a device keeps it.
    bool Admit(int64_t deviceId, const std::string& playerId);
    /// Whether the caller may act for the player, named beside a device that it may act for (`Admit`). A player that
    /// a secret holds is its holder's; any other goes to the caller only as the player of that device, by Admit's
    /// rule, so that a player from before secrets named beside a device of the caller's own is claimed by nobody.
    bool AdmitPlayer(int64_t deviceId, const std::string& playerId);
    /// Whether the player is the one that made the device or the one that it holds now.
    bool IsPlayerOf(int64_t deviceId, const std::string& playerId) const;
    /// Both of them.
    std::vector<std::string> PlayersOf(int64_t deviceId) const;
    Account Create(const std::string& playerId);

    /// The device that the player is on now, or else the one that it made.
    std::optional<Account> FindByPlayer(const std::string& playerId) const;
    /// The device linked to the social account, unless the token that the link was made on has ended.
    std::optional<Account> FindBySocial(const std::string& network, const std::string& socialId) const;
    /// From now on this player's device belongs to the account. A player that another device holds is refused unless
    /// the request brings the secret that holds that player or that device as its own, not on a token's word.
    void LinkPlayer(const std::string& playerId, const Account& account);
    /// The social account is the account's from now on, for as long as `voucher`, the token that the link is made on,
    /// stands; for good without one. It takes the place of any earlier link of it.
    void LinkSocial(const std::string& network, const std::string& socialId, const Account& account,
                    const std::string& voucher = {});
    /// Forgets the link of the social account that stands on a token's word, if any: one held for good stays.
    void ForgetLentSocial(const std::string& network, const std::string& socialId);
    /// Whether a device that the secret of this caller's key (`PlayerSecrets::KeyIn`) holds has kept a level: the
    /// caller of a player that has stored nothing yet is a newcomer. One seek of an index, on a reading of its own,
    /// outside any transaction, from any thread.
    bool HasStoredProgress(const std::string& callerKey) const;

private:
    std::optional<Account> AccountFor(const Value& deviceId) const;

    Database& _database;
    PlayerSecrets& _secrets;
};

}  // namespace hv::standins
