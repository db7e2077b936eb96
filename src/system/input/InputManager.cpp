/*
 * Turns the polled mouse and touch state into events, once a timer tick. An InputEvent puts its
 * check on the tick with its first handler and takes it off with the last, so input that nobody
 * listens to is not polled.
 */
#include "system/input/InputManager.hpp"

#include "framework/tasks/ITimer.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "shell/layers/UILayers.hpp"

namespace hv::system {

void InputEvent::Add(Callback handler) {
    // A handler already held is not counted again, because Remove lowers the count once for it:
    // adding A, A and B makes 2.
    if (_holder.Contains(handler)) return _holder.Add(std::move(handler));
    _holder.Add(std::move(handler));
    if (++_count == 1) _owner.Subscribe(_check, true);
}

void InputEvent::Remove(const Callback& handler) {
    // Removing an unknown handler must not lower the count, or the check would stop while others
    // still listen.
    if (!_holder.Contains(handler)) return;
    _holder.Remove(handler);
    if (--_count == 0) _owner.Subscribe(_check, false);
}

void InputManager::Subscribe(void (InputManager::*check)(), bool isOn) {
    if (isOn) {
        _timer->TICK.Add(this, check);
    } else {
        _timer->TICK.Remove(this, check);
    }
}

void InputManager::Dispose() {
    if (_timer) _timer->TICK.RemoveAll(this);
}

// No touches count as single too, so a mouse works; a second finger silences all the events.
bool InputManager::IsSingle() const { return _isActive && Input::TouchCount() <= 1; }

void InputManager::CheckTouchByView() {
    if (!Input::GetMouseButtonDown() || !IsSingle()) return;
    // The hits are renewed before the event, so handlers find those of this touch.
    _raycastResults.clear();
    for (SceneObject* hit : EventSystem::RaycastAll(Input::MousePosition())) _raycastResults.emplace_back(hit);
    ON_INPUT_TOUCH_BY_VIEW.Invoke();
}

void InputManager::CheckTouch() {
    if (Input::GetMouseButtonDown() && IsSingle()) ON_INPUT_TOUCH.Invoke();
}

void InputManager::CheckPress() {
    if (Input::GetMouseButton() && IsSingle()) ON_INPUT_PRESS.Invoke();
}

void InputManager::CheckUp() {
    if (Input::GetMouseButtonUp() && IsSingle()) ON_INPUT_UP.Invoke();
}

void InputManager::SetRootBlocks(bool blocks) {
    shell::UICanvasLayer& root = _uiLayers->GetLayer(shell::UILayer::ROOT);
    // A canvas group is preferred where the root has one; otherwise the layer's own raycaster is
    // switched.
    if (auto* group = root.Get<CanvasGroup>()) {
        group->blocksRaycasts = blocks;
    } else {
        root.SetEnabledGraphicRaycaster(blocks);
    }
}

}  // namespace hv::system
