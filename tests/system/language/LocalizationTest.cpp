/*
 * Checks the order in which a text is looked up, and that the language can be read from inside its
 * own change event. Texts are put into the resources as JSON under language, category and file
 * name.
 */
#include <gtest/gtest.h>

#include "platform/storage/Resources.hpp"
#include "platform/text/Fonts.hpp"
#include "tests/system/ShellServices.hpp"

namespace hv::system {
namespace {

using enum game::LocalesCategory;
using enum SystemLanguage;

TEST_F(ShellServices, ATextFallsBackOnEnglishAndThenOnItsKey) {
    Resources::Put(ResourceKind::Text, "en/Bank/a", R"({"YES": "Yes"})");
    Resources::Put(ResourceKind::Text, "en/Bank/b", R"({"NO": "No"})");
    // The empty French NO counts as missing, so the lookup goes on to the English text.
    Resources::Put(ResourceKind::Text, "fr/Bank/a", R"({"YES": "Oui", "NO": ""})");
    texts.SetLanguage(French);
    EXPECT_EQ(texts.Localize("YES", Bank), "Oui");
    EXPECT_EQ(texts.Localize("NO", Bank), "No");
    EXPECT_EQ(texts.Localize("YES", Hint), "YES");
    Resources::Put(ResourceKind::Text, "en/UI/c", R"({"ONLY_IN_ENGLISH": "Only in English"})");
    EXPECT_EQ(texts.Localize("ONLY_IN_ENGLISH", UI), "Only in English");
    EXPECT_EQ(Fonts::Language(), "fr");
}

TEST_F(ShellServices, AHandlerOfTheChangeMayReadTheLanguage) {
    std::vector<SystemLanguage> seen;
    texts.OnChange.Add(this, [&] { seen.push_back(texts.Language()); });
    // This first read settles the language and raises the change with English, before German is
    // set.
    texts.Language();
    texts.SetLanguage(German);
    EXPECT_EQ(seen, (std::vector{English, German}));
}

}  // namespace
}  // namespace hv::system
