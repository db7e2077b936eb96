/*
 * Makes the view flutter at a steady interval: the mediator counts the timer's second ticks and
 * calls Animate when the count is full. It listens only between Mediate and UnMediate.
 */
#include "system/views/ButterflyInner.hpp"

#include "framework/tasks/ITimer.hpp"
#include "platform/core/Random.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::system {

HV_COMPONENT(ButterflyInnerView);

void ButterflyInnerView::Describe(Fields<ButterflyInnerView>& f) { f("animator", &ButterflyInnerView::_animator); }

void ButterflyInnerView::Animate() {
    // The integer range gives 0 or 1, so both tilts are equally likely.
    Object().SetLocalRotation(Random::Range(0, 2) == 0 ? -12.0f : 12.0f);
    if (_animator) _animator->SetTrigger("Animate");
}

void ButterflyInnerMediator::Mediate() {
    HudMediator::Mediate();
    _timer->ONE_SECOND_TICK.Add(this, &ButterflyInnerMediator::OnSecond);
}

void ButterflyInnerMediator::UnMediate() {
    HudMediator::UnMediate();
    _timer->ONE_SECOND_TICK.Remove(this, &ButterflyInnerMediator::OnSecond);
}

void ButterflyInnerMediator::OnSecond() {
    if (_secondsPassed >= AnimationSecondsDelay) {
        if (Target()) Target()->Animate();
        // The count starts over even when there was no view to animate.
        _secondsPassed = 0;
    } else {
        ++_secondsPassed;
    }
}

}  // namespace hv::system
