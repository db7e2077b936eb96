#pragma once

#include "ui/windows/GameWindowMediator.hpp"
#include "ui/windows/GameWindowView.hpp"

namespace hv {
class IManageableTaskScheduler;
}

namespace hv::services {
class IPlayerManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services
namespace hv::tutorials {
class IHintManager;
}

namespace hv::level {

class Zirur2Manager;

/// The game's logo over a board whose goals are done, before the board's finishing fireworks. It goes by itself once
/// it has shown; a tap after its first moments skips the fireworks, for a player past the first level.
class GameLogoWindowMediator final : public ui::GameWindowMediator<> {
public:
    static constexpr float SkipDelay = 0.75f;
    static constexpr float HintDelay = 0.7f;

    static ui::WindowDataPtr SampleData(IInjector&) { return nullptr; }

    void Mediate() override;
    void ShowEnd() override;
    void CloseByIconClick() override { SkipWindow(); }
    void Back(bool = false) override {}

private:
    void ShowSkipHint();
    void SkipWindow();

    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::IZirur2AnalyticsManager> _zirur2AnalyticsManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    double _startTime = 0;
    bool _isSkipped = false;
};

}  // namespace hv::level
