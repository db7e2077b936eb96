#pragma once

#include <string_view>

namespace hv::game::GameConstants {

/// Followed by a social network's user id, it names that user's avatar as an asset.
inline constexpr std::string_view FacebookAvatarPrefix = "fb_";

}  // namespace hv::game::GameConstants
