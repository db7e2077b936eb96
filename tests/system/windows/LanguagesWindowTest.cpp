/*
 * Exercises the language list through the toggles of its rows, with the font download driven by
 * hand through the callbacks of the fonts fake. A language that needs no fonts applies at once;
 * others wait for the download, and a failure or a missing connection keeps the current one. Rows
 * are addressed by position, so the tests depend on the order of the available languages.
 */
#include <gmock/gmock.h>

#include "contracts/game/ISettings.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/LanguagesWindow.hpp"
#include "tests/system/SystemWindowsFixture.hpp"
#include "ui/language/Localization.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

struct Languages : SystemWindows {
    // Reads the popup that is open now, so it needs the languages window up and settled.
    LanguagesWindowView& View() const { return *Popup()->View().As<LanguagesWindowView>(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& row : View().Rows())
            names.push_back(row->Object().FindDescendant("NameOff")->RequireComponent<Text>().GetText());
        return names;
    }
    // Switches the row's toggle on directly and lets the consequences play out; a row outside the
    // list throws from at().
    void Choose(int row) {
        View().Rows().at(row)->Object().RequireComponent<Toggle>().SetIsOn(true);
        Settle();
    }
    bool IsTicked(int row) const { return View().Rows().at(row)->Object().RequireComponent<Toggle>().IsOn(); }
};

TEST_F(Languages, TenRowsFromEnglishToJapaneseAndFrenchAppliesAtOnce) {
    Windows().Open(LANGUAGES);
    Settle();
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "English");
    EXPECT_EQ(names.back(), "日本語");
    EXPECT_TRUE(IsTicked(0));

    // Row 2 is French, counted from 0, and it needs no download.
    Choose(2);
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::French);
    EXPECT_EQ(Require<game::IHVLocalizationManager>().Language(), SystemLanguage::French);
}

TEST_F(Languages, EachNameIsWrittenInItsOwnLanguageAndDrawsWholeWhateverTheGameSpeaks) {
    auto& texts = Require<game::IHVLocalizationManager>();
    for (const SystemLanguage game : texts.AvailableLanguages()) {
        texts.SetLanguage(game);
        Windows().Open(LANGUAGES);
        Settle();
        // Rows and languages are compared index by index, so the list is read again under the
        // language just set.
        const std::vector<SystemLanguage> languages = texts.AvailableLanguages();
        ASSERT_EQ(View().Rows().size(), languages.size());
        for (std::size_t row = 0; row < languages.size(); ++row) {
            const std::string code = ui::Localization::LanguageToIso6391(languages[row]);
            // A row holds its name in two labels, and both must carry the row's own language
            // whichever of them is showing.
            for (const char* name : {"Name", "NameOff"}) {
                Text& text = View().Rows()[row]->Object().FindDescendant(name)->RequireComponent<Text>();
                EXPECT_EQ(text.Style().language, code) << name << " in " << EnumName(game);
                EXPECT_FALSE(text.Block().HasMissingGlyphs()) << text.GetText() << " in " << EnumName(game);
            }
        }
        // Closes the list so that the next round builds it afresh in another language.
        Windows().CloseAll();
        Settle();
    }
}

TEST_F(Languages, ALanguageThatNeedsFontsAppliesOnlyOnceTheyAreIn) {
    Windows().Open(LANGUAGES);
    Settle();
    // Row 9 is Japanese, the last of the ten.
    Choose(9);
    EXPECT_TRUE(IsOpen(DOWNLOAD));
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::English);
    EXPECT_TRUE(IsTicked(0)) << "the current language stays ticked meanwhile";

    // 0.125 is 12.5 percent and exact in binary, so this is a true half and not a rounding error:
    // 12 is even, 13 is not.
    fonts.onUpdate(0.125f);
    EXPECT_EQ(TextOf(*this, "Percent"), "12%") << "a half goes to the even neighbour";
    fonts.onComplete(true);
    Settle();
    EXPECT_FALSE(IsOpen(DOWNLOAD));
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::Japanese);
    EXPECT_TRUE(IsTicked(9));
}

TEST_F(Languages, AFailedDownloadSaysSoAndKeepsTheLanguage) {
    Windows().Open(LANGUAGES);
    Settle();
    Choose(8);
    // Reports the end of the download as failed; the tick must then return to the row of the
    // language in use.
    fonts.onComplete(false);
    Settle();
    EXPECT_TRUE(IsOpen(CONFIRMATION));
    EXPECT_EQ(Shown<Text>("TitleLabel").GetText(), "Something went wrong");
    EXPECT_EQ(Require<game::ISettings>().Language(), SystemLanguage::English);
    EXPECT_TRUE(IsTicked(0));
    EXPECT_FALSE(IsTicked(8));
}

TEST_F(Languages, TheyComeFromTheSettingsAndGoBackThere) {
    Windows().Open(SETTINGS);
    Settle();
    Tap("Language");
    Settle();
    // The list takes the place of the settings as the current popup, and closing it has to bring
    // them back.
    EXPECT_EQ(Windows().CurrentPopupId(), LANGUAGES);
    Tap("Close");
    Settle();
    EXPECT_EQ(Windows().CurrentPopupId(), SETTINGS);
}

TEST_F(Languages, OfflineAFontLanguageOnlySaysThereIsNoConnection) {
    network.online = false;
    Windows().Open(LANGUAGES);
    Settle();
    Choose(8);
    // Without a connection the download window must not appear at all, not even before the notice.
    EXPECT_FALSE(IsOpen(DOWNLOAD));
    EXPECT_TRUE(IsOpen(CONFIRMATION));
    EXPECT_TRUE(IsTicked(0));
}

}  // namespace
}  // namespace hv::system::test
