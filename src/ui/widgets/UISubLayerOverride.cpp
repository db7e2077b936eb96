#include "ui/widgets/UISubLayerOverride.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"

namespace hv::ui {

HV_COMPONENT(PopupSubLayerOverride);
HV_COMPONENT(WindowsSubLayerOverride);

void UISubLayerOverrideBase::Awake() {
    Canvas& canvas = Object().RequireComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(EnumName(SortingLayerName()));
    canvas.SetSortingOrder(SortingOrder());
}

}  // namespace hv::ui
