#pragma once

#include "platform/core/Tracked.hpp"

namespace hv {
class SceneObject;
}

namespace hv::tools {

/// Stands in for the game's HUD: shows the running level's moves and goals, and gives the board somewhere to fly to.
class PlainLevelHud final : public Tracked {
public:
    PlainLevelHud();
    PlainLevelHud(const PlainLevelHud&) = delete;
    PlainLevelHud& operator=(const PlainLevelHud&) = delete;
    ~PlainLevelHud();

    /// Brings the figures up to date. Only a picture needs it.
    void Refresh() const;

private:
    Handle<SceneObject> _root;
};

}  // namespace hv::tools
