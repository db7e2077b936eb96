#include <gmock/gmock.h>

#include <map>
#include <set>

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

using enum SystemLanguage;

/// The languages that tell the sights of every city and the titles of their postcards in their own words. The
/// others are held to the first three cities.
const std::set<SystemLanguage> EveryCityLanguages = {
    German, Spanish, French, Italian, Russian,
};

/// The names of sights that a language rightly writes as English does, and the languages that do.
const std::map<std::string, std::set<SystemLanguage>> NamesKeptAsInEnglish = {
    {"TITLE_FACT_NEW_YORK_CENTRAL_PARK", {Spanish, French, Italian}},
    {"TITLE_FACT_NEW_YORK_BROADWAY", {Spanish, French, Italian}},
    {"TITLE_FACT_MIAMI_MIAMI_BEACH", {German, Spanish, French, Italian}},
    {"TITLE_FACT_MIAMI_LITTLE_HAVANA", {German, French, Italian}},
    {"TITLE_FACT_BUENOS_AIRES_LA_BOCA", {German, Spanish, French, Italian}},
    {"TITLE_FACT_GUADALAJARA_TLAQUEPAQUE", {German, French, Italian}},
    {"TITLE_FACT_LONDON_BIG_BEN", {German, Spanish, French, Italian}},
    {"TITLE_FACT_CHICAGO_CLOUD_GATE", {German, Spanish, French, Italian}},
    {"TITLE_FACT_HONG_KONG_TIMES_SQUARE", {Spanish, French, Italian}},
    {"TITLE_FACT_STOCKHOLM_GAMLA_STAN", {German, Spanish, French, Italian}},
    {"TITLE_FACT_SAN_FRANCISCO_CHINATOWN", {German}},
    {"TITLE_FACT_LAS_VEGAS_VEGAS_VIC", {German, Spanish, French, Italian}},
    {"TITLE_FACT_CHENNAI_MARINA_BEACH", {German, Italian}},
    {"TITLE_FACT_MUMBAI_BOLLYWOOD", {German, Spanish, French, Italian}},
    {"TITLE_FACT_CAPE_TOWN_ROBBEN_ISLAND", {German}},
    {"TITLE_FACT_VANCOUVER_GRANVILLE_ISLAND", {German}},
    {"TITLE_FACT_EDINBURGH_ARTHURS_SEAT", {German, French, Italian}},
    {"TITLE_FACT_KUMAMOTO_KUMAMON", {German, Spanish, French, Italian}},
    {"TITLE_FACT_ANKARA_WONDERLAND_EURASIA", {German, Spanish, French, Italian}},
    {"TITLE_FACT_SEOUL_INSADONG", {German, Spanish, French, Italian}},
    {"TITLE_FACT_FLORENCE_SANTA_MARIA_DEL_FIORE", {Italian}},
    {"TITLE_FACT_CUSCO_MACHU_PICCHU", {German, Spanish, Italian}},
    {"TITLE_FACT_CUSCO_SACSAYHUAMAN", {Spanish, French}},
};

TEST(Language, TheSightsOfEveryCityAndTheirPostcardsAreToldInTheLanguagesThatTranslateThem) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    auto& texts = game.Require<game::IHVLocalizationManager>();
    struct Key {
        std::string key;
        bool firstThreeCities;
    };
    std::vector<Key> keys;
    std::set<int> cities;
    for (const map::MapEpisodeMeta& episode : game.Require<map::IMapMetaManager>().EpisodesMeta()) {
        for (const map::MapInfoPointMeta& sight : episode.InfoPoints) {
            for (const std::string& fact : sight.Facts) {
                cities.insert(episode.OpenOrder);
                keys.push_back({fact, episode.OpenOrder <= 3});
                keys.push_back({rewards::PostcardDetailsWindowMediator::TitleKey(fact), episode.OpenOrder <= 3});
            }
        }
    }
    ASSERT_EQ(cities.size(), 66u);
    ASSERT_EQ(keys.size(), 66u * 4 * 2);
    std::map<std::string, std::string> english;
    for (const Key& key : keys) english[key.key] = texts.Localize(key.key, game::LocalesCategory::InfoPoints);
    for (const auto& [key, languages] : NamesKeptAsInEnglish) ASSERT_TRUE(english.contains(key)) << key;
    for (const SystemLanguage language : texts.AvailableLanguages()) {
        if (language == English) continue;
        texts.SetLanguage(language);
        const bool everyCity = EveryCityLanguages.contains(language);
        for (const auto& [key, firstThreeCities] : keys) {
            if (!everyCity && !firstThreeCities) continue;
            const std::string text = texts.Localize(key, game::LocalesCategory::InfoPoints);
            EXPECT_NE(text, key) << EnumName(language);
            const auto kept = NamesKeptAsInEnglish.find(key);
            if (kept != NamesKeptAsInEnglish.end() && kept->second.contains(language)) {
                EXPECT_EQ(text, english[key]) << key << " is no longer kept in " << EnumName(language);
            } else {
                EXPECT_NE(text, english[key]) << key << " in " << EnumName(language);
            }
        }
    }
}

}  // namespace
}  // namespace hv::drive
