/*
 * Pairs a view that tilts and triggers its animator with a mediator that decides when.
 */
#pragma once

#include "platform/animation/Animator.hpp"
#include "platform/scene/Component.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class ITimer;
}

namespace hv::system {

/// The butterfly inside a level goal, which flutters every sixth second.
class ButterflyInnerView final : public Component {
public:
    void Animate();
    static void Describe(Fields<ButterflyInnerView>& f);

private:
    Handle<Animator> _animator;
};

class ButterflyInnerMediator final : public ui::HudMediator<ButterflyInnerView> {
public:
    // The ticks counted before the one that animates, so the period is one longer than this value.
    static constexpr int AnimationSecondsDelay = 5;

    void Mediate() override;
    void UnMediate() override;

private:
    void OnSecond();

    Inject<ITimer> _timer{this};
    // Mediate does not reset this, so an instance mediated again goes on from the old count.
    int _secondsPassed = 0;
};

}  // namespace hv::system
