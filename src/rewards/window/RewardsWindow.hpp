#pragma once

#include <memory>
#include <vector>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/Locations.hpp"
#include "rewards/window/RewardsAnimator.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Text;
}
namespace hv::ui {
class ButtonLabel;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::tutorials {
class IHintManager;
}
namespace hv::economy {
class IInventoryManager;
}

namespace hv::rewards {

class ChestsConfigurator;
class RewardsConfigurator;
class RewardsWindowChestView;

/// Where analytics say that a chest of the type was collected.
services::Locations LocationOf(ChestType type);

/// What the window's title says the chest was won for, as a text key and the numbers that fill its "{0}" and "{1}":
/// a treasure chest's number of three, a league's or a rush's place, the climb's top. Empty for a chest that the
/// window opens without a title.
struct ChestTitle {
    std::string key;
    std::vector<int> numbers;
};
ChestTitle TitleOf(ChestType type);

class RewardsWindowView final : public ui::GameWindowView {
public:
    OneListener<> Open;
    OneListener<> Claim;
    OneListener<> WatchAds;

    void SetOpenButtonEnabled(bool enabled);
    void SetClimeButtonEnabled(bool enabled);
    void SetOpenButtonInteractable(bool interactable);
    void SetClimeButtonInteractable(bool interactable);
    void SetOpenButtonText(std::string text);
    void SetClaimButtonText(std::string text);
    void SetWatchAdsButtonText(std::string text);
    void SetIsWatchAdsButtonAvailable(bool available);
    bool IsWatchAdsButtonAvailable() const;
    /// An empty title hides its plate.
    void SetTitle(std::string text);
    bool OpenButtonEnabled() const;
    bool ClimeButtonEnabled() const;

    const Handle<RewardsAnimator>& Animator() const { return _rewardsAnimator; }
    SceneObject* ChestContainer() const;
    SceneObject* BoxContainer() const;
    float ChestScale() const { return _chestScale; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RewardsWindowView>& f);

private:
    void OnOpen() { Open.Invoke(); }
    void OnClaim() { Claim.Invoke(); }
    void OnWatchAds() { WatchAds.Invoke(); }

    Handle<RewardsAnimator> _rewardsAnimator;
    Handle<SceneObject> _watchAdsButtonContainer;
    Handle<ui::ButtonLabel> _openButton;
    Handle<ui::ButtonLabel> _claimButton;
    Handle<ui::ButtonLabel> _watchAdsButton;
    Handle<SceneObject> _chestContainer;
    Handle<SceneObject> _boxContainer;
    Handle<SceneObject> _titlePlate;
    Handle<Text> _title;
    float _chestScale = 1;
};

/// Opens a chest in front of the player: it arrives, Open sends the rewards into their slots, Claim sends them to the
/// HUD. It grants them itself unless the opener does, and may hold all but the first behind a video.
class RewardsWindowMediator final : public ui::GameWindowMediator<RewardsWindowView, RewardsWindowData> {
public:
    RewardsWindowMediator();
    ~RewardsWindowMediator() override;

    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;
    void Close(bool byIconClick = false) override;
    /// The chest stays until the player claims it.
    void Back(bool byEscapeClick = false) override {}

    void OnActionClicked();
    void OnWatchAdsClicked();

private:
    void UpdateLocales() override;
    void SetChest();
    void SetTarget(shell::PrefabResult& result);
    void SetAnimator();
    void OnStateChanged(AnimationType type, AnimationState state);
    std::vector<persistence::RewardItem> GetActualReward();
    void SendAnalytics();
    void RewardedVideoShownCallback(economy::RewardedVideoShownResult result);
    void OnAdsClosed();
    void FinishVideo();
    void ApplyReward();
    void PlayRewardCollected();

    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};

    Handle<RewardsAnimator> _animator;
    std::unique_ptr<ChestsConfigurator> _chestsConfigurator;
    std::unique_ptr<RewardsConfigurator> _rewardsConfigurator;
    Handle<RewardsWindowChestView> _chestView;
    shell::PrefabResultPtr _chestResult;
    AnimationType _animationType = AnimationType::Show;
    bool _cachedMusicSettings = false;
    economy::RewardedVideoShownResult _cachedResult = economy::RewardedVideoShownResult::None;
    /// A video was asked for, and its result and its close have yet to both arrive.
    bool _isVideoRunning = false;
    bool _isVideoClosed = false;
};

}  // namespace hv::rewards
