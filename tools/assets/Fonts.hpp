#pragma once

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

/// Changes when an installed font does, or the characters that the symbol languages' texts under `assets` use.
std::string FontVersion(const fs::path& nodeModules, const fs::path& assets);

/// TrueType files of the families "Nunito Black" and "Nunito Bold", one for each script, and of "Noto Sans JP", "KR",
/// "SC" and "TC" for the symbol languages, each with the parts of its package that hold what its language's texts
/// use. Fails on a character of those texts that neither Nunito nor any part of the language's own family has.
FileSet ConvertFonts(const fs::path& nodeModules, const fs::path& assets);

/// Lets `<text>` in art use the fonts in `folder`.
void UseFontsInArt(const fs::path& folder);

}  // namespace hv::pipeline
