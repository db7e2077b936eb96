/*
 * Plants small faulty resources in the resource store and checks that the faults they hold are
 * reported. One group of tests runs FindAssetFaults on a name or prefix that belongs to the
 * planted resources. The other shares a fixture of texts in ten languages and a scratch source
 * folder, and runs FindMissingTexts over a C++ file written there and over planted templates and
 * episodes. The matchers cover the whole list, so an extra fault fails a test just as a lost one
 * does.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/check/AssetCheck.hpp"

namespace hv::check {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The missing name is not always the value as written: for the track "Lid:scale" it is Lid, the
// part before the colon. For the misspelt component Imagge the place named is the object that
// holds it, Icon.
TEST(AssetCheck, NamesFileAndFieldOfWhatIsMissing) {
    const struct {
        std::string json, field, missing;
    } cases[] = {
        {R"({"children": [{"name": "Icon", "active": false, "Image": {"sprite": "kit/nope"}}]})", "sprite", "kit/nope"},
        {R"({"Animator": {"states": {"Open": "kit/Nope"}}})", "Open", "kit/Nope"},
        {R"({"Animator": {"states": {"Open": {"tracks": {"Lid:scale": 2}}}}})", "Open", "Lid"},
        {R"({"AudioSource": {"clip": "Audio/Nope"}})", "clip", "Audio/Nope"},
        {R"({"children": [{"name": "Icon", "Imagge": {}}]})", "Icon", "Imagge"},
        {R"({"include": "kit/Switch", "Toggle": {"on": "Lamp"}})", "on", "Lamp"},
    };
    for (const auto& [json, field, missing] : cases) {
        const test::TestRun run;
        Resources::Put(ResourceKind::Template, "faulty/Box", json);
        EXPECT_THAT(FindAssetFaults("faulty/"),
                    ElementsAre(AllOf(HasSubstr("faulty/Box"), HasSubstr(field), HasSubstr(missing))));
    }
}

// Shop takes kit/Window only through Base, so the check has to follow includes over two steps.
// Base holds the same include yet gives no fault, being abstract.
TEST(AssetCheck, AWindowNeedsAViewThatHearsItsClipsEnd) {
    const test::TestRun run;
    Resources::Put(ResourceKind::Template, "faulty/Base", R"({"abstract": true, "include": "kit/Window"})");
    Resources::Put(ResourceKind::Template, "faulty/Shop", R"({"include": "faulty/Base"})");
    EXPECT_THAT(FindAssetFaults("faulty/"),
                ElementsAre(AllOf(HasSubstr("faulty/Shop"), HasSubstr("OnShowAnimationComplete")),
                            AllOf(HasSubstr("faulty/Shop"), HasSubstr("OnHideAnimationComplete"))));
}

// Keys are compared across files: GIFT stands in file b in English and in file a in German. The
// order of the placeholders is free, so PRICE passes with {1} before {0}, but the number of uses
// counts, so GIFT fails with {0} twice against once.
TEST(AssetCheck, ATranslationFillsInWhatEnglishFillsInAndNoMore) {
    const test::TestRun run;
    Resources::Put(ResourceKind::Text, "en/Faulty/a", R"({"LEVEL": "Level {0}", "PRICE": "{0} for {1}", "OK": "OK"})");
    Resources::Put(ResourceKind::Text, "en/Faulty/b", R"({"GIFT": "Take {0}"})");
    Resources::Put(ResourceKind::Text, "de/Faulty/a",
                   R"({"LEVEL": "Level", "PRICE": "{1} für {0}", "GIFT": "Nimm {0}{0}", "BYE": "Tschüs", "OK": "OK"})");
    EXPECT_THAT(FindAssetFaults("de/Faulty/"),
                ElementsAre(AllOf(HasSubstr("de/Faulty/a"), HasSubstr("LEVEL"), HasSubstr("{0}")),
                            AllOf(HasSubstr("GIFT"), HasSubstr("{0}, {0}")), HasSubstr("BYE is not an English text")));
}

// English counts with one and the plain text, Russian with one, few and many besides the plain
// text, and Japanese with the plain text alone. So MOVES#many passes in Russian though English has
// no such key, while #lots is no form at all and is taken for a key of its own. LOST#one fails
// because there is no plain LOST.
TEST(AssetCheck, AFormOfATextIsOneThatItsLanguageCountsWithAndFillsInWhatEnglishFillsIn) {
    const test::TestRun run;
    Resources::Put(ResourceKind::Text, "en/Faulty/a",
                   R"({"MOVES": "{0} moves", "MOVES#one": "{0} move", "MOVES#few": "{0} moves", "LOST#one": "lost"})");
    Resources::Put(ResourceKind::Text, "ru/Faulty/a",
                   R"({"MOVES": "{0} ходов", "MOVES#one": "ход", "MOVES#few": "{0} хода", "MOVES#many": "{0} ходов",
                       "MOVES#other": "{0} ходов", "MOVES#lots": "{0} ходов"})");
    Resources::Put(ResourceKind::Text, "ja/Faulty/a", R"({"MOVES": "{0}手", "MOVES#one": "{0}手"})");
    EXPECT_THAT(FindAssetFaults("en/Faulty/"),
                UnorderedElementsAre(HasSubstr("MOVES#few is a form that en has no use for"),
                                     HasSubstr("LOST#one is not an English text")));
    EXPECT_THAT(FindAssetFaults("ru/Faulty/"),
                UnorderedElementsAre(AllOf(HasSubstr("MOVES#one fills in nothing"), HasSubstr("{0}")),
                                     HasSubstr("MOVES#other is the plain text's own form"),
                                     HasSubstr("MOVES#lots is not an English text")));
    EXPECT_THAT(FindAssetFaults("ja/Faulty/"), ElementsAre(HasSubstr("MOVES#one is a form that ja has no use for")));
}

TEST(AssetCheck, AnOverlayTranslationFillsInWhatEnglishFillsIn) {
    const test::TestRun run;
    Resources::Put(ResourceKind::Config, "Localization/localization_asset_en",
                   R"({"entries": [{"key": "Error", "value": "Error {0}"}]})");
    Resources::Put(ResourceKind::Config, "Localization/localization_asset_de",
                   R"({"entries": [{"key": "Error", "value": "Fehler"}, {"key": "Bye", "value": "Tschüs"}]})");
    // Bye is expected before Error although the planted file lists Error first, so this result
    // does not follow the order of the entries.
    EXPECT_THAT(FindAssetFaults("Localization/localization_asset_de"),
                ElementsAre(HasSubstr("Bye is not an English text"), AllOf(HasSubstr("Error"), HasSubstr("{0}"))));
}

/// Every language of the game has the texts "Faulty/TXT_BOTH" and "Faulty/TXT_SHOWN", Japanese lacks "TXT_WON", and
/// only English has "TXT_GONE" and the fact. The overlay's English has "Both" and its German lacks it.
class MissingTexts : public testing::Test {
protected:
    void SetUp() override {
        for (const char* language : {"en", "de", "ru", "fr", "it", "es", "zh-CN", "zh-TW", "ko", "ja"}) {
            const std::string won = language == std::string("ja") ? "" : R"(, "TXT_WON": "Won")";
            Resources::Put(ResourceKind::Text, fmt::format("{}/Faulty/texts", language),
                           fmt::format(R"({{"TXT_BOTH": "Both", "TXT_SHOWN": "Shown", "TXT_EMPTY": ""{}}})", won));
        }
        Resources::Put(ResourceKind::Text, "en/Faulty/english", R"({"TXT_GONE": "Gone", "TXT_EMPTY": "Empty"})");
        Resources::Put(ResourceKind::Text, "en/InfoPoints/faulty", R"({"FACT_FAULTY": "A fact"})");
        Resources::Put(ResourceKind::Config, "Localization/localization_asset_en",
                       R"({"entries": [{"key": "Both", "value": "Both"}]})");
        Resources::Put(ResourceKind::Config, "Localization/localization_asset_de", R"({"entries": []})");
        files::Write(sources / "ui/Window.cpp", R"(
void Window::UpdateLocales() {
    SetTitle(Localize("TXT_BOTH", LocalesCategory::Faulty));
    SetBody(Localize(mark == '"' ? "TXT_WON" : "TXT_GONE", game::LocalesCategory::Faulty));
    SetFact(_texts->Localize("FACT_FAULTY", LocalesCategory::InfoPoints));
    SetNote(Localize(fmt::format("TXT_{}", id), LocalesCategory::Faulty));
    SetLabel(Localize("TXT_NONE"));
    SetEmpty(Localize("TXT_EMPTY", LocalesCategory::Faulty));
}
)");
    }
    const test::TestRun run;
    const ScratchFolder folder;
    // Initialised after folder, whose path it needs, because members are initialised in the order
    // of their declaration.
    const std::filesystem::path sources = folder.Path() / "src";
};

// SetFact gives no fault, since an InfoPoints text is wanted in English only, and neither does
// SetNote, whose key is put together at run time. Without a category TXT_NONE counts as a UI text.
// English comes first in a list of languages, and the others follow by name.
TEST_F(MissingTexts, NamesEachLookupOfCodeAndTheLanguagesThatLackIt) {
    EXPECT_THAT(FindMissingTexts(sources, "faulty/"),
                UnorderedElementsAre(
                    AllOf(HasSubstr("ui/Window.cpp:4"), HasSubstr("Faulty text TXT_WON is missing in ja")),
                    AllOf(HasSubstr("ui/Window.cpp:4"), HasSubstr("TXT_GONE is missing in de, es, fr, it, ja, ko")),
                    AllOf(HasSubstr("ui/Window.cpp:7"), HasSubstr("UI text TXT_NONE is missing in en, de")),
                    AllOf(HasSubstr("ui/Window.cpp:8"), HasSubstr("TXT_EMPTY is missing in de, es"))));
}

// The fixed count of 2 in the second call does not narrow the check: TXT_SHOWN#one is wanted as
// well.
TEST_F(MissingTexts, ACountedTextNeedsEachFormThatItsLanguageCountsWith) {
    for (const char* language : {"en", "de", "fr", "it", "es"}) {
        Resources::Put(ResourceKind::Text, fmt::format("{}/Faulty/forms", language), R"({"TXT_BOTH#one": "One"})");
    }
    Resources::Put(ResourceKind::Text, "ru/Faulty/forms", R"({"TXT_BOTH#one": "One", "TXT_BOTH#few": "Few"})");
    // Replaces the file from SetUp, so none of its lookups turn up here.
    files::Write(sources / "ui/Window.cpp", R"(
void Window::UpdateLocales() {
    SetTitle(LocalizeCount("TXT_BOTH", count, LocalesCategory::Faulty));
    SetBody(ui::TextTable::TranslateCount("TXT_SHOWN", 2, LocalesCategory::Faulty));
}
)");
    EXPECT_THAT(FindMissingTexts(sources, "faulty/"),
                UnorderedElementsAre(
                    AllOf(HasSubstr("ui/Window.cpp:3"), HasSubstr("Faulty text TXT_BOTH#many is missing in ru")),
                    AllOf(HasSubstr("ui/Window.cpp:4"), HasSubstr("TXT_SHOWN#one is missing in en, de, es, fr, it")),
                    AllOf(HasSubstr("ui/Window.cpp:4"), HasSubstr("TXT_SHOWN#few is missing in ru")),
                    AllOf(HasSubstr("ui/Window.cpp:4"), HasSubstr("TXT_SHOWN#many is missing in ru"))));
}

TEST_F(MissingTexts, NamesEachKeyOfATemplateAndTheLanguagesThatLackIt) {
    files::Write(sources / "ui/Window.cpp", "");
    Resources::Put(ResourceKind::Template, "faulty/Tip", R"({"children": [
        {"name": "Shown", "Text": {}, "LocalizedLabel": {"key": "TXT_SHOWN", "category": "Faulty"}},
        {"name": "Hidden", "Text": {}, "LocalizedLabel": {"key": "TXT_HIDDEN"}},
        {"name": "Param", "Text": {}, "LocalizedLabel": {"key": "$key"}},
        {"name": "Title", "Text": {}, "UiTextLocalizer": {"key": "Both"}}]})");
    // The key "$key" is a parameter and is not looked up. LocalizedLabel reads the language texts,
    // with UI as the category when none is given, while UiTextLocalizer reads the account overlay.
    EXPECT_THAT(FindMissingTexts(sources, "faulty/"),
                UnorderedElementsAre(
                    AllOf(HasSubstr("template faulty/Tip"), HasSubstr("UI text TXT_HIDDEN")),
                    AllOf(HasSubstr("template faulty/Tip"), HasSubstr("account overlay text Both is missing in de"))));
    // A wrong path must raise an error, or it would pass for a source with nothing missing.
    EXPECT_THAT(test::ErrorOf([&] { FindMissingTexts(sources / "nothing"); }), HasSubstr("no folder"));
}

TEST_F(MissingTexts, NamesTheCityAndTheSightsThatAnEpisodeLacks) {
    files::Write(sources / "ui/Window.cpp", "");
    // Replaces the file from SetUp to add a title, so that the Temple is complete and only the
    // Harbour lacks InfoPoints texts.
    Resources::Put(ResourceKind::Text, "en/InfoPoints/faulty",
                   R"({"FACT_FAULTY": "A fact", "TITLE_FACT_FAULTY": "A sight"})");
    Resources::Put(ResourceKind::Episode, "faulty/Episode_99", R"({"NameLocale": "Atlantis", "InfoPoints": [
        {"Id": "Atlantis_Temple", "Facts": ["FACT_FAULTY"]}, {"Id": "Atlantis_Harbour", "Facts": ["FACT_SUNK", "FACT_ALSO"]}]})");
    // A sight needs each fact it lists but only one title, made from TITLE_ and its first fact:
    // TITLE_FACT_SUNK is reported and TITLE_FACT_ALSO is not.
    EXPECT_THAT(FindMissingTexts(sources, "faulty/"),
                UnorderedElementsAre(
                    AllOf(HasSubstr("episode faulty/Episode_99"), HasSubstr("City text Atlantis is missing in en, de")),
                    HasSubstr("InfoPoints text FACT_SUNK is missing in en"),
                    HasSubstr("InfoPoints text FACT_ALSO is missing in en"),
                    HasSubstr("InfoPoints text TITLE_FACT_SUNK is missing in en")));
}

}  // namespace
}  // namespace hv::check
