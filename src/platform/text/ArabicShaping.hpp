#pragma once

#include <string>
#include <string_view>

// Labels shape and order Arabic by themselves. This is for code that wants to arrange a line by hand.
namespace hv::unicode {

/// A label shows the line that begins with this in the order of its characters, whatever their script.
inline constexpr std::string_view DisplayOrderMark = "\u202D";

/// One line with each Arabic letter in its joined form, without diacritics, in left-to-right display order.
std::string ShapeArabic(std::string_view line);

}  // namespace hv::unicode
