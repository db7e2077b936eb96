/*
 * Maps an element's colour to the tint of its burst through one switch.
 */
#include "engine/views/DestroyColors.hpp"

namespace hv::engine {

Color DestroyColorUtil::GetDestroyColor(ElementColors color) {
    switch (color) {
        case ElementColors::Blue: return ColorConstants::BlueDestroyColor;
        case ElementColors::Green: return ColorConstants::GreenDestroyColor;
        case ElementColors::Orange: return ColorConstants::OrangeDestroyColor;
        case ElementColors::Purple: return ColorConstants::PurpleDestroyColor;
        case ElementColors::Red: return ColorConstants::RedDestroyColor;
        case ElementColors::Yellow: return ColorConstants::YellowDestroyColor;
        // Any colour without a tint of its own ends here, with a blue that differs from
        // BlueDestroyColor.
        default: return Color::FromRgb(0x0000FF);
    }
}

}  // namespace hv::engine
