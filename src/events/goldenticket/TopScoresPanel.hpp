#pragma once

#include "ui/hud/IconViews.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::events {
class IKestruneTopScoresManager;
}
namespace hv::game {
class IHVLocalizationManager;
class IPopUpSequences;
}  // namespace hv::game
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
    void OnClickReact() override;
    void UpdateTimer() override;
    void OnTimerDoneCallback() override { UpdateTimer(); }
    int64_t TimeLeft() const override;

    Inject<IKestruneTopScoresManager> _topScoresManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<game::IPopUpSequences> _popUpSequences{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<ui::UILinkStorageManager> _links{this};
};

}  // namespace hv::events
