#pragma once

#include "ui/widgets/Buttons.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv::ui {

/// The room on the left of a location's HUD. It holds nothing yet.
class HudGeneralLeftView final : public Component {};

/// The room on the right of a location's HUD. It holds nothing yet.
class HudGeneralRightView final : public Component {};

/// The bar below, with the settings button.
class HudGeneralBottomView final : public Component {
public:
    Handle<ButtonBehaviour> SettingsButton;

    static void Describe(Fields<HudGeneralBottomView>& f);
};

/// The frame of a location's HUD: room on the left and the right, and a bar below.
class HudGeneralView final : public Component {
public:
    Handle<HudGeneralLeftView> LeftView;
    Handle<HudGeneralRightView> RightView;
    Handle<HudGeneralBottomView> BottomView;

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
