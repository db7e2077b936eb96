/*
 * Strips the diacritics from a line, has ICU choose the joined form of each letter, then reorders
 * the result for display with a right-to-left base direction.
 */
#include "platform/text/ArabicShaping.hpp"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include "platform/text/Regex.hpp"

namespace hv::unicode {

std::string ShapeArabic(std::string_view line) {
    static const Regex diacritics("[\\u064B-\\u0652\\u0670]");
    const icu::UnicodeString logical = icu::UnicodeString::fromUTF8(diacritics.Replace(line, ""));
    if (logical.isEmpty()) return {};

    UErrorCode status = U_ZERO_ERROR;
    std::u16string joined(logical.length(), u' ');
    // Lam and alef join into one character, so the result can be shorter than the input.
    joined.resize(u_shapeArabic(logical.getBuffer(), logical.length(), joined.data(), logical.length(),
                                U_SHAPE_LETTERS_SHAPE, &status));

    const auto length = static_cast<int32_t>(joined.size());
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), joined.data(), length, UBIDI_RTL, nullptr, &status);
    std::u16string visual(length, u' ');
    ubidi_writeReordered(bidi.getAlias(), visual.data(), length, UBIDI_DO_MIRRORING, &status);

    std::string result;
    // ICU calls do nothing once the status holds an error, so one check covers them all.
    return U_SUCCESS(status) ? icu::UnicodeString(visual.data(), length).toUTF8String(result) : std::string(line);
}

}  // namespace hv::unicode
