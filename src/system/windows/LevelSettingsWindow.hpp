/*
 * Declares the level settings pop-up as a view and its mediator. The view holds the widgets and
 * exposes clicks as events; the mediator subscribes to those events in Mediate, drops them in
 * UnMediate, and decides what they do to the settings, the board and the next window.
 */
#pragma once

#include "framework/events/OneListener.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv::events {
class IHillClimbManager;
}
namespace hv::game {
class IInitialFlowManager;
class ISettings;
}  // namespace hv::game
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::tutorials {
class IHintManager;
}

namespace hv::system {

/// Music, sound and the way out of a level.
class LevelSettingsWindowView final : public ui::BaseLevelWindowView {
public:
    // False takes the button's whole object off the window, rather than greying it out.
    void SetQuitEnabled(bool isEnabled);
    // Null when the layout has no such mark; the same holds for MuteMusic.
    SceneObject* MuteSound() const { return _muteSound.Get(); }
    SceneObject* MuteMusic() const { return _muteMusic.Get(); }

    OneListener<> QuitClickEvent;
    OneListener<> SoundClickEvent;
    OneListener<> MusicClickEvent;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<LevelSettingsWindowView>& f);

private:
    void OnQuit() { QuitClickEvent.Invoke(); }
    void OnSound() { SoundClickEvent.Invoke(); }
    void OnMusic() { MusicClickEvent.Invoke(); }

    Handle<Button> _quitButton;
    Handle<Button> _soundButton;
    Handle<Button> _musicButton;
    Handle<SceneObject> _muteSound;
    Handle<SceneObject> _muteMusic;
};

class LevelSettingsWindowMediator final : public ui::GameWindowMediator<LevelSettingsWindowView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void CloseByIconClick() override;

protected:
    void UpdateLocales() override;

private:
    void OnSettingsChange();
    void OnMusic();
    void OnSound();
    void OnQuit();
    // Stops or frees both the board's input and the level ability; does nothing without a bridge.
    void BlockBoard(bool isBlocked);

    Inject<game::ISettings> _settings{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<tutorials::IHintManager> _hintManager{this};
};

}  // namespace hv::system
