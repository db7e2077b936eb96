/*
 * Turns the time since the last recorded session into at most one pending gift id. EarlyInit loads
 * the thresholds and has to run before Init, which compares the absence with them and then moves
 * the session date on. CollectReward pays the gift out and clears the id. The items themselves are
 * not saved: the id is looked up in the loaded configuration on each request, so the content of a
 * waiting gift follows the file.
 */
#include "rewards/bonus/WelcomeBackManager.hpp"

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::rewards {

struct WelcomeBackSaveDTO {
    int PendingRewardID = -1;
    bool HasPendingReward = false;  // Written with the record, never set.
};
HV_RECORD(WelcomeBackSaveDTO, (), (PendingRewardID, HasPendingReward))

void WelcomeBackManager::EarlyInit() {
    Config =
        _localDataManager->GetConfigOverridenByCDN<WelcomeBackConfig>(persistence::LocalPathConstants::WELCOME_BACK);
    if (!Config) DebugLogger::LogError("WelcomeBack could not be read; nobody is welcomed back");
    OnEarlyInitEvent.Invoke(*this);
}

void WelcomeBackManager::Init() {
    const int64_t lastSession = _playerManager->LastSessionDate;
    const int64_t now = TimeHelper::UtcTimestamp();
    // A zero date means that no session is recorded yet: only the date is written, and no gift is
    // earned.
    if (lastSession != 0) {
        // Offline the absence keeps growing until a start-up that can tell the server.
        if (!_networkManager->IsInternetAvailable()) return;
        const int64_t absence = now - lastSession;
        const WelcomeBackReward* earned = nullptr;
        if (Config) {
            // The largest threshold reached wins; of equal ones, the one listed last.
            for (const WelcomeBackReward& reward : Config->Rewards) {
                // With thresholds of 100, 300 and 300 seconds, an absence of 350 picks the second
                // 300 entry, and one of 99 picks none.
                if (reward.MissingTime <= absence && (!earned || reward.MissingTime >= earned->MissingTime))
                    earned = &reward;
            }
        }
        if (earned) {
            // Gifts do not add up: a new one replaces an id still pending, while an absence that
            // earns nothing leaves that id alone.
            PendingRewardID = earned->ID;
            OnChange.Invoke();
        }
    }
    // Moves on even when nothing was earned, so that the same absence is not counted again.
    _playerManager->LastSessionDate = now;
}

std::optional<std::vector<persistence::RewardItem>> WelcomeBackManager::PendingRewardItems() const {
    if (!Config) return std::nullopt;
    const auto found = std::ranges::find(Config->Rewards, PendingRewardID, &WelcomeBackReward::ID);
    // No value means that the id names no gift; a gift found without items comes back as an empty
    // list.
    if (found == Config->Rewards.end()) return std::nullopt;
    return found->Reward;
}

void WelcomeBackManager::CollectReward() {
    const auto items = PendingRewardItems();
    if (items && !items->empty()) {
        const auto movement = economy::ProductMovementDTO::Rewarded(
            economy::ProductMovementDTO::TriggerSourceId::WelcomeBack, std::to_string(_playerManager->VisibleLevel()));
        for (const persistence::RewardItem& item : *items)
            _inventoryManager->Add(item.Id, item.Quantity, false, movement.Of(item.Id, item.Quantity));
        _analyticManager->RewardCollect(*items, services::Locations::WelcomeBack, "", economy::AdsPlacementId::None, 0);
    }
    // Runs for an unknown or empty gift too, so an id that pays nothing does not stay pending.
    Reset();
}

void WelcomeBackManager::Reset() {
    PendingRewardID = -1;
    OnChange.Invoke();
}

persistence::SaveRecord WelcomeBackManager::GetSaveDTO() { return WelcomeBackSaveDTO{PendingRewardID}; }

void WelcomeBackManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<WelcomeBackSaveDTO>();
    if (!record) return Reset();
    PendingRewardID = record->PendingRewardID;
}

persistence::SaveRecord WelcomeBackManager::GetServerSaveDTO() {
    _serverDictionary->Set(WelcomeBackPendingRewardID, PendingRewardID);
    return {};
}

void WelcomeBackManager::ApplyServerSaveDTO(const persistence::SaveRecord&, bool) {
    // A dictionary without the key clears a pending gift, as the default is -1.
    PendingRewardID = _serverDictionary->Get(WelcomeBackPendingRewardID, -1);
}

}  // namespace hv::rewards
