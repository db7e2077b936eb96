/*
 * Supplies the contents of five server requests and, for three of them, what a successful answer
 * changes in the game. Content pairs an address with the record to send, and the success callbacks
 * pass the answer to a manager obtained through Require, so the tasks store none of it themselves.
 * Two tasks end in Abort on a connection error, while the conflict and nickname requests set
 * repeatOnFail.
 */
#include "contracts/requests/UserRequestTasks.hpp"

#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/CryptoHelper.hpp"

namespace hv::persistence {

auto CreateUserRequestTask::Content() -> RequestContent {
    CreateUserRequestDTO request{{_ids}};
    // The social manager is optional: without one, the request still goes out and no account is
    // added to it.
    if (const auto* social = _injector.Get<services::ISocialManager>()) {
        for (const auto& [network, id] : social->Social()) request.Socials[network] = std::to_string(id);
    }
    return {.URI = ServerConstants::USER_CREATE_V2, .requestDTO = request};
}

void CreateUserRequestTask::OnSuccessCallback(const CreateUserResponseDTO& response) {
    auto& identity = Require<IIdentityManager>();
    // The id is stored before RaiseOnChange, so listeners already read the new one.
    identity.SetDeviceId(response.DeviceId);
    identity.RaiseOnChange();
}

void CreateUserRequestTask::OnConnectionErrorCallback() {
    Require<IIdentityManager>().SetDeviceId(NoDeviceId);
    Abort();
}

auto ConflictSolvedRequestTask::Content() -> RequestContent {
    return {.URI = ServerConstants::CONFLICT_DECISION, .requestDTO = {Ids(), _newPlayerId}, .repeatOnFail = true};
}

auto SetNickNameServerRequestTask::Content() -> RequestContent {
    return {
        .URI = ServerConstants::TOP_SCORES_SET_NICKNAME,
        .requestDTO = {Ids(), CryptoHelper::ToBase64(_name), Require<game::IHVLocalizationManager>().LanguageCode()},
        .repeatOnFail = true};
}

auto GetTimeServerTask::Content() -> RequestContent {
    return {.URI = ServerConstants::TIME,
            .requestType = RequestTypes::GET,
            .requestDTO = {Ids()},
            .isProgressRequest = true};
}

void GetTimeServerTask::OnSuccessCallback(const TimeResponse& response) {
    Require<game::IGameManager>().SetServerTime(response.time);
}

// The record is filled once, here, so its timestamp and language stay those of the task's creation
// however often Content runs.
GetUserTrafficTypeRequestTask::GetUserTrafficTypeRequestTask(IInjector& injector)
    : AbstractServerRequestTask(injector),
      _request{Ids(), Platform, DateOptions::ConvertToIntTimestamp(TimeHelper::UtcNow()),
               Require<game::IHVLocalizationManager>().LanguageCode(), ApplicationIdentifier} {}

auto GetUserTrafficTypeRequestTask::Content() -> RequestContent {
    return {.URI = ServerConstants::ADVERTISE_INIT, .requestDTO = _request};
}

void GetUserTrafficTypeRequestTask::OnSuccessCallback(const GetUserTrafficTypeResponseDTO& response) {
    auto& identity = Require<IIdentityManager>();
    // The answer carries the negated flag: IsPlayerNotBroad false makes IsPlayerBroad true.
    identity.IsPlayerBroad = !response.IsPlayerNotBroad;
    identity.RaiseOnChange();
}

void GetUserTrafficTypeRequestTask::OnConnectionErrorCallback() { Abort(); }

}  // namespace hv::persistence
