/*
 * Declares the small windows, mostly as pairs of a view and a mediator. A view keeps its widgets
 * private and offers text setters and signals, so its mediator never handles a button itself. A
 * tap runs from the button to a private handler of the view, from there through a signal to the
 * mediator, and on to a service or to closing the window. The permission window also carries data,
 * whose router is told the player's answer. Injected services that can be absent are tested where
 * they are used.
 */
#pragma once

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/system/SystemWindowData.hpp"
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

/// Asks on the map whether to leave the game, with the mascot beside the question.
class QuitWindowView final : public ui::BaseLevelWindowView {
public:
    void SetQuitText(std::string text);
    void SetPlayText(std::string text);
    void SetBodyText(std::string text);
    // Null when the scene gives no container, as the field is not marked Required.
    SceneObject* GetCharacterContainer() const { return _characterContainer.Get(); }

    OneListener<> CloseClickedSignal;
    OneListener<> PlayClickedSignal;
    OneListener<> QuitClickedSignal;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<QuitWindowView>& f);

private:
    // The private handlers only pass the click on; what a tap means is decided in the mediator.
    void OnPlay() { PlayClickedSignal.Invoke(); }
    void OnQuit() { QuitClickedSignal.Invoke(); }

    Handle<Text> _message;
    Handle<Button> _playButton;
    Handle<Button> _quitButton;
    Handle<SceneObject> _characterContainer;
};

// Both answers, play on and quit, end in CloseByIconClick. The mascot's life spans from Mediate to
// HideEnd.
class QuitWindowMediator final : public ui::GameWindowMediator<QuitWindowView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void HideEnd() override;

protected:
    void UpdateLocales() override;

private:
    void OnPlayClick() { CloseByIconClick(); }
    void OnQuitClick();

    Inject<level::ICharacterManager> _characterManager{this};
    // May be empty, so HideEnd tests it before lifting the block.
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
};

/// Explains why the game asks for the advertising identifier.
class IdfaPermissionWindowView final : public ui::GameWindowView {
public:
    void SetDescriptionText(std::string text);
    void SetConfirmButtonText(std::string text);

    // Has a listener only between the mediator's ShowStart and HideStart.
    OneListener<> OnConfirmClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<IdfaPermissionWindowView>& f);

private:
    void OnOk() { OnConfirmClick.Invoke(); }

    Handle<Text> _description;
    Handle<Button> _okButton;
};

/// Reports a denial unless OK was tapped, exactly once, when it starts to hide.
class IdfaPermissionWindowMediator final
    : public ui::GameWindowMediator<IdfaPermissionWindowView, IdfaPermissionWindowData> {
public:
    static std::shared_ptr<IdfaPermissionWindowData> SampleData(IInjector&);

    void ShowStart() override;
    void HideStart() override;

private:
    // None means there is nothing to report: before the first showing, and again once HideStart
    // has passed the answer on. ShowStart sets Denied, and only a tap on OK turns it into Confirm.
    enum class Outcome { None, Confirm, Denied };
    void OnOkClick();

    Outcome _callback = Outcome::None;
};

/// Music, sound and the way out of a level.
class LevelSettingsWindowView final : public ui::BaseLevelWindowView {
public:
    void SetQuitEnabled(bool isEnabled);
    // Either mark may be null, so callers have to check; the marks are active while the sound or
    // the music is off.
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

// Keeps the mute marks in step with the settings, and the board blocked while the player is in the
// window. It listens to the settings themselves, so a change made elsewhere shows here too.
class LevelSettingsWindowMediator final : public ui::GameWindowMediator<LevelSettingsWindowView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    // Overridden because closing by the icon returns the player to the level, so the board has to
    // be freed.
    void CloseByIconClick() override;

protected:
    void UpdateLocales() override;

private:
    void OnSettingsChange();
    void OnMusic();
    void OnSound();
    void OnQuit();
    void BlockBoard(bool isBlocked);

    Inject<game::ISettings> _settings{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    // This one and the bridge are tested before use; the settings and the two managers above them
    // are used unchecked.
    Inject<tutorials::IHintManager> _hintManager{this};
};

/// A turning wheel over a dark screen while the account overlay opens.
class SpinnerWindowMediator final : public ui::GameWindowMediator<> {};

}  // namespace hv::system
