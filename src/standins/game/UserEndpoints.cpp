#include <charconv>
#include <set>
#include "standins/game/GameEndpoints.hpp"

#include "contracts/clans/filter/WordFilter.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "platform/core/Settings.hpp"
#include "standins/Endpoints.hpp"
#include "standins/NetworkFriends.hpp"

namespace hv::standins {

namespace {

using namespace persistence;

ConflictResponseDTO ConflictWith(const Account& other, RequestStatus status) {
    return {{status},          other.DeviceId(),     other.PlayerId(),  /*Coins=*/0,
            /*PaintPoints=*/0, other.CurrentLevel(), ServerState::Now()};
}

/// The account server's name of a network that the game knows by its key.
std::string NetworkOf(const std::string& key) { return key == services::FacebookServerName ? "facebook" : key; }

std::optional<int64_t> AccountIdOf(const std::string& text) {
    int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

/// Whether the caller has shown that the social id is its own: an account of the account server by being signed in
/// to it there, an identity of a network by a token of that network that the servers checked. With the setting
/// `social.test-identity` on, the networks' ids are taken on the tests' word.
bool IsProven(const PlayerSecrets& secrets, const std::string& network, const std::string& id) {
    if (network == services::CorvellaIdServerName) {
        const std::optional<int64_t> account = AccountIdOf(id);
        return account && secrets.Holds(PlayerSecrets::Account(*account));
    }
    if (Settings::Get("social.test-identity") == "on") return true;
    return secrets.Holds(PlayerSecrets::Network(NetworkOf(network), id));
}

/// The request with only the social ids that the caller has shown to be its own.
SocialRequestBase OnlyProven(const PlayerSecrets& secrets, SocialRequestBase request) {
    std::erase_if(request.Socials, [&](const auto& social) { return !IsProven(secrets, social.first, social.second); });
    return request;
}

/// A network's id that a device holds on the word of a network token, which only a copy of the identity's token could
/// give another profile, gives way to the identity's own profile: the link is forgotten, and the caller's request finds
/// the id held by nobody. An id of the account server has no profile of its own.
void GiveWayToOwner(ServerState& state, const SocialRequestBase& request) {
    for (const auto& [network, id] : request.Socials) {
        if (network != services::CorvellaIdServerName &&
            state.secrets.Owns(PlayerSecrets::Network(NetworkOf(network), id)))
            state.accounts.ForgetLentSocial(network, id);
    }
}

/// An account other than `own` that holds one of the social accounts.
std::optional<Account> OtherHolder(const Accounts& accounts, const SocialRequestBase& request, int64_t own) {
    for (const auto& [network, id] : request.Socials) {
        if (auto holder = accounts.FindBySocial(network, id); holder && holder->DeviceId() != own) return holder;
    }
    return std::nullopt;
}

/// Each link names the token that the caller's identity on its network stands on, and lasts as long; an identity of the
/// caller's own is linked for good, and so is an account of the account server, unless the caller is signed in to it in
/// a session that stands on a network's token, begun through it or below one that was: such a link names that session,
/// and ends with it.
void LinkSocials(ServerState& state, const SocialRequestBase& request, const Account& account) {
    for (const auto& [network, id] : request.Socials) {
        std::optional<std::string> word;
        if (network != services::CorvellaIdServerName) {
            word = state.secrets.WordOf(PlayerSecrets::Network(NetworkOf(network), id));
        } else if (const std::optional<int64_t> accountId = AccountIdOf(id)) {
            word = state.secrets.WordOf(PlayerSecrets::Account(*accountId));
            if (word && !state.isThroughNetwork(*word)) word.reset();
        }
        state.accounts.LinkSocial(network, id, account, word.value_or(std::string()));
    }
}

/// Whether the caller may learn of `holder`, which holds one of the request's social accounts, and act for it from
/// now on: with its device's secret, or on the word of the account server, when the caller is signed in there to
/// the account that joins it to `holder`.
bool MayTake(ServerState& state, const SocialRequestBase& request, const Account& holder) {
    PlayerSecrets& secrets = state.secrets;
    const std::string device = PlayerSecrets::Device(holder.DeviceId());
    // Only held, never claimed here: a device from before secrets that nobody holds yet goes to its own profile, which
    // names both of its ids, and on the account's word below only for as long as the account's token lasts.
    if (secrets.Holds(device)) return true;
    const auto account = request.Socials.find(services::CorvellaIdServerName);
    if (account == request.Socials.end()) return false;
    const auto joined = state.accounts.FindBySocial(account->first, account->second);
    const std::optional<int64_t> accountId = AccountIdOf(account->second);
    if (!joined || joined->DeviceId() != holder.DeviceId() || !accountId ||
        !secrets.Holds(PlayerSecrets::Account(*accountId)))
        return false;
    // The account proves the device, and its players, to be the caller's: whoever holds them without the account,
    // having claimed them before its owner came back, is refused from now on.
    const std::string vouching = PlayerSecrets::Account(*accountId);
    secrets.Reclaim(device, vouching);
    for (const std::string& player : state.accounts.PlayersOf(holder.DeviceId()))
        secrets.Reclaim(PlayerSecrets::Player(player), vouching);
    return true;
}

/// The social accounts of the request that no other account holds.
SocialRequestBase WithoutTaken(const Accounts& accounts, SocialRequestBase request, int64_t own) {
    std::erase_if(request.Socials, [&](const auto& social) {
        const auto holder = accounts.FindBySocial(social.first, social.second);
        return holder && holder->DeviceId() != own;
    });
    return request;
}

Value CreateUser(ServerState& state, const CreateUserRequestDTO& sent) {
    Accounts& accounts = state.accounts;
    // A social id that the caller has not shown to be its own is neither linked nor looked up.
    const CreateUserRequestDTO request{OnlyProven(state.secrets, sent)};
    if (request.PlayerId.empty()) throw DataError("id: a value is required");
    // A player id is shown to others, so only the player's own secret learns which device it has.
    if (const auto known = accounts.FindByPlayer(request.PlayerId)) {
        // A player from before secrets is not claimed here: the player id alone, which others may have seen, names
        // its device, and only a request that names both claims it (Accounts::Admit).
        const std::string device = PlayerSecrets::Device(known->DeviceId());
        const std::string player = PlayerSecrets::Player(request.PlayerId);
        if (!(state.secrets.Holds(device) || state.secrets.Holds(player)) || !state.secrets.Admit(device, player))
            throw Refusal("The player belongs to another profile");
        return ToValue(ConflictWith(*known, RequestStatus::Exist));
    }
    if (!state.secrets.Admit(PlayerSecrets::Player(request.PlayerId)))
        throw Refusal("The player belongs to another profile");
    GiveWayToOwner(state, request);
    if (const auto holder = OtherHolder(accounts, request, NoDeviceId); holder && MayTake(state, request, *holder))
        return ToValue(ConflictWith(*holder, RequestStatus::Conflict));

    // Social accounts that another holds and did not vouch for stay with their holder.
    const Account account = accounts.Create(request.PlayerId);
    LinkSocials(state, WithoutTaken(accounts, request, account.DeviceId()), account);
    return ToValue(CreateUserResponseDTO{{RequestStatus::Created}, request.PlayerId, account.DeviceId()});
}

Value ConnectSocial(ServerState& state, const ConnectSocialRequest& request) {
    Accounts& accounts = state.accounts;
    GiveWayToOwner(state, request);
    if (!accounts.Admit(request.DeviceId, request.PlayerId)) {
        // A profile whose device another has claimed comes back by the account that the device is linked to; one
        // linked to another device of the account's brings that one.
        const auto linked = OtherHolder(accounts, OnlyProven(state.secrets, request), NoDeviceId);
        // Refused in words: the profile is no longer the device's, and the account brings no other.
        if (!linked || !MayTake(state, request, *linked))
            return ToValue(ConnectSocialResponse{{RequestStatus::Refused, "The device belongs to another profile"}});
        if (linked->DeviceId() != request.DeviceId) return ToValue(ConflictWith(*linked, RequestStatus::Conflict));
    }
    const Account account = accounts.Of(request);
    // Another's account, or an id that no checked token named: nothing is linked, and the game says so.
    if (OnlyProven(state.secrets, request).Socials.size() != request.Socials.size())
        return ToValue(ConnectSocialResponse{{RequestStatus::Refused, "The social account belongs to another player"}});
    if (const auto holder = OtherHolder(accounts, request, account.DeviceId())) {
        if (!MayTake(state, request, *holder))
            return ToValue(
                ConnectSocialResponse{{RequestStatus::Refused, "The social account belongs to another player"}});
        return ToValue(ConflictWith(*holder, RequestStatus::Conflict));
    }
    LinkSocials(state, request, account);
    return ToValue(ResponseDTOBase{RequestStatus::Attached});
}

/// The scores of a level on the social network: of the caller's own identity there, as its device is linked to it,
/// and of the friends that the network gives it. Any other id is passed over, so that nobody learns who plays and how
/// well by naming ids.
GetFriendsScoresResponse FriendsScores(ServerState& state, const GetFriendsScoresRequest& request) {
    Database& database = state.database;
    const Account account = state.accounts.Of(request);
    std::set<std::string, std::less<>> known;
    for (const auto& row : database.Run("SELECT id, ifnull(voucher, '') FROM socials WHERE did = ? AND network = ?",
                                        {account.DeviceId(), services::FacebookServerName})) {
        if (state.secrets.Stands(row[1].AsString())) known.insert(row[0].AsString());
    }
    for (const NetworkFriend& each : NetworkFriends) known.insert(std::to_string(each.id));
    GetFriendsScoresResponse response;
    for (const std::string& id : request.Friends) {
        if (!known.contains(id)) continue;
        const Value level =
            database.One("SELECT json FROM levels JOIN socials USING (did) WHERE network = ? AND id = ? AND level = ?",
                         {services::FacebookServerName, id, request.Level});
        if (!level.IsNull()) response.Scores[id] = FromJson<CompletedLevelDTO>(level.AsString()).BestScore;
    }
    return response;
}

}  // namespace

void AddUserEndpoints(Router& router, ServerState& state) {
    using namespace ServerConstants;
    Accounts& accounts = state.accounts;

    router.Add(HttpMethod::GET, TIME.FullPath(),
               [](const ServerRequest&) { return ServerAnswer{.body = ToJson(TimeResponse{{}, ServerState::Now()})}; });
    router.Post<CreateUserRequestDTO>(USER_CREATE_V2, std::bind_front(CreateUser, std::ref(state)));
    router.Post<ConnectSocialRequest>(CONNECT_SOCIAL, std::bind_front(ConnectSocial, std::ref(state)));
    router.Post<GetFriendsScoresRequest>(GET_FRIENDS_SCORES, std::bind_front(FriendsScores, std::ref(state)));
    router.Post<ConflictSolvedRequestDTO>(
        CONFLICT_DECISION, [&](const auto& request) { accounts.LinkPlayer(request.PlayerId, accounts.Of(request)); });
    // The leagues show the nickname to everyone, so it is checked as the game and the team server check it.
    router.Post<SetNickNameRequestDTO>(TOP_SCORES_SET_NICKNAME, [&](const auto& request) {
        const SentName sent = ReadSentName(request.Name);
        const std::optional<SentName> name = KeptName(sent, LongestNickname);
        if (!name) throw Refusal("A nickname has at most 64 characters");
        for (const std::string* text : {&sent.text, &name->text}) {
            if (!hv::clans::WordFilter::BuiltIn().IsGoodPhrase(*text, request.Language).empty()) {
                throw Refusal("The name is not allowed");
            }
        }
        accounts.Of(request).Save(NicknameDocument, name->sent);
    });
    // Nobody comes to this server through broad advertising.
    router.Post<GetUserTrafficTypeRequestDTO>(
        ADVERTISE_INIT, [](const auto&) { return GetUserTrafficTypeResponseDTO{.IsPlayerNotBroad = true}; });
}

}  // namespace hv::standins
