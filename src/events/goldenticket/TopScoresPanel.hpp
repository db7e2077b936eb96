#pragma once

#include "ui/hud/IconViews.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::events {
class IKestruneTopScoresManager;
}
namespace hv::game {
class IGameStateManager;
class IHVLocalizationManager;
class IPopUpSequences;
}  // namespace hv::game
namespace hv::persistence {
class INetworkManager;
}
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::ui {
class UILinkStorageManager;
}

namespace hv::events {

/// The golden-ticket icon of the map: the time left, or the results of an ended event; a tap opens its windows.
class TopScoresPanelMediator final : public ui::BaseIconPanelMediator {
public:
    void Mediate() override;
    void UnMediate() override;
    void Show() override;

private:
    std::string ResourceId() const override { return "ICONINNER - GOLDENTICKET"; }
    Component* InnerViewType(SceneObject& content) const override;
    /// Without a connection the player is told so; otherwise the icon's windows open.
    void OnClickReact() override;
    void OpenSequence();
    void UpdateTimer() override;
    void OnTimerDoneCallback() override { UpdateTimer(); }
    int64_t TimeLeft() const override;
    /// Results that become known while the map shows, or whose server answers again, open by themselves once the map
    /// rests: once for each such moment, so that the player need not start the game again to see them.
    void OfferResults();
    void OnConnectionChanged(bool isConnected);

    Inject<IKestruneTopScoresManager> _topScoresManager{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<system::IConfirmationWindowService> _confirmation{this};
    Inject<game::IGameStateManager> _states{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<game::IPopUpSequences> _popUpSequences{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<ui::UILinkStorageManager> _links{this};
};

}  // namespace hv::events
