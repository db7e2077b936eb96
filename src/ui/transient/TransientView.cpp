/*
 * Turns a request to show or hide into an animator trigger, or switches the whole object when it
 * has no animator.
 */
#include "ui/transient/TransientView.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::ui {

HV_COMPONENT(TransientView);

void TransientView::SetShown(bool isShown) {
    if (Animator* animator = Object().GetComponent<Animator>())
        return animator->SetTrigger(isShown ? ShowTrigger : HideTrigger);
    Object().SetActive(isShown);
}

}  // namespace hv::ui
