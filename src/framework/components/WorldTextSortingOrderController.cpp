#include "framework/components/WorldTextSortingOrderController.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/WorldText.hpp"

namespace hv {

HV_COMPONENT(WorldTextSortingOrderController);

void WorldTextSortingOrderController::Describe(Fields<WorldTextSortingOrderController>& f) {
    f("text", &WorldTextSortingOrderController::_text);
    f("sortingLayer", &WorldTextSortingOrderController::_sortingLayer);
    f("order", &WorldTextSortingOrderController::_sortingOrder);
}

void WorldTextSortingOrderController::OnEnable() {
    if (!_text) _text = Object().GetComponent<WorldText>();
    if (!_text) return;
    _text->SetSortingLayer(_sortingLayer);
    _text->SetSortingOrder(_sortingOrder);
}

}  // namespace hv
