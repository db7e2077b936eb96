#include <gmock/gmock.h>

#include "platform/storage/Folders.hpp"
#include "tools/assets/Fonts.hpp"

namespace hv::pipeline {
namespace {

using testing::HasSubstr;

int PartsOf(const FileSet& fonts, std::string_view fileName) {
    return static_cast<int>(std::ranges::count_if(
        fonts, [&](const auto& font) { return font.first.starts_with(fmt::format("{}-", fileName)); }));
}

TEST(Fonts, EachSymbolLanguageTakesThePartsOfItsOwnFamilyThatItsTextsNeedAndNamesACharacterThatNoneHas) {
    const ScratchFolder scratch;
    const fs::path assets = scratch.Path() / "assets";
    const std::string before = FontVersion(HALVANE_NODE_MODULES, assets);
    // 擀 and Taiwan's centred full-width marks lie outside the Traditional subset, in numbered parts of its package.
    WriteFile(assets / "text/zh-TW/UI/words.json", R"({"TXT_NOODLES": "擀麵，好！"})");
    // The names of the languages are each in their own script, which their own families draw.
    WriteFile(assets / "text/ja/Languages/languages.json", R"({"TXT_AR": "العربية", "TXT_KO": "한국어"})");
    EXPECT_NE(FontVersion(HALVANE_NODE_MODULES, assets), before) << "the fonts follow the texts";

    const FileSet fonts = ConvertFonts(HALVANE_NODE_MODULES, assets);
    EXPECT_GE(PartsOf(fonts, "NotoSansTC-Bold"), 2);
    // The other languages' names bring Japanese no part; the half-width full stop that its players type brings one.
    EXPECT_EQ(PartsOf(fonts, "NotoSansJP-Bold"), 1);

    WriteFile(assets / "text/ja/UI/words.json", R"({"TXT_TITLE": "星ب"})");
    try {
        ConvertFonts(HALVANE_NODE_MODULES, assets);
        ADD_FAILURE() << "an Arabic letter in a Japanese text has no Japanese part";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("words.json TXT_TITLE has U+0628"));
    }
}

}  // namespace
}  // namespace hv::pipeline
