#pragma once

#include <cstdint>

namespace hv::standins {

/// The friends whom every user of the stand-in social network has: players of the seeded teams as well, so that the
/// friends' pages and the friends' scores of a level have somebody in them. A player may see their scores beside its
/// own, and no others.
struct NetworkFriend {
    int64_t id;
    const char* name;
};
inline constexpr NetworkFriend NetworkFriends[] = {{1000002, "Mira Voss"}, {1000003, "Tomas Ekdal"}};

}  // namespace hv::standins
