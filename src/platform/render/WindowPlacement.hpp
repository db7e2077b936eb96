#pragma once

#include <optional>
#include <span>

#include "platform/core/Math.hpp"

namespace hv {

/// A rectangle of the desktop, in its units: its top left corner and its size.
struct DesktopArea {
    Vec2i place{0};
    Vec2i size{0};

    bool Holds(const DesktopArea& other) const {
        return other.place.x >= place.x && other.place.y >= place.y &&
               other.place.x + other.size.x <= place.x + size.x && other.place.y + other.size.y <= place.y + size.y;
    }
    /// How much of the other lies on this one.
    long long Overlap(const DesktopArea& other) const;
};

/// Where a window that the player left at `kept` opens on the screens of this start (their usable areas, the first
/// the main one). A window that fits whole on one of them opens where it was. Otherwise it opens on the screen that
/// showed most of it, or the main one when none did: with its size when that fits, else shrunk to the screen in its
/// proportions, and moved only as far as it must to lie whole on that screen. Without a screen it stays as kept.
DesktopArea PlaceOnScreens(std::span<const DesktopArea> screens, DesktopArea kept);

}  // namespace hv
