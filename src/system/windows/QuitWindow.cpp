#include "system/windows/QuitWindow.hpp"

#include "contracts/level/IZirur2Bridge.hpp"
#include "platform/core/Application.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(QuitWindowView);
HV_WINDOW(QuitWindowMediator);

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

void QuitWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    QuitWindowView& view = *Target();
    view.PlayClickedSignal.Add(this, &QuitWindowMediator::OnPlayClick);
    view.QuitClickedSignal.Add(this, &QuitWindowMediator::OnQuitClick);
    // Small enough to stand under the title plate.
    PlaceMascot({view.GetCharacterContainer(), {0, -380, 0}, 0.8f, level::CharacterAnimationType::Idle});
}

void QuitWindowMediator::UpdateLocales() {
    QuitWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_QUIT"));
    view.SetQuitText(Localize("BTN_QUIT"));
    view.SetPlayText(Localize("BTN_PLAYON"));
    view.SetBodyText(Localize("TXT_LEVEL_QUIT"));
}

void QuitWindowMediator::OnQuitClick() {
    // The game is sent to the background and goes on there, as a phone does with a game it leaves: on the desktop
    // its window is minimised, and the pause that this brings writes the saves. A run without a window, the test
    // driver's, only records it and plays on.
    CloseByIconClick();
    CallLog::Record(CallKind::Device, "Quit");
    Application::SendToBackground();
}

void QuitWindowMediator::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    if (!Target()) return;
    Target()->PlayClickedSignal.Remove(this, &QuitWindowMediator::OnPlayClick);
    Target()->QuitClickedSignal.Remove(this, &QuitWindowMediator::OnQuitClick);
}

void QuitWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    if (_zirur2Bridge) _zirur2Bridge->SetIsZirur2Block(false);
}

}  // namespace hv::system
