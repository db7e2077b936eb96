/*
 * Places a canvas in the UI's drawing order from the sub-layer chosen in its template. When the
 * object wakes, the shared base asks the subclass for a layer and an order and writes both to the
 * canvas beside it. Nothing here writes them again, so a sub-layer read after that moment would
 * not move the canvas.
 */
#include "ui/widgets/UISubLayerOverride.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"

namespace hv::ui {

HV_COMPONENT(PopupSubLayerOverride);
HV_COMPONENT(WindowsSubLayerOverride);
HV_COMPONENT(HudSubLayerOverride);

int PopupSubLayerOverride::SortingOrder() const {
    switch (SubLayer()) {
        case PopupSubLayer::Default: return 0;
        case PopupSubLayer::PopupWindowName: return 10;
    }
    // Reached by a value that is no enumerator; it sorts like Default.
    return 0;
}

// These orders, not the enum's values, decide what is on top: EmotionsPanel has value 10 but sorts
// at 5, beneath Cards, which has value 1 and sorts at 10.
int WindowsSubLayerOverride::SortingOrder() const {
    switch (SubLayer()) {
        case WindowsSubLayer::Default: return 0;
        case WindowsSubLayer::EmotionsPanel: return 5;
        case WindowsSubLayer::Cards: return 10;
        case WindowsSubLayer::CardEffects: return 20;
        case WindowsSubLayer::Bank: return 30;
        case WindowsSubLayer::Bubbles: return 40;
        case WindowsSubLayer::Smiles: return 50;
        case WindowsSubLayer::BetPanel: return 60;
        case WindowsSubLayer::MoneyBet: return 70;
        case WindowsSubLayer::ContextQuillonMenu: return 80;
        case WindowsSubLayer::InfoBubble: return 90;
    }
    return 0;
}

int HudSubLayerOverride::SortingOrder() const {
    switch (SubLayer()) {
        case HudSubLayer::Default: return 0;
        case HudSubLayer::InfoBubble: return 10;
    }
    return 0;
}

void UISubLayerOverrideBase::Awake() {
    Canvas& canvas = Object().RequireComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    // The layer is passed by its enumerator's name, so renaming an enumerator changes the layer
    // that is asked for.
    canvas.SetSortingLayer(EnumName(SortingLayerName()));
    canvas.SetSortingOrder(SortingOrder());
}

}  // namespace hv::ui
