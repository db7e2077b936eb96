/*
 * Shows the Hill Climb lives panel: an icon with the number of lives, and a line that holds either
 * the full-lives text or the time to the next life. The mediator requests the icon's prefab when
 * it starts, and the view has no icon or count text until that prefab arrives. From then on,
 * signals from the lives manager and the localization manager lead to one refresh that reads the
 * current state again. A click plays a sound and opens the window for more lives.
 */
#include "map/hud/HillClimbLivesPanel.hpp"

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/Template.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/widgets/ColorConstants.hpp"

namespace hv::map {

HV_COMPONENT(HillClimbLivesPanelView);

void HillClimbLivesPanelView::Describe(Fields<HillClimbLivesPanelView>& f) {
    f("button", &HillClimbLivesPanelView::_button).Required();
    f("livesIconRoot", &HillClimbLivesPanelView::_livesIconRoot).Required();
    f("timerText", &HillClimbLivesPanelView::_timerText).Required();
}

// The count text and the image are looked up again on each call because they belong to the icon
// just replaced. Inactive children are searched too, so a prefab may keep either one switched off.
void HillClimbLivesPanelView::SetLivesIcon(const Template& icon) {
    if (_livesIconGO) _livesIconGO->Destroy();
    SceneObject& object = icon.Instantiate(&*_livesIconRoot);
    _livesIconGO = &object;
    _livesCountText = object.GetComponentInChildren<Text>(Inactive::Include);
    _livesIconImage = object.GetComponentInChildren<shell::ImageOverride>(Inactive::Include);
}

void HillClimbLivesPanelView::SetLivesIcon(shell::AsyncSpritePtr sprite) {
    // Without a theme's picture the icon keeps its own.
    if (_livesIconImage && sprite) _livesIconImage->SetAsyncSprite(std::move(sprite));
}

// Zero or less is written in red and anything above in white: 3 gives a white "3", 0 a red "0". A
// count that comes before the icon is dropped here, so the caller has to set it again once the
// icon exists.
void HillClimbLivesPanelView::SetLivesCountText(int count) {
    if (!_livesCountText) return;
    _livesCountText->SetText(std::to_string(count));
    _livesCountText->color = count > 0 ? ui::ColorConstants::kWhiteText : ui::ColorConstants::kRedText;
}

void HillClimbLivesPanelMediator::Mediate() {
    HudMediator::Mediate();
    Target()->_clickedSignal.Add(this, &HillClimbLivesPanelMediator::OnClick);
    _localization->OnChange.Add(this, &HillClimbLivesPanelMediator::UpdateView);
    _livesManager->OnChange.Add(this, &HillClimbLivesPanelMediator::UpdateView);
    _livesManager->OnTimerChange.Add(this, &HillClimbLivesPanelMediator::UpdateView);
    // The skin manager turns the default prefab name into the one to load.
    _loadPrefabHelpManager->LoadPrefab(_skinManager->GetValidSkin(LivesIconPrefab),
                                       {this, &HillClimbLivesPanelMediator::OnIconLoaded},
                                       shell::PrefabPriority::Normal);
}

void HillClimbLivesPanelMediator::UnMediate() {
    HudMediator::UnMediate();
    if (const Handle<HillClimbLivesPanelView> view = Target()) view->_clickedSignal.RemoveAll(this);
    _localization->OnChange.RemoveAll(this);
    _livesManager->OnChange.RemoveAll(this);
    _livesManager->OnTimerChange.RemoveAll(this);
}

void HillClimbLivesPanelMediator::OnIconLoaded(shell::PrefabResult& result) {
    const Handle<HillClimbLivesPanelView> view = Target();
    if (!view) return;
    const Template icon = result.Asset<Template>();
    if (!icon) {
        Console::Error("The Hill Climb's lives icon cannot be loaded: {}", result.Error());
        return;
    }
    // The order matters: the template creates the image that the sprite goes on and the text that
    // the count goes in, so the sprite and the refresh have to follow it.
    view->SetLivesIcon(icon);
    view->SetLivesIcon(_skinManager->LiveIcon());
    UpdateView();
}

// Serves as the handler of three signals, none of which hands it a value, so it reads everything
// from the managers. It may run before the icon is there; the timer line is then still written.
void HillClimbLivesPanelMediator::UpdateView() {
    const Handle<HillClimbLivesPanelView> view = Target();
    if (!view) return;
    view->SetLivesCountText(_livesManager->LivesCount());
    view->SetTimerText(_livesManager->IsFullLives()
                           ? _localization->Localize("TXT_LIVES_FULL", game::LocalesCategory::UI)
                           : TimeFormatter::ToTimeString(_livesManager->ReceiveNewLifeTimeLeft()));
}

void HillClimbLivesPanelMediator::OnClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    _windowsManager->Open(ui::WindowId::MORE_HILL_CLIMB_LIVES);
}

}  // namespace hv::map
