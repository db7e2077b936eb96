#pragma once

#include <string>

#include "contracts/level/ICharacterManager.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv

namespace hv::system {

/// Writes the label of a kit button; nothing without one.
void SetButtonLabel(const Handle<Button>& button, std::string text);
void SetText(const Handle<Text>& text, std::string value);
void SetActive(const Handle<SceneObject>& object, bool isActive);

/// The developer log's line on the support button, which opens again 2 seconds after a tap.
void LogSupport(bool isEnabled);

/// Puts the mascot into a window, or else shows the container's own figure "Fox".
void SpawnMascot(Inject<level::ICharacterManager>& mascot, SceneObject* container, Vec3 position, float scale,
                 level::CharacterAnimationType animation);
void DespawnMascot(Inject<level::ICharacterManager>& mascot);

}  // namespace hv::system
