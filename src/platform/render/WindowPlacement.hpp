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

/// What the window manager draws around a window's inside, the title bar above it among them: its width on each side.
struct WindowFrame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    Vec2i TopLeft() const { return {left, top}; }
    /// What the frame adds to the inside's size.
    Vec2i Edges() const { return {left + right, top + bottom}; }
};

/// Where a window that the player left at `kept` opens on the screens of this start (their usable areas, the first
/// the main one): `kept.place` is the top left corner of its frame, as the desktop places a new window, and
/// `kept.size` the size of its inside. A window that fits whole on one of them, frame and all, opens where it was.
/// Otherwise it opens on the screen that showed most of it, or the main one when none did: with its size when that
/// fits with the frame, else shrunk in its proportions until it does, and moved only as far as it must to lie whole
/// on that screen, its title bar too. Without a screen it stays as kept.
DesktopArea PlaceOnScreens(std::span<const DesktopArea> screens, DesktopArea kept, WindowFrame frame = {});

}  // namespace hv
