/*
 * Declares the store behind the cleanup of lessons: one list per kind of thing, filled by the
 * AddForCleanup overloads and emptied together by CleanUp.
 */
#pragma once

#include <vector>

#include "contracts/tutorials/ITutorialCleanupManager.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tween.hpp"

namespace hv::tutorials {

class TutorialCleanupManager final : public ITutorialCleanupManager, public Tracked {
public:
    void AddForCleanup(Button& item, bool active) override;
    void AddForCleanup(SpriteRenderer& item, bool grey) override;
    void AddForCleanup(SceneObject& item) override;
    void AddForCleanup(Component& item) override;
    void AddForCleanup(const Tween& item) override;
    void AddForCleanup(Callback undo) override;

    void CleanupItem(Vec2 cell) override;
    void CleanupItem(Button& item) override;
    void CleanUp() override;

private:
    std::vector<Tween> _tweeners;
    std::vector<Handle<SceneObject>> _gameObjectsForCleanup;
    std::vector<Handle<Component>> _componentsForCleanup;
    // Run in the order added, after the tweens are killed and before grey flags and button states
    // are restored.
    std::vector<Callback> _undos;
    /// In the order remembered, which is the order restored.
    std::vector<std::pair<Handle<SpriteRenderer>, bool>> _materials;
    // Each button appears once, paired with the interactable state it goes back to.
    std::vector<std::pair<Handle<Button>, bool>> _buttons;
};

}  // namespace hv::tutorials
