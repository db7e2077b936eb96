#include "platform/text/Fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/core/PerRun.hpp"
#include "platform/storage/Folders.hpp"

namespace hv {
namespace {

struct FontState {
    std::vector<std::string> fallbacks;
    std::string language = "en";
    int revision = 0;
};

PerRun<FontState> state;

constexpr std::string_view Japanese = "Noto Sans JP";
constexpr std::string_view Korean = "Noto Sans KR";
constexpr std::string_view Simplified = "Noto Sans SC";
constexpr std::string_view Traditional = "Noto Sans TC";

using HanOrder = std::array<std::string_view, 4>;

/// The families of the symbol languages, as `language` would have an ideograph drawn: its own family first, then those
/// whose forms come nearest its own. Korean writes the old forms, as Japanese mostly does and Taiwan does, and the
/// Korean family has none of them, so an ideograph in a Korean text takes the Japanese strokes before the Chinese.
const HanOrder& HanOrderOf(std::string_view language) {
    static constexpr HanOrder ForJapanese{Japanese, Korean, Traditional, Simplified};
    static constexpr HanOrder ForKorean{Korean, Japanese, Traditional, Simplified};
    static constexpr HanOrder ForTraditional{Traditional, Simplified, Japanese, Korean};
    static constexpr HanOrder ForOthers{Simplified, Traditional, Japanese, Korean};
    const bool isTraditional = language == "zh-TW" || language == "zh-HK" || language == "zh-Hant";
    return language.starts_with("ja")   ? ForJapanese
           : language.starts_with("ko") ? ForKorean
           : isTraditional              ? ForTraditional
                                        : ForOthers;
}

bool IsHanFamily(std::string_view family) { return std::ranges::find(HanOrderOf({}), family) != HanOrderOf({}).end(); }

}  // namespace

void Fonts::AddFallback(std::string_view family) {
    if (std::ranges::find(state->fallbacks, family) != state->fallbacks.end()) return;
    state->fallbacks.emplace_back(family);
    ++state->revision;
}

const std::vector<std::string>& Fonts::Fallbacks() { return state->fallbacks; }

void Fonts::SetLanguage(std::string_view code) {
    if (state->language == code) return;
    state->language = code;
    ++state->revision;
}

const std::string& Fonts::Language() { return state->language; }

std::vector<std::string> Fonts::FamiliesFor(std::string_view font, std::string_view language) {
    const HanOrder& han = HanOrderOf(language.empty() ? Language() : language);
    std::vector<std::string> families{std::string(font)};
    bool isHanPlaced = false;
    const auto add = [&](std::string_view family) {
        if (!IsHanFamily(family)) {
            families.emplace_back(family);
        } else if (!std::exchange(isHanPlaced, true)) {
            families.insert(families.end(), han.begin(), han.end());
        }
    };
    // The bundles bring the symbol languages' families in an order of their own, Simplified Chinese first.
    for (const std::string& family : Fallbacks()) add(family);
    for (const std::string_view family :
         {std::string_view("Noto Sans"), std::string_view("Noto Sans Arabic"), Japanese})
        add(family);
    return families;
}

int Fonts::Revision() { return state->revision; }

void Fonts::AddOwnFonts() {
    [[maybe_unused]] static const bool hasOwnFonts =
        FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>((Folders::Data() / "fonts").c_str()));
}

bool Fonts::HasCharacter(std::string_view family, char32_t character) {
    constexpr char32_t LastCodePoint = 0x10FFFF;
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (family.empty() || character > LastCodePoint || isSurrogate) return false;
    AddOwnFonts();
    // Listing, unlike matching, substitutes nothing: it gives the fonts that have the family and cover the character.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcCharSetDestroy(characters);
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    const bool hasCharacter = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return hasCharacter;
}

}  // namespace hv
