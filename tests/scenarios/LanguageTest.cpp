#include <gmock/gmock.h>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "game/startup/Privacy.hpp"
#include "rewards/postcards/PostcardWindows.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

/// The texts of the map's city captions, as the driver reads them.
std::vector<std::string> CaptionTexts(Driver& driver) {
    std::vector<std::string> texts;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* text = node.Find("text");
        if (node["path"].AsString().find("MapCaptionView") != std::string::npos && text && text->IsString()) {
            texts.push_back(text->AsString());
        }
    }
    return texts;
}

TEST(Language, TheMapsCityNamesFollowAChangeOfLanguage) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    EXPECT_THAT(CaptionTexts(driver), testing::Contains("Amsterdam"));
    for (const auto& [language, amsterdam] :
         {std::pair{"Japanese", "アムステルダム"}, std::pair{"Russian", "Амстердам"}}) {
        driver.Do(fmt::format("language {}", language));
        driver.Do("until idle");
        EXPECT_THAT(CaptionTexts(driver), testing::Contains(amsterdam)) << language;
        EXPECT_THAT(CaptionTexts(driver), testing::Not(testing::Contains("Amsterdam"))) << language;
    }
}

// Korean needs the fonts' bundle. Under a stall its download window used to stand at 0% for minutes, with no way out,
// while each of three attempts waited out a size probe and the server's silence; it now fails within a minute.
TEST(Language, AFontDownloadThatTheServerLeavesUnansweredFailsWithinAMinute) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    driver.Do("open LANGUAGES");
    driver.Do("until window LANGUAGES");
    driver.Do("server stall");
    // Its name shows only in the fonts that it waits for.
    driver.Do("tap Language - Button[8]");
    driver.Do("until window DOWNLOAD");
    driver.Do("wait 60");
    const std::string windows = driver.Do("state")["windows"].ToJson();
    EXPECT_THAT(windows, testing::Not(testing::HasSubstr("DOWNLOAD")));
    EXPECT_THAT(windows, testing::HasSubstr("CONFIRMATION")) << "the player is told that it failed";
    EXPECT_EQ(game.Require<game::IHVLocalizationManager>().Language(), SystemLanguage::English);
}

TEST(Language, TheSightsOfTheFirstThreeCitiesAndTheirPostcardsAreToldInEveryLanguage) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    auto& texts = game.Require<game::IHVLocalizationManager>();
    std::vector<std::string> keys;
    for (const map::MapEpisodeMeta& episode : game.Require<map::IMapMetaManager>().EpisodesMeta()) {
        if (episode.OpenOrder > 3) continue;
        for (const map::MapInfoPointMeta& sight : episode.InfoPoints) {
            for (const std::string& fact : sight.Facts) {
                keys.push_back(fact);
                keys.push_back(rewards::PostcardDetailsWindowMediator::TitleKey(fact));
            }
        }
    }
    ASSERT_GE(keys.size(), 24u);
    std::map<std::string, std::string> english;
    for (const std::string& key : keys) english[key] = texts.Localize(key, game::LocalesCategory::InfoPoints);
    for (const SystemLanguage language : texts.AvailableLanguages()) {
        if (language == SystemLanguage::English) continue;
        texts.SetLanguage(language);
        for (const std::string& key : keys) {
            const std::string text = texts.Localize(key, game::LocalesCategory::InfoPoints);
            EXPECT_NE(text, english[key]) << key << " in " << EnumName(language);
            EXPECT_NE(text, key) << EnumName(language);
        }
    }
}

}  // namespace
}  // namespace hv::drive
