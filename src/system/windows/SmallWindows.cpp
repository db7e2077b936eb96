/*
 * Runs three small windows: the quit question, the advertising permission and the settings inside
 * a level. In each, the view turns button clicks into signals while it is enabled, and the
 * mediator listens to those signals, fills in the localized texts and calls the services. The quit
 * and level settings mediators attach in Mediate and detach in UnMediate, while the permission
 * mediator does so in ShowStart and HideStart, because its answer belongs to one showing. The
 * level settings also block the board through the bridge, and the quit window clears one of the
 * same two flags once it has hidden.
 */
#include "system/windows/SmallWindows.hpp"

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(QuitWindowView);
HV_COMPONENT(IdfaPermissionWindowView);
HV_COMPONENT(LevelSettingsWindowView);
HV_WINDOW(QuitWindowMediator);
HV_WINDOW(IdfaPermissionWindowMediator);
HV_WINDOW(LevelSettingsWindowMediator);
HV_WINDOW(SpinnerWindowMediator);

using game::AudioNames;
using ui::WindowId;

// The two buttons are Required because OnEnable and OnDisable use them without a check. The
// message and the mascot's container are not marked so.
void QuitWindowView::Describe(Fields<QuitWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("message", &QuitWindowView::_message);
    f("playButton", &QuitWindowView::_playButton).Required();
    f("quitButton", &QuitWindowView::_quitButton).Required();
    f("characterContainer", &QuitWindowView::_characterContainer);
}

void QuitWindowView::SetQuitText(std::string text) { SetButtonLabel(_quitButton, std::move(text)); }
void QuitWindowView::SetPlayText(std::string text) { SetButtonLabel(_playButton, std::move(text)); }
void QuitWindowView::SetBodyText(std::string text) { SetText(_message, std::move(text)); }

// Each Add here has its Remove in OnDisable, so a view that is switched off and on again does not
// answer one tap twice.
void QuitWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    _playButton->onClick.Add(this, &QuitWindowView::OnPlay);
    _quitButton->onClick.Add(this, &QuitWindowView::OnQuit);
}

void QuitWindowView::OnDisable() {
    BaseLevelWindowView::OnDisable();
    _playButton->onClick.Remove(this, &QuitWindowView::OnPlay);
    _quitButton->onClick.Remove(this, &QuitWindowView::OnQuit);
}

// Needs the target to be set already, as it is used without a check. The mascot spawned here is
// taken away in HideEnd, not in UnMediate, so a change to one has to be matched in the other.
void QuitWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    QuitWindowView& view = *Target();
    view.PlayClickedSignal.Add(this, &QuitWindowMediator::OnPlayClick);
    view.QuitClickedSignal.Add(this, &QuitWindowMediator::OnQuitClick);
    SpawnMascot(_characterManager, view.GetCharacterContainer(), {0, -380, 0}, 1, level::CharacterAnimationType::Idle);
}

void QuitWindowMediator::UpdateLocales() {
    QuitWindowView& view = *Target();
    view.SetQuitText(Localize("BTN_QUIT"));
    view.SetPlayText(Localize("BTN_PLAYON"));
    view.SetBodyText(Localize("TXT_LEVEL_QUIT"));
}

void QuitWindowMediator::OnQuitClick() {
    // A desktop has no background to go to: Quit only closes the window.
    CloseByIconClick();
}

// The view may already be gone at this point; then there are no signals left to detach from.
void QuitWindowMediator::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    if (!Target()) return;
    Target()->PlayClickedSignal.Remove(this, &QuitWindowMediator::OnPlayClick);
    Target()->QuitClickedSignal.Remove(this, &QuitWindowMediator::OnQuitClick);
}

// The mascot goes only when hiding has ended, so it stays beside the question while the window
// closes. The bridge is optional. The flag cleared here is one of the two that
// LevelSettingsWindowMediator::BlockBoard sets.
void QuitWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    DespawnMascot(_characterManager);
    if (_zirur2Bridge) _zirur2Bridge->SetIsZirur2Block(false);
}

