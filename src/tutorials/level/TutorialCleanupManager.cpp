/*
 * Keeps a list of what a lesson changes on screen and puts it back when asked. Callers register
 * each thing with the state to return to, and CleanUp then destroys objects and components, kills
 * tweens, runs undo callbacks and restores grey flags and button states. The CleanupItem overloads
 * restore one board cell or one button ahead of that.
 */
#include "tutorials/level/TutorialCleanupManager.hpp"

#include <algorithm>

#include "engine/host/Zirur2Events.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/widgets/controls/Button.hpp"

namespace hv::tutorials {
namespace {

template <class T>
auto FindIn(std::vector<std::pair<Handle<T>, bool>>& list, const T& item) {
    return std::ranges::find_if(list, [&](const auto& entry) { return entry.first.Get() == &item; });
}

}  // namespace

// The first state registered wins: a button added with true and again with false goes back to
// true, so a later step can't overwrite the original.
void TutorialCleanupManager::AddForCleanup(Button& item, bool active) {
    if (FindIn(_buttons, item) == _buttons.end()) _buttons.emplace_back(item, active);
}

void TutorialCleanupManager::AddForCleanup(SpriteRenderer& item, bool grey) {
    if (FindIn(_materials, item) == _materials.end()) _materials.emplace_back(item, grey);
}

void TutorialCleanupManager::AddForCleanup(SceneObject& item) { _gameObjectsForCleanup.emplace_back(item); }

void TutorialCleanupManager::AddForCleanup(Component& item) { _componentsForCleanup.emplace_back(item); }

void TutorialCleanupManager::AddForCleanup(const Tween& item) { _tweeners.push_back(item); }

void TutorialCleanupManager::AddForCleanup(Callback undo) {
    // Empty callbacks are dropped here, as CleanUp calls each one unchecked.
    if (undo) _undos.push_back(std::move(undo));
}

// Entries stay in the list, so CleanUp writes the same grey value again.
void TutorialCleanupManager::CleanupItem(Vec2 cell) {
    const SceneObject* element = engine::Zirur2Events::Instance().GetElementObjectByMatrixPos(static_cast<int>(cell.x),
                                                                                              static_cast<int>(cell.y));
    if (!element) return;
    for (SpriteRenderer* renderer : element->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        if (const auto remembered = FindIn(_materials, *renderer); remembered != _materials.end()) {
            renderer->grey = remembered->second;
        }
    }
}

void TutorialCleanupManager::CleanupItem(Button& item) {
    const auto remembered = FindIn(_buttons, item);
    if (remembered == _buttons.end()) return;
    item.SetInteractable(remembered->second);
    // Once forgotten, the button is left alone by CleanUp and can be registered again with a new
    // state.
    _buttons.erase(remembered);
}

void TutorialCleanupManager::CleanUp() {
    for (const Handle<SceneObject>& object : _gameObjectsForCleanup) {
        if (object) object->Destroy();
    }
    for (const Handle<Component>& component : _componentsForCleanup) {
        if (component) component->Destroy();
    }
    for (const Tween& tween : _tweeners) tween.Kill();
    // The list is emptied before the callbacks run, so one that registers another undo doesn't
    // disturb this loop; the new one waits for the next CleanUp.
    for (const Callback& undo : std::exchange(_undos, {})) undo();
    for (const auto& [renderer, grey] : _materials) {
        if (renderer) renderer->grey = grey;
    }
    for (const auto& [button, active] : _buttons) {
        if (button) button->SetInteractable(active);
    }
    _buttons.clear();
    _tweeners.clear();
    _gameObjectsForCleanup.clear();
    _componentsForCleanup.clear();
    _materials.clear();
}

}  // namespace hv::tutorials
