/*
 * Hands out skin names and remembers the last one given for each prefab name, which is what later
 * checks measure against.
 */
#pragma once

#include <map>
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/ISkinManager.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::system {

/// Dresses the level windows and the play button for the royal rush.
class SkinManager final : public game::ISkinManager {
public:
    // Stores the answer as well as returning it, so NeedSkinUpdate is false for this name until
    // SkinOf's answer changes.
    std::string GetPrefabSkin(const std::string& name) override { return _lastReceivedSkins[name] = SkinOf(name); }
    bool NeedSkinUpdate(const std::string& name) const override;
    shell::AsyncSpritePtr GetSpriteSkin(const std::string& name) override;

private:
    std::string SkinOf(const std::string& name) const;

    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<shell::ISpriteManager> _spriteManager{this};
    // Keyed by the plain name that was asked for, not by the royal one.
    std::map<std::string, std::string> _lastReceivedSkins;
};

}  // namespace hv::system
