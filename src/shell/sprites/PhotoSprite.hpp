#pragma once

#include <string>
#include <string_view>

#include "platform/render/Sprite.hpp"

namespace hv::shell {

/// The picture in the bytes of a player's photo, or no sprite when they are empty or no picture. `name` names the
/// texture.
Sprite PhotoSprite(std::string_view photo, std::string name);

}  // namespace hv::shell
