/*
 * Turns a tap on the star chest into a chain of further actions. Readiness, rewards and ad
 * availability are read once, at the tap, and the added actions carry copies of what they need. A
 * chest that is not ready leads to the star chest window and nothing else. For a ready one, the
 * action that tells the manager of the opening stands last, behind the rewards.
 */
#include "game/states/StarChestActions.hpp"

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/persistence/IPlayerPrefsManager.hpp"
#include "contracts/rewards/IRewardsChestActions.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "ui/windows/ShowWindowAction.hpp"

namespace hv::game {
namespace {

using economy::AdsPlacementId;

// Sends nothing itself; it only clears a stored flag.
class SendAnalyticsStarChestOpenAction final : public ActionBase {
    bool Do() override {
        // The next chest's readiness may be reported again.
        _playerPrefsManager->SetStarChestAnalyticSent(false);
        return true;
    }

    Inject<persistence::IPlayerPrefsManager> _playerPrefsManager{this};
};

class SendAnalyticsAdsAvailabilityAction final : public ActionBase {
public:
    explicit SendAnalyticsAdsAvailabilityAction(AdsPlacementId placementId) : _placementId(placementId) {}

private:
    bool Do() override {
        // Availability is asked for again when this action runs. An unavailable placement sends
        // nothing, and the action still returns true.
        if (_adsManager->IsPlacementAvailable(_placementId)) _adsManager->SendAvailabilityAnalytics(_placementId);
        return true;
    }

    Inject<economy::IAdsManager> _adsManager{this};
    AdsPlacementId _placementId;
};

/// Only after the rewards window: the chest's stars are taken, and the server hears of it.
class ReportChestOpenedAction final : public ActionBase {
public:
    explicit ReportChestOpenedAction(std::vector<persistence::RewardItem> rewards) : _rewards(std::move(rewards)) {}

private:
    bool Do() override {
        _starChestManager->OnOpenStarChest();
        _starChestManager->ReportOpen(_rewards);
        return true;
    }

    Inject<rewards::IStarChestManager> _starChestManager{this};
    std::vector<persistence::RewardItem> _rewards;
};

}  // namespace

bool OpenStarChestAction::Do() {
    if (!_starChestManager->ReadyToOpen()) {
        AddAction(std::make_shared<ui::ShowWindowAction>(ui::WindowId::STAR_CHEST));
        return true;
    }
    // Whether the window offers a video is settled now, at the tap.
    const bool isAdsAvailable = _adsManager->IsPlacementAvailable(AdsPlacementId::StarChest);
    // A copy, so the rewards handed to the window and those reported afterwards are the same list,
    // whatever OnOpenStarChest does to the current chest.
    const std::vector<persistence::RewardItem> rewards = _starChestManager->CurrentStarChest().Rewards;
    // The sequence number is read here, before OnOpenStarChest runs, so the movement names the
    // chest being opened.
    const auto movement =
        economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::StarChest,
                                              std::to_string(_starChestManager->ChestSequenceNumber()));
    AddActions({std::make_shared<SendAnalyticsStarChestOpenAction>(),
                std::make_shared<SendAnalyticsAdsAvailabilityAction>(AdsPlacementId::StarChest),
                _rewardsChestActions->OpenRewardsChest(rewards::ChestType::Star, rewards, isAdsAvailable, movement),
                std::make_shared<ReportChestOpenedAction>(rewards)});
    return true;
}

}  // namespace hv::game
