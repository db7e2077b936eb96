#pragma once

#include <string>

#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::events {

/// Names the templates and texts that change with the theme of the Hill Climb event.
class IHillClimbSkinManager : public virtual Injectable {
public:
    virtual shell::AsyncSpritePtr LiveIcon() = 0;
    virtual std::string GetValidSkin(const std::string& defaultPrefabName) const = 0;
};

}  // namespace hv::events
