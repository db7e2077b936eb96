#pragma once

#include <map>

#include "engine/powerups/AbilityService.hpp"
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
    /// Presses the booster's button: selects it, or puts it away again.
    void PressBooster(engine::AbilityId booster);

private:
    /// Hidden, until the board shows it.
    engine::AbilityItemView& AddIcon(std::string_view name);
    void HideBooster(engine::AbilityId booster);
    Vec3 IconHome() const;

    Handle<SceneObject> _root;
    std::map<engine::AbilityId, Handle<engine::AbilityItemView>> _boosters;
};

}  // namespace hv::tools
