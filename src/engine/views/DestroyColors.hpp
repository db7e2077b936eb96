#pragma once

#include "engine/model/ElementTypes.hpp"
#include "platform/core/Math.hpp"

namespace hv::engine {

/// The tints of the bursts of elements, by colour.
struct ColorConstants {
    static constexpr Color BlueDestroyColor = Color::FromRgb(0x1F7BD2);
    static constexpr Color GreenDestroyColor = Color::FromRgb(0x3AAD0A);
    static constexpr Color OrangeDestroyColor = Color::FromRgb(0xFD7F04);
    static constexpr Color PurpleDestroyColor = Color::FromRgb(0xC212CA);
    static constexpr Color RedDestroyColor = Color::FromRgb(0xE90E0D);
    static constexpr Color YellowDestroyColor = Color::FromRgb(0xF9E900);
};

struct DestroyColorUtil {
    /// The tint of the effect with which an element of this colour bursts.
    static Color GetDestroyColor(ElementColors color);
};

}  // namespace hv::engine
