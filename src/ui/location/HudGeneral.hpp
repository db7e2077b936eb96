#pragma once

#include "ui/hud/BaseHudMediator.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::ui {

/// The frame of a location's HUD: room on the left and the right, and the settings button below.
class HudGeneralView final : public Component {
public:
    Handle<SceneObject> LeftView;
    Handle<SceneObject> RightView;
    Handle<SceneObject> BottomView;
    Handle<ButtonBehaviour> SettingsButton;

    static void Describe(Fields<HudGeneralView>& f);
};

class HudGeneralMediator final : public HudMediator<HudGeneralView> {
public:
    void Show() override;
    void Hide() override;

private:
    void OnSettingsClick();
};

}  // namespace hv::ui