void IdfaPermissionWindowView::Describe(Fields<IdfaPermissionWindowView>& f) {
    f.Base<GameWindowView>();
    f("description", &IdfaPermissionWindowView::_description);
    f("okButton", &IdfaPermissionWindowView::_okButton);
}

void IdfaPermissionWindowView::SetDescriptionText(std::string text) { SetText(_description, std::move(text)); }
void IdfaPermissionWindowView::SetConfirmButtonText(std::string text) { SetButtonLabel(_okButton, std::move(text)); }

// The OK button is not Required in Describe, so both this method and OnDisable test it before use.
void IdfaPermissionWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_okButton) _okButton->onClick.Add(this, &IdfaPermissionWindowView::OnOk);
}

void IdfaPermissionWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_okButton) _okButton->onClick.Remove(this, &IdfaPermissionWindowView::OnOk);
}

// Both callbacks are default-made, so the sample carries no reaction of its own to either answer.
std::shared_ptr<IdfaPermissionWindowData> IdfaPermissionWindowMediator::SampleData(IInjector&) {
    return std::make_shared<IdfaPermissionWindowData>(Callback(), Callback());
}

void IdfaPermissionWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    IdfaPermissionWindowView& view = *Target();
    view.OnConfirmClick.Add(this, &IdfaPermissionWindowMediator::OnOkClick);
    // Refusal is the starting answer: any way of closing that does not pass through OnOkClick is
    // reported as Denied.
    _callback = Outcome::Denied;
    view.SetTitleLabel(Localize("TITLE_IDFA_CUSTOM_IOS"));
    view.SetDescriptionText(Localize("TXT_IDFA_CUSTOM_IOS"));
    view.SetConfirmButtonText(Localize("BTN_IDFA_ALLOW"));
}

void IdfaPermissionWindowMediator::OnOkClick() {
    // Set before Close, so that HideStart finds the new answer even if closing reaches it at once.
    _callback = Outcome::Confirm;
    Close(false);
}

void IdfaPermissionWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    if (Target()) Target()->OnConfirmClick.Remove(this, &IdfaPermissionWindowMediator::OnOkClick);
    // Reads the answer and resets it to None in one step. After OK the first call gets Confirm; a
    // second call with no ShowStart between gets None and reports nothing. The reset happens even
    // when there is no router to tell.
    const Outcome outcome = std::exchange(_callback, Outcome::None);
    const auto data = Data();
    if (!data || !data->Router) return;
    if (outcome == Outcome::Confirm) data->Router->OnConfirm();
    if (outcome == Outcome::Denied) data->Router->OnDenied();
}

// The three buttons must exist, as they are used unchecked. The mute marks may be missing, and
// OnSettingsChange allows for that.
void LevelSettingsWindowView::Describe(Fields<LevelSettingsWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("quitButton", &LevelSettingsWindowView::_quitButton).Required();
    f("soundButton", &LevelSettingsWindowView::_soundButton).Required();
    f("musicButton", &LevelSettingsWindowView::_musicButton).Required();
    f("muteSound", &LevelSettingsWindowView::_muteSound);
    f("muteMusic", &LevelSettingsWindowView::_muteMusic);
}

// Switches the button's whole object, so a disabled Quit disappears instead of merely refusing
// taps.
void LevelSettingsWindowView::SetQuitEnabled(bool isEnabled) { _quitButton->Object().SetActive(isEnabled); }

void LevelSettingsWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    _quitButton->onClick.Add(this, &LevelSettingsWindowView::OnQuit);
    _soundButton->onClick.Add(this, &LevelSettingsWindowView::OnSound);
    _musicButton->onClick.Add(this, &LevelSettingsWindowView::OnMusic);
}

void LevelSettingsWindowView::OnDisable() {
    BaseLevelWindowView::OnDisable();
    _quitButton->onClick.Remove(this, &LevelSettingsWindowView::OnQuit);
    _soundButton->onClick.Remove(this, &LevelSettingsWindowView::OnSound);
    _musicButton->onClick.Remove(this, &LevelSettingsWindowView::OnMusic);
}

