/*
 * Switches a HUD piece's object on and off as HUD_VISIBLE says, from Mediate until UnMediate.
 */
#include "ui/windows/BaseHudMediator.hpp"

#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::ui {

void BaseHudMediator::Mediate() { _blurManager->HUD_VISIBLE.Add(this, &BaseHudMediator::OnWindowsManagerChange); }

void BaseHudMediator::UnMediate() { _blurManager->HUD_VISIBLE.Remove(this, &BaseHudMediator::OnWindowsManagerChange); }

void BaseHudMediator::OnWindowsManagerChange(bool value) {
    if (!StatePrefabTargetProvider || !StatePrefabTargetProvider->IsContainsState()) return;
    TargetComponent()->Object().SetActive(value);
    // The object is set even when the value repeats, but Show and Hide run only on a change. As
    // IsVisible starts false, a first false does not call Hide.
    if (value == IsVisible) return;
    if (value) {
        Show();
    } else {
        Hide();
    }
    IsVisible = value;
}

}  // namespace hv::ui
