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
    OneListener<> CloseClickedSignal;
    OneListener<> PlayClickedSignal;
    OneListener<> QuitClickedSignal;

    /// The head's close button then raises `CloseClickedSignal`.
    void SetHead(HillClimbLevelTargetsView& head);
    /// Its Play on and Quit then raise `PlayClickedSignal` and `QuitClickedSignal`.
    void SetBody(LevelQuitBodyView& body);
    const Handle<HillClimbLevelTargetsView>& Head() const { return _head; }
    const Handle<LevelQuitBodyView>& Body() const { return _body; }

    /// Each does nothing before its head or body is set.
    void SetLivesText(std::string text);
    void SetQuitText(const std::string& text);
    void SetPlayText(const std::string& text);
    void SetBodyText(const std::string& text);
    Handle<SceneObject> GetCharacterContainer() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<HillClimbLevelQuitWindowView>& f) { f.Base<BaseLevelWindowView>(); }

private:
    void Connect(bool on);
    void OnClose() { CloseClickedSignal.Invoke(); }
    void OnPlay() { PlayClickedSignal.Invoke(); }
    void OnQuit() { QuitClickedSignal.Invoke(); }

    Handle<HillClimbLevelTargetsView> _head;
    Handle<LevelQuitBodyView> _body;
    bool _isConnected = false;
};

class HillClimbLevelQuitWindowMediator final : public LoseWarningBaseWindowMediator<HillClimbLevelQuitWindowView> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void HideEnd() override;
    /// Once Quit is pressed the window waits for the loading screen, which closes it and ends the level: neither the
    /// back key nor a close may take it away before, or the level would stay under the loading screen.
    void Close(bool byIconClick = false) override;
    void Back(bool byEscapeClick = false) override;

    void OnPlayClick();
    void OnQuitClick();

private:
    static constexpr float WarningSeconds = 3;

    void UpdateLocales() override;
    void ShowWarning();
    void OnQuitLoadingShown();

    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<events::IHillClimbLivesManager> _hillClimbLivesManager{this};
    Inject<map::IMapAnimationManager> _mapAnimationManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    std::shared_ptr<HillClimbLevelTargetsMediator> _levelTargetsMediator;
    bool _isQuitting = false;
    bool _isLeaving = false;  ///< closed by the player: Quit no longer answers
};

}  // namespace hv::level
