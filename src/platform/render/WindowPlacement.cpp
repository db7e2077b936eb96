#include "platform/render/WindowPlacement.hpp"

#include <algorithm>

namespace hv {

long long DesktopArea::Overlap(const DesktopArea& other) const {
    const Vec2i low = glm::max(place, other.place);
    const Vec2i high = glm::min(place + size, other.place + other.size);
    if (high.x <= low.x || high.y <= low.y) return 0;
    return static_cast<long long>(high.x - low.x) * (high.y - low.y);
}

DesktopArea PlaceOnScreens(std::span<const DesktopArea> screens, DesktopArea kept) {
    if (screens.empty() || std::ranges::any_of(screens, [&](const DesktopArea& s) { return s.Holds(kept); }))
        return kept;
    const DesktopArea* screen = &screens.front();
    for (const DesktopArea& candidate : screens) {
        if (candidate.Overlap(kept) > screen->Overlap(kept)) screen = &candidate;
    }
    DesktopArea placed = kept;
    if (kept.size.x > screen->size.x || kept.size.y > screen->size.y) {
        const Vec2 room = Vec2(screen->size) / Vec2(glm::max(kept.size, Vec2i(1)));
        placed.size = glm::min(Vec2i(glm::round(Vec2(kept.size) * std::min(room.x, room.y))), screen->size);
    }
    placed.place = glm::clamp(kept.place, screen->place, screen->place + screen->size - placed.size);
    return placed;
}

}  // namespace hv
