/*
 * Fits a remembered window rectangle to the given screens by geometry alone, without a call to the
 * desktop.
 */
#include "platform/render/WindowPlacement.hpp"

#include <algorithm>

namespace hv {

long long DesktopArea::Overlap(const DesktopArea& other) const {
    const Vec2i low = glm::max(place, other.place);
    const Vec2i high = glm::min(place + size, other.place + other.size);
    if (high.x <= low.x || high.y <= low.y) return 0;
    return static_cast<long long>(high.x - low.x) * (high.y - low.y);
}

DesktopArea PlaceOnScreens(std::span<const DesktopArea> screens, DesktopArea kept, WindowFrame frame) {
    const Vec2i edges = frame.Edges();
    const DesktopArea whole{kept.place, kept.size + edges};
    if (screens.empty() || std::ranges::any_of(screens, [&](const DesktopArea& s) { return s.Holds(whole); }))
        return kept;
    const DesktopArea* screen = &screens.front();
    for (const DesktopArea& candidate : screens) {
        // Only a larger overlap replaces the choice, so a tie, or no overlap at all, leaves the
        // earlier screen.
        if (candidate.Overlap(whole) > screen->Overlap(whole)) screen = &candidate;
    }
    DesktopArea placed = kept;
    const Vec2i room = glm::max(screen->size - edges, Vec2i(1));
    if (kept.size.x > room.x || kept.size.y > room.y) {
        const Vec2 scale = Vec2(room) / Vec2(glm::max(kept.size, Vec2i(1)));
        // A 1600 by 900 window in a room of 1280 by 700 scales by the smaller ratio, 0.778, to
        // 1244 by 700; the outer min catches what rounding could add.
        placed.size = glm::min(Vec2i(glm::round(Vec2(kept.size) * std::min(scale.x, scale.y))), room);
    }
    // Where a frame is wider than the screen, its top left corner stays on it, and so does the title bar.
    const Vec2i farthest = screen->place + screen->size - (placed.size + edges);
    placed.place = glm::max(glm::min(kept.place, farthest), screen->place);
    return placed;
}

}  // namespace hv
