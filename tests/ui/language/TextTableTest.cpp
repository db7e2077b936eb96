/*
 * Looks up counted texts in three languages and checks which wording each number gets. The choice
 * runs from the current language's form for the number, through its plain text, then English with
 * its own form, down to the key itself. Each case sets the language before it translates.
 */
#include "ui/language/TextTable.hpp"

#include <gtest/gtest.h>

#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::ui {
namespace {

using game::LocalesCategory;

TEST(TextTable, ACountTakesItsLanguagesFormAndElseThePlainTextOrEnglish) {
    const test::TestRun run;
    Resources::Put(ResourceKind::Text, "en/Hint/counts",
                   R"({"TXT_APPLES": "{0} apples", "TXT_APPLES#one": "{0} apple",
                       "TXT_PEARS": "{0} pears", "TXT_PEARS#one": "{0} pear", "TXT_DAYS_LEFT": "days left"})");
    // Russian uses its "one" form for 21 and its "few" form for 3, while English keeps "one" for 1
    // alone. That is why 21 apples take the singular here, but 21 pears, which come from the
    // English resource, take the plain text.
    Resources::Put(ResourceKind::Text, "ru/Hint/counts",
                   R"({"TXT_APPLES": "{0} ябл.", "TXT_APPLES#one": "{0} яблоко", "TXT_APPLES#few": "{0} яблока",
                       "TXT_DAYS_LEFT": "осталось дней: {0}, {0}"})");
    const struct {
        SystemLanguage language;
        const char* key;
        int64_t count;
        const char* reads;
    } cases[] = {
        {SystemLanguage::English, "TXT_APPLES", 1, "1 apple"},
        {SystemLanguage::English, "TXT_APPLES", 0, "0 apples"},
        {SystemLanguage::English, "TXT_APPLES", 21, "21 apples"},
        {SystemLanguage::English, "TXT_DAYS_LEFT", 1, "days left"},
        {SystemLanguage::Russian, "TXT_APPLES", 21, "21 яблоко"},
        {SystemLanguage::Russian, "TXT_APPLES", 3, "3 яблока"},
        // Russian lacks the form for many: its plain text reads right for any number.
        {SystemLanguage::Russian, "TXT_APPLES", 5, "5 ябл."},
        {SystemLanguage::Russian, "TXT_DAYS_LEFT", 2, "осталось дней: 2, 2"},
        // A text that Russian lacks is English's, in English's form of the number.
        {SystemLanguage::Russian, "TXT_PEARS", 1, "1 pear"},
        {SystemLanguage::Russian, "TXT_PEARS", 21, "21 pears"},
        {SystemLanguage::Russian, "TXT_PLUMS", 2, "TXT_PLUMS"},
        // Japanese has no forms, nor this text.
        {SystemLanguage::Japanese, "TXT_APPLES", 1, "1 apple"},
    };
    for (const auto& [language, key, count, reads] : cases) {
        TextTable::SetLanguage(language);
        EXPECT_EQ(TextTable::TranslateCount(key, count, LocalesCategory::Hint), reads)
            << EnumName(language) << " " << key << " " << count;
    }
    // Japanese is still set from the last case, so this text also comes from English. Without a
    // count the placeholder stays in it unfilled.
    EXPECT_EQ(TextTable::Translate("TXT_APPLES", LocalesCategory::Hint), "{0} apples");
}

}  // namespace
}  // namespace hv::ui
