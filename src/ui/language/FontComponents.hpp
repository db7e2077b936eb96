#pragma once

#include "platform/scene/Component.hpp"

// A font is known by the name of its family.
namespace hv::ui {

/// The fonts that labels use. From its waking on, its fallbacks serve every label.
class GeneralFontsComponent final : public Component {
public:
    std::vector<std::string> GeneralFonts;
    std::vector<std::string> GeneralFallbackFonts;

    void Awake() override;
    /// Whether one of its fonts, or of their fallbacks, can draw the code point.
    bool HasCharacter(char32_t character) const;
    static void Describe(Fields<GeneralFontsComponent>& f);
};

/// The fonts that a language's bundle brings.
class AdditionalFontsComponent final : public Component {
public:
    std::vector<std::string> ArialFonts;

    static void Describe(Fields<AdditionalFontsComponent>& f);
};

struct FontAssetWrapper {
    std::vector<std::string> Fonts;
};
HV_RECORD(FontAssetWrapper, (), (Fonts))

/// Names a font and the groups of fonts that lend it their glyphs. It only carries the data.
class CopyGlyphInfoComponent final : public Component {
public:
    /// additionalAsset, mainAsset.
    static void Describe(Fields<CopyGlyphInfoComponent>& f);

private:
    std::vector<FontAssetWrapper> _additionalAsset;
    std::string _mainAsset;
};

}  // namespace hv::ui
