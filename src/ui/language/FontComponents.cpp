/*
 * Registers fallback fonts with the platform when the component wakes, and tells whether the
 * listed fonts can draw a character. The other two components only expose their data to templates
 * through Describe.
 */
#include "ui/language/FontComponents.hpp"

#include <algorithm>

#include "platform/records/Codecs.hpp"
#include "platform/text/Fonts.hpp"

namespace hv::ui {

HV_COMPONENT(GeneralFontsComponent);
HV_COMPONENT(AdditionalFontsComponent);
HV_COMPONENT(CopyGlyphInfoComponent);

void GeneralFontsComponent::Awake() {
    for (const std::string& family : GeneralFallbackFonts) Fonts::AddFallback(family);
}

bool GeneralFontsComponent::HasCharacter(char32_t character) const {
    const auto draws = [character](const std::string& family) { return Fonts::HasCharacter(family, character); };
    // The primary fonts are asked first, and the fallbacks only when none of them has the
    // character; with both lists empty the answer is false.
    return std::ranges::any_of(GeneralFonts, draws) || std::ranges::any_of(GeneralFallbackFonts, draws);
}

void GeneralFontsComponent::Describe(Fields<GeneralFontsComponent>& f) {
    f("generalFonts", &GeneralFontsComponent::GeneralFonts);
    f("generalFallbackFonts", &GeneralFontsComponent::GeneralFallbackFonts);
}

void AdditionalFontsComponent::Describe(Fields<AdditionalFontsComponent>& f) {
    f("arialFonts", &AdditionalFontsComponent::ArialFonts);
}

void CopyGlyphInfoComponent::Describe(Fields<CopyGlyphInfoComponent>& f) {
    f("additionalAsset", &CopyGlyphInfoComponent::_additionalAsset);
    f("mainAsset", &CopyGlyphInfoComponent::_mainAsset);
}

}  // namespace hv::ui
