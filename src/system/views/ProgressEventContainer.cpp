/*
 * Fills a row with pooled items and plays a named animator state on them, either all at once or
 * one after another. The staggered way only records the state and resets the walk; Update then
 * carries it out over the following frames. Items stay in the list until the component is
 * disabled, which returns them to the pool and ends a walk under way.
 */
#include "system/views/ProgressEventContainer.hpp"

#include <fmt/format.h>

#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::system {

HV_COMPONENT(ProgressEventContainerComponent);

void ProgressEventContainerComponent::Describe(Fields<ProgressEventContainerComponent>& f) {
    f("eventProgressText", &ProgressEventContainerComponent::_eventProgressText);
    f("eventScrollContainer", &ProgressEventContainerComponent::_eventScrollContainer);
    f("pool", &ProgressEventContainerComponent::_pool).Required();
    f("finishAnimationProgress", &ProgressEventContainerComponent::_finishAnimationProgress);
}

void ProgressEventContainerComponent::SetEventProgressText(std::string text) {
    if (_eventProgressText) _eventProgressText->SetText(std::move(text));
}

void ProgressEventContainerComponent::AddProgressEventItem(const ProgressEventItemData& data) {
    auto* item = _pool->Get<RectTransform>();
    // If the pool yields nothing, the item is left out.
    if (!item) return;
    SceneObject& object = item->Object();
    if (auto* icon = object.GetComponentInChildren<shell::ImageOverride>()) icon->SetAsyncSprite(data.Icon);
    if (auto* count = object.GetComponentInChildren<Text>()) {
        // Set both ways because a pooled object may have been hidden by its last use. A count of 0
        // or less shows no label.
        count->Object().SetActive(data.Count > 0);
        if (data.Count > 0) count->SetText(fmt::format("x{}", data.Count));
    }
    // The staggered walk follows the order in which items were added.
    _eventItemViews.emplace_back(object);
}

void ProgressEventContainerComponent::Play(SceneObject& item, const std::string& state) {
    // An item without an animator, or without this state, is passed over silently.
    if (auto* animator = item.GetComponent<Animator>(); animator && animator->HasState(state)) animator->Play(state);
}

void ProgressEventContainerComponent::EventProgressAnimation(std::string value, bool withDelay) {
    if (!withDelay) {
        for (const Handle<SceneObject>& item : _eventItemViews) {
            if (item) Play(*item, value);
        }
        return;
    }
    _state = std::move(value);
    _next = 0;
    // Zero starts the walk on the next Update; a negative value at the start of a frame means that
    // none is running.
    _wait = 0;
}

void ProgressEventContainerComponent::Update() {
    if (_wait < 0) return;
    _wait -= Time::DeltaTime();
    while (_wait <= 0 && _next < _eventItemViews.size()) {
        const Handle<SceneObject>& item = _eventItemViews[_next];
        // By chance an item waits a moment before it plays.
        if (_wait < 0 || Random::Range(0, 2) == 1) {
            if (item) Play(*item, _state);
            ++_next;
            // Zero keeps the loop going within this frame and makes the next item draw its own
            // chance.
            _wait = 0;
        } else {
            // The same item is tried again when this has run out, as the index has not moved.
            _wait = Delay;
            return;
        }
    }
    // Also ends the walk at once when there are no items.
    if (_next >= _eventItemViews.size()) _wait = -1;
}

float ProgressEventContainerComponent::EventProgressAnimationLength() const {
    // No finish state named, no animator, or a state that the animator lacks all give 0, so a
    // caller waiting for this length does not wait.
    if (_finishAnimationProgress.empty()) return 0;
    const Animator* animator = Object().GetComponent<Animator>();
    return animator && animator->HasState(_finishAnimationProgress) ? animator->CurrentStateLength() : 0;
}

void ProgressEventContainerComponent::OnDisable() {
    _pool->ReleaseAllInstances();
    // The released objects belong to the pool again, so their handles must not be played from here
    // any more.
    _eventItemViews.clear();
    _wait = -1;
}

}  // namespace hv::system
