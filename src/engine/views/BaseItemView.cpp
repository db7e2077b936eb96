/*
 * Drives the sprites and the animator of one board item, and can put them back as they were for
 * the next user. Awake finds the parts and records their first look, on which RestoreLook later
 * depends. Orders, layers and fading treat the main sprite and the other sprites separately.
 * Requests for an animation go through PlayFrom, which keeps the state's name and the flag that
 * tells whether it is playing.
 */
#include "engine/views/BaseItemView.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/model/LogChannel.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "framework/log/Log.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {

HV_COMPONENT(BaseItemView);

void BaseItemView::SetLayer(std::string_view layer) {
    _spriteRenderer->SetSortingLayer(layer);
    SetRenderersLayer(layer);
}

void BaseItemView::SetOrder(int order) {
    // Must come before the main sprite's order changes, as Order() reads it. Going from -20 to
    // SetOrder(-3), the others shift by 20 - 30 = -10 and the main sprite gets -30, so the offsets
    // stay.
    SetRenderersOrder(std::abs(Order()) - std::abs(order) * DeltaOrderInLayer);
    _spriteRenderer->SetSortingOrder(order * DeltaOrderInLayer);
}

void BaseItemView::SetMultiplyOrder(int order) {
    SetRenderersOrder(order < 1 ? std::abs(Order()) - std::abs(order) : std::abs(Order() - order));
    _spriteRenderer->SetSortingOrder(order);
}

void BaseItemView::SetAnimation(std::string_view name) { PlayFrom(name, GetNormalizedTime(name)); }

void BaseItemView::PlayRandomAnimationFrame(std::string_view name) { PlayFrom(name, Random::Range(0.f, 2.f)); }

void BaseItemView::ResetAnimation() { _animator->StopPlayback(); }

float BaseItemView::AnimationLength() const { return _isStateMissing ? 0 : _animator->CurrentStateLength(); }

float BaseItemView::AnimationSpeed() const { return _animator->speed; }

void BaseItemView::SetSpeed(float speed) { _animator->speed = speed; }

void BaseItemView::SetShareWithinBoard(float share) {
    // A view that is wholly inside and was not being faded needs no work.
    if (share >= 1 && _unfaded.empty()) return;
    if (_unfaded.empty()) {
        _unfaded.push_back({_spriteRenderer, _spriteRenderer->Alpha()});
        ForEachPart(_childRenderers,
                    [&](SpriteRenderer& renderer) { _unfaded.push_back({&renderer, renderer.Alpha()}); });
    }
    // Each share applies to the saved alpha, not to the last result: a sprite at 0.8 gets 0.4 for
    // a share of 0.5, then 0.2 for 0.25, and 0.8 again at 1.
    for (const auto& [renderer, alpha] : _unfaded) {
        if (renderer) renderer->SetAlpha(alpha * std::clamp(share, 0.f, 1.f));
    }
    if (share >= 1) _unfaded.clear();
}

void BaseItemView::Cleanup() {
    tween.KillAll();
    // KillAll also drops the delayed call that would have cleared this flag.
    _isAnimationPlay = false;
    ResetAnimation();
    SetAnimation(ItemAnimationsConstants::IDLE);
}

void BaseItemView::RestoreLook() {
    // Comes before the colour is restored; done later, it would write the alpha saved at the start
    // of the fade over that of _firstColor.
    SetShareWithinBoard(1);
    tween.KillAll();
    _isAnimationPlay = false;
    _animator->Rebind();
    SetSpeed(_firstSpeed);
    RestoreOrders();
    _spriteRenderer->sprite = _firstSprite;
    _spriteRenderer->color = _firstColor;
    SetActiveView(true);
}

void BaseItemView::Awake() {
    FindMainParts();
    CacheChildRenderers();
    InitOrder();
    // Recorded after InitOrder, so RestoreOrders returns to the default layer and, for the main
    // sprite, to order 0. Inactive children are included, since they may be shown later.
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>(Inactive::Include))
        _firstPlaces.push_back({renderer, renderer->Place()});
    _firstSprite = GetSprite();
    _firstColor = GetColor();
    _firstSpeed = AnimationSpeed();
}

void BaseItemView::Describe(Fields<BaseItemView>& f) {
    f("mainSprite", &BaseItemView::_spriteRenderer);
    f("animator", &BaseItemView::_animator);
    f("particleAnimator", &BaseItemView::_particleAnimatorComponent);
    f("animationObj", &BaseItemView::_animationObj);
}

bool BaseItemView::IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

void BaseItemView::RestoreOrders() {
    for (const auto& [renderer, place] : _firstPlaces) {
        if (!renderer) continue;
        renderer->SetSortingLayer(place.layer);
        renderer->SetSortingOrder(place.order);
    }
}

void BaseItemView::FindMainParts() {
    // Parts that are already set are kept. A missing sprite renderer or animator is added, because
    // the other methods use both without a check; the particle animator may stay null.
    if (!_spriteRenderer) _spriteRenderer = Object().GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (!_spriteRenderer) {
        Log::Warning(Channel::Prefab, "Cannot find sprite renderer component inside itemView");
        _spriteRenderer = Object().AddComponent<SpriteRenderer>();
    }
    if (!_animator) _animator = Object().GetComponentInChildren<Animator>(Inactive::Include);
    if (!_animator) {
        Log::Warning(Channel::Prefab, "Cannot find animator component on top of itemView");
        _animator = Object().AddComponent<Animator>();
    }
    if (!_particleAnimatorComponent)
        _particleAnimatorComponent = Object().GetComponentInChildren<ParticleAnimatorComponent>(Inactive::Include);
}

void BaseItemView::CacheChildRenderers() {
    FindParts(_childRenderers, Object());
    // Left in the list, the main sprite would be shifted and faded along with the others as well
    // as by itself.
    std::erase(_childRenderers, _spriteRenderer);
}

void BaseItemView::InitOrder() {
    SetLayer(LayerConstants::Default);
    _spriteRenderer->SetSortingOrder(0);
}

void BaseItemView::PlayFrom(std::string_view name, float normalizedTime) {
    // The name is kept even when the view is inactive and nothing plays, so Animation() gives the
    // last request.
    _animation = name;
    _isAnimationPlay = false;
    if (name.empty() || !Object().ActiveInHierarchy()) return ResetAnimation();

    // A state that the template lacks is still passed on, for the animator's warning, unless it has none at all.
    try {
        _isStateMissing = !_animator->HasState(_animation);
        if (!_isStateMissing) _animator->Rebind();
        if (_animator->Clips().empty() || !_animator->Play(_animation, normalizedTime)) return;

        _isAnimationPlay = true;
        // The length is read only after Play has succeeded, so that it belongs to the new state.
        tween.DelayedCall(AnimationLength(), {this, [this] { _isAnimationPlay = false; }});
        _animator->Advance(0);
    } catch (const std::exception& error) {
        // The last frame stays on screen; a clip that cannot play is no reason to stop the board.
        Log::Error(Channel::Error, fmt::format("animation {} {}", _animation, error.what()));
    }
}

}  // namespace hv::engine
