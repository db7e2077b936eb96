#pragma once

#include <string>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {

/// Swaps some templates and sprites while an event dresses the game.
class ISkinManager : public virtual Injectable {
public:
    /// The template to use in place of that one, which is remembered as handed out.
    virtual std::string GetPrefabSkin(const std::string& name) = 0;
    /// True when no skin was handed out for the name yet, or another than the present one.
    virtual bool NeedSkinUpdate(const std::string& name) const = 0;
    virtual shell::AsyncSpritePtr GetSpriteSkin(const std::string& name) = 0;
};

}  // namespace hv::game
