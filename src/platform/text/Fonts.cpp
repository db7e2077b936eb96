#include "platform/text/Fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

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
