#pragma once

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::game {
class IGameStateManager;
class ISettings;
}  // namespace hv::game
namespace hv::persistence {
class INetworkManager;
}
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::tutorials {
class IHintManager;
}

namespace hv::economy {

class IInventoryManager;

/// Plays a rewarded video, offered first in its window when asked to, and grants its reward once it was watched.
/// The flow decides when both the video's result and its close have come, and never earlier than 0.3 seconds after
/// the close; anything but a watched video ends it with false.
class AdsOfferCommonRouter final : public IAdsOfferCommonRouter, public IAdsOfferRouter {
public:
    static constexpr float CloseSettleSeconds = 0.3f;

    void Navigate() override;
    void OnCloseClicked() override;
    void OnConfirmClicked() override;

protected:
    void RaiseOnDone(bool result) override;

private:
    void ShowProcessingHint();
    void Present();
    void OnShown(RewardedVideoShownResult result);
    void OnClosed();
    void OnSettled();
    void TryDecide();
    void ApplyReward();
    void OnRewardsFlown();

    Inject<IAdsManager> _adsManager{this};
    Inject<IInventoryManager> _inventoryManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::ISettings> _settings{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<tutorials::IHintManager> _hintManager{this};

    bool _music = true;
    RewardedVideoShownResult _result = RewardedVideoShownResult::None;
    bool _presenting = false;
    bool _settled = false;
    bool _offerShown = false;
    TaskPtr _settleTask;
};

}  // namespace hv::economy
