#pragma once

#include <string>

namespace hv {

/// The web colour keywords, in the order of their RGB values.
// clang-format off
enum class LogColor {
    Black, Navy, DarkBlue, MediumBlue, Blue, DarkGreen, Green, Teal, DarkCyan, DeepSkyBlue, DarkTurquoise,
    MediumSpringGreen, Lime, SpringGreen, Aqua, Cyan, MidnightBlue, DodgerBlue, LightSeaGreen, ForestGreen,
    SeaGreen, DarkSlateGrey, LimeGreen, MediumSeaGreen, Turquoise, RoyalBlue, SteelBlue, DarkSlateBlue,
    MediumTurquoise, Indigo, DarkOliveGreen, CadetBlue, CornflowerBlue, RebeccaPurple, MediumAquamarine, DimGrey,
    SlateBlue, OliveDrab, SlateGrey, LightSlateGrey, MediumSlateBlue, LawnGreen, Chartreuse, Aquamarine, Maroon,
    Purple, Olive, Grey, SkyBlue, LightSkyBlue, BlueViolet, DarkRed, DarkMagenta, SaddleBrown, DarkSeaGreen,
    LightGreen, MediumPurple, DarkViolet, PaleGreen, DarkOrchid, YellowGreen, Sienna, Brown, DarkGrey, LightBlue,
    GreenYellow, PaleTurquoise, LightSteelBlue, PowderBlue, FireBrick, DarkGoldenRod, MediumOrchid, RosyBrown,
    DarkKhaki, Silver, MediumVioletRed, IndianRed, Peru, Chocolate, Tan, LightGrey, Thistle, Orchid, GoldenRod,
    PaleVioletRed, Crimson, Gainsboro, Plum, BurlyWood, LightCyan, Lavender, DarkSalmon, Violet, PaleGoldenRod,
    LightCoral, Khaki, AliceBlue, HoneyDew, Azure, SandyBrown, Wheat, Beige, WhiteSmoke, MintCream, GhostWhite,
    Salmon, AntiqueWhite, Linen, LightGoldenRodYellow, OldLace, Red, Magenta, DeepPink, OrangeRed, Tomato, HotPink,
    Coral, DarkOrange, LightSalmon, Orange, LightPink, Pink, Gold, PeachPuff, NavajoWhite, Moccasin, Bisque,
    MistyRose, BlanchedAlmond, PapayaWhip, LavenderBlush, SeaShell, Cornsilk, LemonChiffon, FloralWhite, Snow,
    Yellow, LightYellow, Ivory, White
};
// clang-format on

struct LogColorToHex {
    /// "#RRGGBB". A value outside the enumeration throws std::out_of_range.
    static std::string ToHexColor(LogColor color);
};

}  // namespace hv
