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

/// The place is chosen in the template as `subLayer`, a value of T; the subclass says which order each value sorts at.
template <class T, UISubLayer Layer>
    requires std::is_enum_v<T>
class UISubLayerOverride : public UISubLayerOverrideBase {
public:
    T SubLayer() const { return _subLayer; }
    UISubLayer SortingLayerName() const override { return Layer; }

    static void Describe(Fields<UISubLayerOverride>& f) { f("subLayer", &UISubLayerOverride::_subLayer); }

private:
    T _subLayer{};
};

enum class PopupSubLayer { Default = 0, PopupWindowName = 1 };
HV_ENUM(PopupSubLayer, Default, PopupWindowName)

/// The values are not in drawing order; `WindowsSubLayerOverride` gives each its place.
enum class WindowsSubLayer {
    Default = 0,
    Cards = 1,
    Bank = 2,
    Bubbles = 3,
    Smiles = 4,
    MoneyBet = 5,
    ContextQuillonMenu = 6,
    CardEffects = 7,
    BetPanel = 8,
    InfoBubble = 9,
    EmotionsPanel = 10,
};
HV_ENUM(WindowsSubLayer, Default, Cards, Bank, Bubbles, Smiles, MoneyBet, ContextQuillonMenu, CardEffects, BetPanel,
        InfoBubble, EmotionsPanel)

/// Places within the HUD's layer: an info bubble stands above the HUD's other panels.
enum class HudSubLayer { Default = 0, InfoBubble = 1 };
HV_ENUM(HudSubLayer, Default, InfoBubble)

class PopupSubLayerOverride final : public UISubLayerOverride<PopupSubLayer, UISubLayer::UI_POPUP> {
public:
    int SortingOrder() const override;
};

class WindowsSubLayerOverride final : public UISubLayerOverride<WindowsSubLayer, UISubLayer::UI_WINDOWS> {
public:
    int SortingOrder() const override;
};

class HudSubLayerOverride final : public UISubLayerOverride<HudSubLayer, UISubLayer::UI_HUD> {
public:
    int SortingOrder() const override;
};

}  // namespace hv::ui
