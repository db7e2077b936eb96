/*
 * Fills and switches the parts of a window, passing over empty handles, so that one view can serve
 * templates that leave parts out.
 */
#include "ui/windows/WindowParts.hpp"

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::ui {

void SetText(const Handle<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetTexts(const std::vector<Handle<Text>>& labels, const std::vector<std::string>& texts) {
    // Stops at the shorter list: with three labels and two texts, the third label keeps what it
    // shows.
    for (size_t index = 0; index < labels.size() && index < texts.size(); ++index) SetText(labels[index], texts[index]);
}

std::string TextOf(const Handle<Text>& text) { return text ? text->GetText() : std::string(); }

void SetButtonLabel(const Handle<Button>& button, std::string text) {
    if (!button) return;
    // A button without a Text among its children is left as it is.
    if (Text* label = button->Object().GetComponentInChildren<Text>()) label->SetText(std::move(text));
}

void SetActive(const Handle<SceneObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void SpawnMascot(Inject<level::ICharacterManager>& mascot, SceneObject* container, Vec3 position, float scale,
                 level::CharacterAnimationType animation) {
    // Without a container neither mascot nor figure is touched, and a mascot spawned elsewhere
    // stays.
    if (!container) return;
    // Without the game's mascot, the window shows the figure that its template keeps for that case.
    if (SceneObject* figure = container->Find("Fox")) figure->SetActive(!mascot);
    if (!mascot) return;
    mascot->Spawn(position, container, scale);
    mascot->PlayAnimation(animation);
}

void DespawnMascot(Inject<level::ICharacterManager>& mascot) {
    if (mascot) mascot->Despawn();
}

}  // namespace hv::ui
