#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "standins/Endpoints.hpp"

namespace hv::standins {

namespace {

using namespace persistence;

ConflictResponseDTO ConflictWith(const Account& other, RequestStatus status) {
    return {{status},          other.DeviceId(),     other.PlayerId(),  /*Coins=*/0,
            /*PaintPoints=*/0, other.CurrentLevel(), ServerState::Now()};
}

/// An account other than `own` that holds one of the social accounts.
std::optional<Account> OtherHolder(const Accounts& accounts, const SocialRequestBase& request, int64_t own) {
    for (const auto& [network, id] : request.Socials) {
        if (auto holder = accounts.FindBySocial(network, id); holder && holder->DeviceId() != own) return holder;
    }
    return std::nullopt;
}

void LinkSocials(Accounts& accounts, const SocialRequestBase& request, const Account& account) {
    for (const auto& [network, id] : request.Socials) accounts.LinkSocial(network, id, account);
}

Value CreateUser(Accounts& accounts, const CreateUserRequestDTO& request) {
    if (request.PlayerId.empty()) throw DataError("id: a value is required");
    if (const auto known = accounts.FindByPlayer(request.PlayerId))
        return ToValue(ConflictWith(*known, RequestStatus::Exist));
    if (const auto holder = OtherHolder(accounts, request, NoDeviceId))
        return ToValue(ConflictWith(*holder, RequestStatus::Conflict));

    const Account account = accounts.Create(request.PlayerId);
    LinkSocials(accounts, request, account);
    return ToValue(CreateUserResponseDTO{{RequestStatus::Created}, request.PlayerId, account.DeviceId()});
}

Value ConnectSocial(Accounts& accounts, const ConnectSocialRequest& request) {
    const Account account = accounts.Of(request);
    if (const auto holder = OtherHolder(accounts, request, account.DeviceId()))
        return ToValue(ConflictWith(*holder, RequestStatus::Conflict));
    LinkSocials(accounts, request, account);
    return ToValue(ResponseDTOBase{RequestStatus::Attached});
}

GetFriendsScoresResponse FriendsScores(Database& database, const GetFriendsScoresRequest& request) {
    GetFriendsScoresResponse response;
    for (const std::string& id : request.Friends) {
        const Value level = database.One("SELECT json FROM levels JOIN socials USING (did) WHERE id = ? AND level = ?",
                                         {id, request.Level});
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
    router.Post<CreateUserRequestDTO>(USER_CREATE_V2, std::bind_front(CreateUser, std::ref(accounts)));
    router.Post<ConnectSocialRequest>(CONNECT_SOCIAL, std::bind_front(ConnectSocial, std::ref(accounts)));
    router.Post<GetFriendsScoresRequest>(GET_FRIENDS_SCORES, std::bind_front(FriendsScores, std::ref(state.database)));
    router.Post<ConflictSolvedRequestDTO>(
        CONFLICT_DECISION, [&](const auto& request) { accounts.LinkPlayer(request.PlayerId, accounts.Of(request)); });
    router.Post<SetNickNameRequestDTO>(TOP_SCORES_SET_NICKNAME, [&](const auto& request) {
        accounts.Of(request).Save(NicknameDocument, ReadSentName(request.Name).sent);
    });
    // Nobody comes to this server through broad advertising.
    router.Post<GetUserTrafficTypeRequestDTO>(
        ADVERTISE_INIT, [](const auto&) { return GetUserTrafficTypeResponseDTO{.IsPlayerNotBroad = true}; });
}

}  // namespace hv::standins
