#include "ui/location/HudGeneral.hpp"

#include "platform/core/Console.hpp"
#include "platform/scene/Template.hpp"

namespace hv::ui {

HV_COMPONENT(HudGeneralView);

void HudGeneralView::Describe(Fields<HudGeneralView>& f) {
    f("leftView", &HudGeneralView::LeftView);
    f("rightView", &HudGeneralView::RightView);
    f("bottomView", &HudGeneralView::BottomView);
    f("settingsButton", &HudGeneralView::SettingsButton).Required();
}

void HudGeneralMediator::Show() {
    HudMediator::Show();
    Target()->SettingsButton->onClick.Add(this, &HudGeneralMediator::OnSettingsClick);
}

void HudGeneralMediator::Hide() {
    HudMediator::Hide();
    if (Target()) Target()->SettingsButton->onClick.Remove(this, &HudGeneralMediator::OnSettingsClick);
}

void HudGeneralMediator::OnSettingsClick() { Console::Warning("SETTINGSCLICK"); }

}  // namespace hv::ui
