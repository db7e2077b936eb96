#pragma once

#include "framework/components/BehaviourComponent.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::ui {

/// The sorting layers of the UI, by their names.
enum class UISubLayer { UI_ROOT, UI_TOOLTIP, UI_HUD, UI_WINDOWS, UI_OVERLAYS, UI_POPUP, UI_GUI_MENU, UI_NOTIFICATION };
HV_ENUM(UISubLayer, UI_ROOT, UI_TOOLTIP, UI_HUD, UI_WINDOWS, UI_OVERLAYS, UI_POPUP, UI_GUI_MENU, UI_NOTIFICATION)

/// Gives the canvas of its object a place of its own in the drawing order, once.
class UISubLayerOverrideBase : public BehaviourComponent {
public:
    virtual UISubLayer SortingLayerName() const = 0;
    virtual int SortingOrder() const = 0;

    void Awake() override;
};

/// The place is chosen in the template as `subLayer`, a value of T. Each value is its own sorting order.
template <class T, UISubLayer Layer>
    requires std::is_enum_v<T>
class UISubLayerOverride : public UISubLayerOverrideBase {
public:
    T SubLayer() const { return _subLayer; }
    UISubLayer SortingLayerName() const override { return Layer; }
    int SortingOrder() const override { return static_cast<int>(_subLayer); }

    static void Describe(Fields<UISubLayerOverride>& f) { f("subLayer", &UISubLayerOverride::_subLayer); }

private:
    T _subLayer{};
};

enum class PopupSubLayer { Default = 0, PopupWindowName = 10 };
HV_ENUM(PopupSubLayer, Default, PopupWindowName)

enum class WindowsSubLayer {
    Default = 0,
    EmotionsPanel = 5,
    Cards = 10,
    CardEffects = 20,
    Bank = 30,
    Bubbles = 40,
    Smiles = 50,
    BetPanel = 60,
    MoneyBet = 70,
    ContextQuillonMenu = 80,
    InfoBubble = 90,
};
HV_ENUM(WindowsSubLayer, Default, EmotionsPanel, Cards, CardEffects, Bank, Bubbles, Smiles, BetPanel, MoneyBet,
        ContextQuillonMenu, InfoBubble)

class PopupSubLayerOverride final : public UISubLayerOverride<PopupSubLayer, UISubLayer::UI_POPUP> {};
class WindowsSubLayerOverride final : public UISubLayerOverride<WindowsSubLayer, UISubLayer::UI_WINDOWS> {};

}  // namespace hv::ui