// Connects the view's three signals and the settings' change event to this mediator, then brings
// the view in line with the current state.
void LevelSettingsWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    LevelSettingsWindowView& view = *Target();
    view.QuitClickEvent.Add(this, &LevelSettingsWindowMediator::OnQuit);
    view.SoundClickEvent.Add(this, &LevelSettingsWindowMediator::OnSound);
    view.MusicClickEvent.Add(this, &LevelSettingsWindowMediator::OnMusic);
    _settings->OnChange.Add(this, &LevelSettingsWindowMediator::OnSettingsChange);
    // Called once by hand, since the event tells only of later changes; without this the mute
    // marks would keep the look they have in the scene until a setting changed.
    OnSettingsChange();
    // Quit stays hidden until the levels of the initial flow are completed, so those levels offer
    // no way out from here.
    view.SetQuitEnabled(_initialFlowManager->IsCompletedInitialFlowLevels());
}

void LevelSettingsWindowMediator::UpdateLocales() { Target()->SetTitleLabel(Localize("TITLE_SETTINGS")); }

// The marks show the opposite of the settings: with music on and sound off, the music mark is
// inactive and the sound mark active. The event comes from the settings and not from the view,
// hence the check for a missing target.
void LevelSettingsWindowMediator::OnSettingsChange() {
    if (!Target()) return;
    if (SceneObject* music = Target()->MuteMusic()) music->SetActive(!_settings->Music());
    if (SceneObject* sound = Target()->MuteSound()) sound->SetActive(!_settings->Sound());
}

// Blocks the board as soon as the window starts to show, not once it is fully open, and takes away
// a hint that might be on screen.
void LevelSettingsWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    BlockBoard(true);
    if (_hintManager) _hintManager->HideNotification();
}

// Sets both flags together, so the board is never half blocked by this window. Without a bridge
// there is no board to block and nothing happens.
void LevelSettingsWindowMediator::BlockBoard(bool isBlocked) {
    if (!_zirur2Bridge) return;
    // Neither a tap nor the level ability goes on behind the settings.
    _zirur2Bridge->SetIsInputBlock(isBlocked);
    _zirur2Bridge->SetIsZirur2Block(isBlocked);
}

// Only flips the setting. The mute mark is not touched here; it follows through OnChange and
// OnSettingsChange, which keeps one place in charge of it.
void LevelSettingsWindowMediator::OnMusic() {
    _soundManager->Play(AudioNames::TapButtonSound);
    _settings->SetMusic(!_settings->Music());
}

void LevelSettingsWindowMediator::OnSound() {
    // Switched first, so the tap is heard only when the sound has just come on.
    _settings->SetSound(!_settings->Sound());
    _soundManager->Play(AudioNames::TapButtonSound);
}

// Closes the settings before opening the question that takes their place. A hill climb game gets
// HILL_CLIMB_LEVEL_QUIT, any other level LEVEL_QUIT.
void LevelSettingsWindowMediator::OnQuit() {
    Close(false);
    _soundManager->Play(AudioNames::TapButtonSound);
    _windowsManager->Open(_hillClimbManager->IsHillClimbGame() ? WindowId::HILL_CLIMB_LEVEL_QUIT
                                                               : WindowId::LEVEL_QUIT);
}

// Lifts the block that ShowStart put on the board, after the base class has handled the close.
void LevelSettingsWindowMediator::CloseByIconClick() {
    ui::GameWindowMediatorBase::CloseByIconClick();
    BlockBoard(false);
}

// The settings are detached before the target is tested, because that link does not depend on the
// view: returning first would leave the settings calling a mediator that is no longer in use.
void LevelSettingsWindowMediator::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    _settings->OnChange.Remove(this, &LevelSettingsWindowMediator::OnSettingsChange);
    if (!Target()) return;
    Target()->QuitClickEvent.Remove(this, &LevelSettingsWindowMediator::OnQuit);
    Target()->SoundClickEvent.Remove(this, &LevelSettingsWindowMediator::OnSound);
    Target()->MusicClickEvent.Remove(this, &LevelSettingsWindowMediator::OnMusic);
}

}  // namespace hv::system
