#include "rewards/bonus/SystemRewardManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/persistence/ICryptoManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "platform/records/Codecs.hpp"
#include "rewards/bonus/PersonalRewardTasks.hpp"

namespace hv::rewards {

using persistence::RewardItem;
using persistence::SystemRewardItem;
namespace Paths = persistence::LocalPathConstants;

namespace {

/// The outbox's kind of the claims of rewards.
constexpr char ClaimKind[] = "reward.personal";

/// The server cannot have kept a claim that got no answer (a transport failure, a time-out) or that it answered 503:
/// such a claim goes again under its id. Every other answer, a refusal as well, settles it.
bool IsUntaken(const std::optional<persistence::ExtendedResponseData>& answer) {
    using persistence::ExtendedResponseData;
    if (!answer) return false;
    const bool isTransportError =
        answer->StatusCode == ExtendedResponseData::TransportError && answer->ResponseHeaders.empty();
    return isTransportError || answer->StatusCode == ExtendedResponseData::TimeOut || answer->StatusCode == 503;
}

}  // namespace

void SystemRewardManager::Init() {
    _outbox->Resume(ClaimKind, {this, &SystemRewardManager::SendClaim});
    if (!HasOldSave()) return;
    const std::string url =
        persistence::ServerConstants::RESET_REWARD.Url() + persistence::ServerConstants::ServerCacheVersion();
    _networkManager->SendRequest(url, {this, &SystemRewardManager::OnResetRewardLoaded}, /*repeatOnFail=*/true);
}

bool SystemRewardManager::HasOldSave() const {
    const std::string path = Paths::APPLICATION() + "/" + Paths::PLAYER_PROGRESS + ".json";
    if (!_localDataManager->FileExists(path)) return false;
    const std::string text = _localDataManager->LoadData(path, /*fullpath=*/true);
    if (text.empty()) return false;
    // An undecryptable file is taken as it was read.
    std::string decrypted;
    try {
        decrypted = _cryptoManager->Decrypt(text);
    } catch (const std::exception&) {
        decrypted = text;
    }
    return !(decrypted.empty() ? text : decrypted).empty();
}

void SystemRewardManager::OnResetRewardLoaded(const persistence::ExtendedResponseData& response) {
    if (response.StatusCode == persistence::ExtendedResponseData::TimeOut) return;
    // Only a good, whole document counts; an error page or an empty list leaves things as they are.
    if (response.IsProtocolError() || response.StatusCode == persistence::ExtendedResponseData::TransportError) {
        DebugLogger::LogWarning("The reset reward could not be fetched", LogTags::Requests);
        return;
    }
    const auto document = _localDataManager->Deserialize<persistence::ResetRewardVO>(response.Json);
    if (!document || document->Rewards.empty()) {
        DebugLogger::LogWarning("The reset reward document holds no reward", LogTags::Requests);
        return;
    }
    if (IsClaimWaiting(document->Rewards.front().ID)) return;
    _currentReward = document->Rewards.front();
    const std::vector<persistence::UniqReward> replacements = _currentReward->UniqReward;
    for (const persistence::UniqReward& unique : replacements) {
        if (unique.Reward && std::ranges::count(unique.Players, _oldPlayerId) > 0) _currentReward = *unique.Reward;
    }
}

void SystemRewardManager::RequestActivity() {
    _taskScheduler->ExecuteImmediately(std::make_shared<CheckPersonalRewardTask>(*_injector));
}

void SystemRewardManager::ProcessResponse(const persistence::CheckPersonalRewardResponse* response) {
    if (!response || response->Rewards.empty() || _currentReward) return;
    // A reward whose claim waits may still be listed by a server that lost the claim; the next one is offered.
    const auto personal = std::ranges::find_if(
        response->Rewards, [this](const persistence::PersonalRewardDTO& reward) { return !IsClaimWaiting(reward.ID); });
    if (personal == response->Rewards.end()) return;
    _currentReward = SystemRewardItem{.ID = personal->ID, .Message = personal->Message, .Boosters = personal->Boosters};
}

void SystemRewardManager::CollectReward(Delegate<void(bool)> callback) {
    // A second request while the first is under way would grant the reward twice.
    if (_isCollecting || !_currentReward) {
        if (!_isCollecting) callback(false);
        return;
    }
    _isCollecting = true;
    _collectCallback = std::move(callback);
    // The claim, and what it grants, are on the disk before the server hears of it.
    _outbox->Post(ClaimKind, ToJson(*_currentReward), {this, [this](const persistence::OutboxEntry& entry) {
                                                           _collectRequestId = entry.RequestId;
                                                           SendClaim(entry);
                                                       }});
}

void SystemRewardManager::SendClaim(const persistence::OutboxEntry& entry) {
    SystemRewardItem reward;
    try {
        reward = FromJson<SystemRewardItem>(entry.Request);
    } catch (const std::exception& error) {
        DebugLogger::LogError(fmt::format("A kept claim cannot be read and is dropped: {}", error.what()),
                              LogTags::Requests);
        _outbox->Settle(entry.RequestId);
        return;
    }
    const auto claim = std::make_shared<CollectPersonalRewardTask>(*_injector, reward.ID, entry.RequestId);
    // The grant follows the server's answer, a refusal as well; a claim that the server cannot have kept stays in the
    // outbox, and is granted when it has gone again at a later start.
    claim->Complete.Add(this, [this, id = entry.RequestId, reward, task = claim.get()] {
        if (!IsUntaken(task->ResponseData)) return OnClaimReported(id, reward);
        DebugLogger::LogWarning("The claim of a reward was not taken and goes again at the next start",
                                LogTags::Requests);
        if (_isCollecting && id == _collectRequestId) {
            if (_currentReward && _currentReward->ID == reward.ID) _currentReward.reset();
            CompleteAchieveRewardTransaction(false);
        }
    });
    _taskScheduler->ExecuteImmediately(claim);
}

bool SystemRewardManager::IsClaimWaiting(const std::string& rewardId) const {
    return std::ranges::any_of(_outbox->Waiting(), [&](const persistence::OutboxEntry& entry) {
        if (entry.Kind != ClaimKind) return false;
        try {
            return FromJson<SystemRewardItem>(entry.Request).ID == rewardId;
        } catch (const std::exception&) {
            return false;
        }
    });
}

void SystemRewardManager::OnClaimReported(const std::string& requestId, const SystemRewardItem& reward) {
    std::vector<RewardItem> rewards;
    for (const auto& [item, quantity] : reward.Boosters)
        rewards.push_back({static_cast<economy::GeneralItemId>(item), quantity});
    const bool isCollectShown = _isCollecting && requestId == _collectRequestId;
    const bool opensLevel = std::ranges::any_of(
        rewards, [](const RewardItem& item) { return item.Id == economy::GeneralItemId::OpenLevel; });
    // A claim left by the last run is granted quietly, as the start goes on.
    if (!opensLevel || !isCollectShown) {
        _outbox->Settle(requestId, [&] { AchieveReward(rewards, false, reward.ID); },
                        {this, [this, isCollectShown](bool) {
                             if (isCollectShown) CompleteAchieveRewardTransaction(false);
                         }});
        return;
    }
    auto& loading = _injector->Require<game::ILoadingTasks>();
    auto& states = _injector->Require<game::IGameStateManager>();
    _taskScheduler->ExecuteImmediately(
        TaskSequenceBuilder()
            .Add(loading.ShowLoading())
            .Add(loading.UpdateLoadingProgress(0))
            .Add(TaskAction(this, [&states] { states.SetCurrent(game::GameState::Temporary); }))
            .Add(loading.UpdateLoadingProgress(40))
            .Add(TaskAction(this,
                            [this, rewards, requestId, id = reward.ID] {
                                _outbox->Settle(requestId, [&] { AchieveReward(rewards, true, id); });
                            }))
            .Add(loading.UpdateLoadingProgress(70))
            .Add(TaskAction(this, [this] { CompleteAchieveRewardTransaction(true); }))
            .Add(loading.UpdateLoadingProgress(100))
            .Add(TaskAction(this, [&states] { states.SetCurrent(game::GameState::Main); }))
            .Add(std::make_shared<ActionTask>(TaskAction(this, [] {}), TaskDelay(0.5)))
            .Add(loading.HideLoading())
            .Build());
}

void SystemRewardManager::AchieveReward(const std::vector<RewardItem>& rewards, bool isSyncInInventory,
                                        const std::string& rewardId) {
    _inventoryManager->Add(rewards, isSyncInInventory);
    _analyticManager->RewardCollect(rewards, services::Locations::SystemReward, "", economy::AdsPlacementId::None, 0);
    if (_currentReward && _currentReward->ID == rewardId) _currentReward.reset();
    _localDataManager->RenameProgress();
}

void SystemRewardManager::CompleteAchieveRewardTransaction(bool isStateReloaded) {
    _isCollecting = false;
    if (auto callback = std::exchange(_collectCallback, std::nullopt)) (*callback)(isStateReloaded);
}

}  // namespace hv::rewards
