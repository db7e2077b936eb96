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
    static void Describe(Fields<GeneralFontsComponent>& f);
};

/// The fonts that a language's bundle brings.
class AdditionalFontsComponent final : public Component {
public:
    std::vector<std::string> ArialFonts;

    static void Describe(Fields<AdditionalFontsComponent>& f);
};

}  // namespace hv::ui
