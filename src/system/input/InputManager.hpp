#pragma once

#include <vector>

#include "framework/context/Manager.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class ITimer;
}
namespace hv::shell {
class IUILayers;
}

namespace hv::system {

class InputManager;

/// One of the input manager's events. Its check runs on the timer only while the event has handlers.
class InputEvent {
public:
    InputEvent(InputManager& owner, void (InputManager::*check)()) : _owner(owner), _check(check) {}

    void Add(Callback handler);
    void Remove(const Callback& handler);
    void Invoke() { _holder.Invoke(); }

private:
    InputManager& _owner;
    void (InputManager::*_check)();
    OneListener<> _holder;
    int _count = 0;
};

/// Turns presses of one finger into events, and can make the whole interface stop catching taps.
class InputManager final : public Manager {
public:
    /// A press began; the UI under it is kept for IsTouchedByView.
    InputEvent ON_INPUT_TOUCH_BY_VIEW{*this, &InputManager::CheckTouchByView};
    InputEvent ON_INPUT_TOUCH{*this, &InputManager::CheckTouch};
    /// Every tick while the finger is held.
    InputEvent ON_INPUT_PRESS{*this, &InputManager::CheckPress};
    InputEvent ON_INPUT_UP{*this, &InputManager::CheckUp};

    void SetIsActive(bool isActive) { _isActive = isActive; }
    /// Whether what the last press began on, or one of its ancestors, carries a T.
    template <class T>
    bool IsTouchedByView() const {
        for (const Handle<SceneObject>& hit : _raycastResults) {
            for (SceneObject* object = hit.Get(); object; object = object->Parent()) {
                if (object->GetComponent<T>()) return true;
            }
        }
        return false;
    }
    void Block() { SetRootBlocks(false); }
    void Unblock() { SetRootBlocks(true); }

    void Dispose() override;

private:
    friend class InputEvent;

    void Subscribe(void (InputManager::*check)(), bool isOn);
    bool IsSingle() const;
    void CheckTouchByView();
    void CheckTouch();
    void CheckPress();
    void CheckUp();
    void SetRootBlocks(bool blocks);

    Inject<ITimer> _timer{this};
    Inject<shell::IUILayers> _uiLayers{this};
    bool _isActive = true;
    std::vector<Handle<SceneObject>> _raycastResults;
};

}  // namespace hv::system
