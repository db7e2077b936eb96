/*
 * Runs the settings pop-up shown over a level. The view turns button clicks into events, and the
 * mediator answers them by flipping sound or music in the shared settings or by moving on to a
 * quit window. The mute marks follow the settings' change event, not the clicks. Opening the
 * window blocks input to the board, and closing it by its icon lifts that block.
 */
#include "system/windows/LevelSettingsWindow.hpp"

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(LevelSettingsWindowView);
HV_WINDOW(LevelSettingsWindowMediator);

using game::AudioNames;
using ui::WindowId;

// The three buttons are required, since OnEnable and OnDisable use them unchecked. The mute marks
// are optional, so callers of MuteSound and MuteMusic must test for null.
void LevelSettingsWindowView::Describe(Fields<LevelSettingsWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("quitButton", &LevelSettingsWindowView::_quitButton).Required();
    f("soundButton", &LevelSettingsWindowView::_soundButton).Required();
    f("musicButton", &LevelSettingsWindowView::_musicButton).Required();
    f("muteSound", &LevelSettingsWindowView::_muteSound);
    f("muteMusic", &LevelSettingsWindowView::_muteMusic);
}

void LevelSettingsWindowView::SetQuitEnabled(bool isEnabled) { _quitButton->Object().SetActive(isEnabled); }

void LevelSettingsWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    _quitButton->onClick.Add(this, &LevelSettingsWindowView::OnQuit);
    _soundButton->onClick.Add(this, &LevelSettingsWindowView::OnSound);
    _musicButton->onClick.Add(this, &LevelSettingsWindowView::OnMusic);
}

// Mirrors OnEnable, so a view that is disabled and enabled again does not collect a second set of
// listeners.
void LevelSettingsWindowView::OnDisable() {
    BaseLevelWindowView::OnDisable();
    _quitButton->onClick.Remove(this, &LevelSettingsWindowView::OnQuit);
    _soundButton->onClick.Remove(this, &LevelSettingsWindowView::OnSound);
    _musicButton->onClick.Remove(this, &LevelSettingsWindowView::OnMusic);
}

void LevelSettingsWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    LevelSettingsWindowView& view = *Target();
    view.QuitClickEvent.Add(this, &LevelSettingsWindowMediator::OnQuit);
    view.SoundClickEvent.Add(this, &LevelSettingsWindowMediator::OnSound);
    view.MusicClickEvent.Add(this, &LevelSettingsWindowMediator::OnMusic);
    _settings->OnChange.Add(this, &LevelSettingsWindowMediator::OnSettingsChange);
    // Subscribing alone draws nothing, so the marks are brought in line with the settings once by
    // hand.
    OnSettingsChange();
    view.SetQuitEnabled(_initialFlowManager->IsCompletedInitialFlowLevels());
}

void LevelSettingsWindowMediator::UpdateLocales() { Target()->SetTitleLabel(Localize("TITLE_SETTINGS")); }

// A mark shows while its setting is off: with Music() true the music mark is inactive.
void LevelSettingsWindowMediator::OnSettingsChange() {
    if (!Target()) return;
    if (SceneObject* music = Target()->MuteMusic()) music->SetActive(!_settings->Music());
    if (SceneObject* sound = Target()->MuteSound()) sound->SetActive(!_settings->Sound());
}

void LevelSettingsWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    BlockBoard(true);
    if (_hintManager) _hintManager->HideNotification();
}

// A missing bridge makes this a no-op. ShowStart passes true and CloseByIconClick false, and both
// flags move together.
void LevelSettingsWindowMediator::BlockBoard(bool isBlocked) {
    if (!_zirur2Bridge) return;
    // Neither a tap nor the level ability goes on behind the settings.
    _zirur2Bridge->SetIsInputBlock(isBlocked);
    _zirur2Bridge->SetIsZirur2Block(isBlocked);
}

void LevelSettingsWindowMediator::OnMusic() {
    _soundManager->Play(AudioNames::TapButtonSound);
    // The mark is not touched here; OnSettingsChange redraws it when the settings raise OnChange.
    _settings->SetMusic(!_settings->Music());
}

void LevelSettingsWindowMediator::OnSound() {
    // Switched first, so the tap is heard only when the sound has just come on.
    _settings->SetSound(!_settings->Sound());
    _soundManager->Play(AudioNames::TapButtonSound);
}

// Closes this window before opening the quit window, whose id depends on whether a hill climb game
// is running.
void LevelSettingsWindowMediator::OnQuit() {
    Close(false);
    _soundManager->Play(AudioNames::TapButtonSound);
    _windowsManager->Open(_hillClimbManager->IsHillClimbGame() ? WindowId::HILL_CLIMB_LEVEL_QUIT
                                                               : WindowId::LEVEL_QUIT);
}

void LevelSettingsWindowMediator::CloseByIconClick() {
    ui::GameWindowMediatorBase::CloseByIconClick();
    BlockBoard(false);
}

void LevelSettingsWindowMediator::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    // Comes before the early return because the settings listener must go even when the view is
    // already gone.
    _settings->OnChange.Remove(this, &LevelSettingsWindowMediator::OnSettingsChange);
    if (!Target()) return;
    Target()->QuitClickEvent.Remove(this, &LevelSettingsWindowMediator::OnQuit);
    Target()->SoundClickEvent.Remove(this, &LevelSettingsWindowMediator::OnSound);
    Target()->MusicClickEvent.Remove(this, &LevelSettingsWindowMediator::OnMusic);
}

}  // namespace hv::system
