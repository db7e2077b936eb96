#pragma once

#include <memory>

#include "level/windows/HillClimbLevelStartView.hpp"
#include "level/windows/LevelRetryQuitWindows.hpp"
#include "level/windows/LoseWarning.hpp"

namespace hv::events {
class IHillClimbLivesManager;
class IHillClimbManager;
}  // namespace hv::events
namespace hv::map {
class IMapAnimationManager;
}

namespace hv::level {

class IZirur2Bridge;
class Zirur2Manager;

/// The Hill Climb head and the quit body: giving up sends the climb back to its first step, so the warning says so.
class HillClimbLevelQuitWindowView final : public ui::BaseLevelWindowView {
public:
    static void Describe(Fields<HillClimbLevelQuitWindowView>& f) { f.Base<BaseLevelWindowView>(); }
};

class HillClimbLevelQuitWindowMediator final : public LoseWarningBaseWindowMediator<HillClimbLevelQuitWindowView> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void HideEnd() override;

    void OnPlayClick();
    void OnQuitClick();

private:
    static constexpr float WarningSeconds = 3;

    void UpdateLocales() override;
    void ShowWarning();

    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<events::IHillClimbLivesManager> _hillClimbLivesManager{this};
    Inject<map::IMapAnimationManager> _mapAnimationManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Handle<HillClimbLevelTargetsView> _head;
    Handle<LevelQuitBodyView> _body;
    std::shared_ptr<HillClimbLevelTargetsMediator> _levelTargetsMediator;
    bool _isQuiting = false;
};

}  // namespace hv::level
