#pragma once

#include "tools/assets/Support.hpp"

namespace hv::pipeline {

/// Changes when an installed font does.
std::string FontVersion(const fs::path& nodeModules);

/// TrueType files of the families "Nunito Black" and "Nunito Bold", one for each script, and of "Noto Sans JP", "KR",
/// "SC" and "TC" for the symbol languages.
FileSet ConvertFonts(const fs::path& nodeModules);

/// Lets `<text>` in art use the fonts in `folder`.
void UseFontsInArt(const fs::path& folder);

}  // namespace hv::pipeline
