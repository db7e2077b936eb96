#include "backoffice/overlay/ui/InputManager.hpp"

#include "backoffice/account/CorvellaIdComponent.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::backoffice {

InputManager& InputManager::Instance() {
    return CorvellaIdVantorComponent::Instance().Object().GetOrAddComponent<InputManager>();
}

bool InputManager::HasInstance() { return Scene::FindComponent<InputManager>(Inactive::Include) != nullptr; }

void InputManager::Update() {
    // The keyboard that a focused field calls up, or the device's own prompt with its input line.
    const auto prompts = DeviceServices::Current().prompts;
    const bool visible = Keyboard::IsOnScreen() || (prompts && prompts->IsKeyboardVisible());
    if (visible == IsKeyboardVisible) return;
    IsKeyboardVisible = visible;
    KeyboardVisibilityChangedEvent.Invoke();
}

HV_COMPONENT(InputManager);

}  // namespace hv::backoffice
