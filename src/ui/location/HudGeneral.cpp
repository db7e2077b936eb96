/*
 * Binds the parts of the HUD frame to their named fields and connects the settings button to the
 * mediator between Show and Hide. A click only writes a warning to the console.
 */
#include "ui/location/HudGeneral.hpp"

#include "platform/core/Console.hpp"
#include "platform/scene/Template.hpp"

namespace hv::ui {

HV_COMPONENT(HudGeneralLeftView);
HV_COMPONENT(HudGeneralRightView);
HV_COMPONENT(HudGeneralBottomView);
HV_COMPONENT(HudGeneralView);

void HudGeneralBottomView::Describe(Fields<HudGeneralBottomView>& f) {
    f("settingsButton", &HudGeneralBottomView::SettingsButton).Required();
}

void HudGeneralView::Describe(Fields<HudGeneralView>& f) {
    // The mediator follows BottomView and its button without null checks, so both have to be
    // bound.
    f("leftView", &HudGeneralView::LeftView).Required();
    f("rightView", &HudGeneralView::RightView).Required();
    f("bottomView", &HudGeneralView::BottomView).Required();
}

void HudGeneralMediator::Show() {
    HudMediator::Show();
    Target()->BottomView->SettingsButton->onClick.Add(this, &HudGeneralMediator::OnSettingsClick);
}

void HudGeneralMediator::Hide() {
    HudMediator::Hide();
    // The view may already be gone when the HUD hides, and its button with it.
    if (Target()) Target()->BottomView->SettingsButton->onClick.Remove(this, &HudGeneralMediator::OnSettingsClick);
}

void HudGeneralMediator::OnSettingsClick() { Console::Warning("SETTINGSCLICK"); }

}  // namespace hv::ui
