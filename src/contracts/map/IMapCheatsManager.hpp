#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::map {

/// Moves the player over the map without playing.
class IMapCheatsManager : public virtual Injectable {
public:
    /// Makes that level the open one, opening episodes as needed.
    virtual void OpenLevel(int levelIndex) = 0;
    /// Announces the changed progress and sets the player's level by it.
    virtual void ForceUpdate() = 0;

    /// A cheat panel is shown, and the map counts as busy.
    bool IsCheating = false;
};

}  // namespace hv::map
