#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::tutorials {

/// The tutorials that run on the board. A level's tutorial is told while the level is the player's frontier level,
/// on every attempt until it is won; its id is the level's index, and -1 stands for none.
class IGameTutorialManager : public virtual persistence::ISavableManager {
public:
    /// The player's level when it is the one chosen for play, else -1.
    virtual int CurrentTutorialID() const = 0;
    /// Greys what stands in that cell of the board until the tutorial cleans up.
    virtual void DisableCell(int x, int y) = 0;
    virtual void DisableAllCells() = 0;
    /// Runs the chosen level's tutorial; without one it completes inside the call.
    virtual void StartTutorial() = 0;
    /// Whether the HUD may let the player leave or change the level. The first level counts as told throughout.
    virtual bool IsTutorialComplete(int levelIndex) const = 0;
    /// The tutorial of that level is told again the next time it is played.
    virtual void RemoveTutorialFromComplete(int levelIndex) = 0;

    /// Raised once at the end of every StartTutorial, however it went.
    OneListener<> TutorialCompleted;
};

}  // namespace hv::tutorials
