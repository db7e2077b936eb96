/*
 * Holds the settings to their documentation and to their error messages. One test reads the keys
 * out of the settings page and asks whether the program knows each of them; the other assigns
 * faulty and valid settings and checks the refusal's wording or that the value is taken. Assign
 * takes one KEY=VALUE text and throws UsageError when it refuses.
 */
#include <gmock/gmock.h>

#include <regex>

#include "platform/core/CommandLine.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Files.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

/// The keys of the table of docs/settings.md: each row's first cell names one or more, "`.prod`" for a key beside the
/// one before it, and a key that ends in "…" stands for a family that the row has already spelled out.
std::vector<std::string> DocumentedKeys() {
    const std::string page = files::Read(std::filesystem::path(HALVANE_DOCS) / "settings.md");
    // Matches a table row whose first cell has at least one name in backticks, which passes over
    // the heading and the dividing line.
    const std::regex row(R"(^\| ([^|]*`[^|]*) \|)", std::regex::multiline);
    const std::regex name("`([^`]+)`");
    std::vector<std::string> keys;
    for (auto line = std::sregex_iterator(page.begin(), page.end(), row); line != std::sregex_iterator(); ++line) {
        const std::string cell = (*line)[1];
        std::string base;
        for (auto found = std::sregex_iterator(cell.begin(), cell.end(), name); found != std::sregex_iterator();
             ++found) {
            const std::string key = (*found)[1];
            // A family's entry is no key itself, and its members have already been read from the
            // same row.
            if (key.ends_with("…")) continue;
            if (key.starts_with('.')) {
                // After `server.game.dev` the base is "server.game", so `.prod` becomes
                // "server.game.prod".
                keys.push_back(base + key);
                continue;
            }
            keys.push_back(key);
            // Takes off the last part of the key. A key without a dot is its own base, because the
            // failed search leaves the text whole.
            base = key.substr(0, key.rfind('.'));
        }
    }
    return keys;
}

TEST(Settings, EveryKeyThatTheSettingsPageListsIsKnown) {
    const std::vector<std::string> keys = DocumentedKeys();
    // Without this a changed table layout would yield no keys, and the loop below would pass
    // without checking any.
    ASSERT_GT(keys.size(), 40u) << "the page's table was read";
    EXPECT_THAT(keys, testing::IsSupersetOf({"server.game.predprod", "operator.token", "editor.data-folder"}));
    for (const std::string& key : keys) EXPECT_TRUE(Settings::IsKnown(key)) << key;
    for (const char* key : {"server.chat.dev", "server.ping.prod", "server.content"})
        EXPECT_TRUE(Settings::IsKnown(key)) << key << ", which the game reads as the page's row says";
}

TEST(Settings, AnUnknownKeyOrAValueThatTheSettingDoesNotTakeIsRefusedWithWhatIsKnown) {
    const TestRun run;
    const struct {
        const char* assignment;
        const char* says;
    } refused[] = {
        {"nosuchkey=1", "there is no setting nosuchkey; the nearest are "},
        {"server.game.staging=x", "there is no setting server.game.staging"},
        {"store=bogus", "the setting store takes sheet, buy, cancel, fail or down, not \"bogus\""},
        {"ads=whatever", "the setting ads takes play, watch, after-close, late, skip, fail or click, not \"whatever\""},
        {"ads.fill=maybe", "the setting ads.fill takes true, false, on, off, 1 or 0"},
        {"platform=windows", "the setting platform takes android, ios or editor"},
        {"locale=not a locale", "the setting locale takes a locale such as de_DE"},
        {"noequals", "--set takes KEY=VALUE"},
    };
    for (const auto& [assignment, says] : refused) {
        try {
            Settings::Assign(assignment);
            // Reached only if Assign did not throw; the failure is noted and the other cases still
            // run.
            ADD_FAILURE() << assignment << " was taken";
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(says)) << assignment;
        }
    }
    // A key mistyped is answered with the few keys nearest to it, and where all of them are listed.
    const struct {
        const char* assignment;
        const char* says;
    } mistyped[] = {
        {"local=fr_FR", "there is no setting local; the nearest are locale, "},
        {"ads.fil=false", "the nearest are ads.fill, "},
        {"Store=buy", "the nearest are store, "},
        {"server.game.staging=x", "the nearest are server.game.dev, server.game.prod or "},
        {"nosuchkey=1", "(docs/settings.md lists every setting)"},
    };
    for (const auto& [assignment, says] : mistyped) {
        try {
            Settings::Assign(assignment);
            ADD_FAILURE() << assignment << " was taken";
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(says)) << assignment;
            // The limit keeps the answer to a few near keys, where listing all of them would run
            // far longer.
            EXPECT_LT(std::string_view(error.what()).size(), 200u) << error.what();
        }
    }
    EXPECT_FALSE(Settings::Has("nosuchkey")) << "nothing refused is kept";

    // Values that must pass: words in another case, locales with a modifier or an encoding, an
    // empty value, and a value that contains an equals sign itself.
    for (const char* taken :
         {"store=buy", "ads=after-close", "ads.fill=FALSE", "platform=iOS", "locale=xx_YY", "locale=ca_ES@valencia",
          "locale=en_US.UTF-8", "server.game.dev=http://127.0.0.1:1", "server=", "editor.root-password=a=b"}) {
        EXPECT_NO_THROW(Settings::Assign(taken)) << taken;
    }
    // Only the first equals sign divides key from value.
    EXPECT_EQ(Settings::Get("editor.root-password"), "a=b") << "the value runs to the end";
}

}  // namespace
}  // namespace hv::test
