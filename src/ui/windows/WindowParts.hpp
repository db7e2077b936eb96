#pragma once

#include <string>
#include <vector>

#include "contracts/level/ICharacterManager.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv

namespace hv::ui {

/// What the views of windows do with the parts of their templates. Each does nothing where the template has no such
/// part.
void SetText(const Handle<Text>& text, std::string value);
/// Text i into label i.
void SetTexts(const std::vector<Handle<Text>>& labels, const std::vector<std::string>& texts);
/// What the label shows; nothing without one.
std::string TextOf(const Handle<Text>& text);
/// Writes the label of a kit button.
void SetButtonLabel(const Handle<Button>& button, std::string text);
void SetActive(const Handle<SceneObject>& object, bool isActive);

/// Puts the mascot into a window, or else shows the container's own figure "Fox".
void SpawnMascot(Inject<level::ICharacterManager>& mascot, SceneObject* container, Vec3 position, float scale,
                 level::CharacterAnimationType animation);
void DespawnMascot(Inject<level::ICharacterManager>& mascot);

}  // namespace hv::ui
