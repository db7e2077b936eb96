#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "game/startup/Privacy.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/postcards/PostcardWindows.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "ui/widgets/DiscreteText.hpp"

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

/// The languages that tell the sights of every city; the others tell those of the first three cities so far.
const std::set<SystemLanguage> EveryCity = {
    SystemLanguage::Japanese,
    SystemLanguage::Korean,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
};

/// Texts of a language that are rightly the same as the English, such as a name that it keeps as it stands.
const std::set<std::pair<SystemLanguage, std::string>> SameAsEnglish = {};

TEST(Language, TheSightsAndTheirPostcardsAreToldInEveryLanguage) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    auto& texts = game.Require<game::IHVLocalizationManager>();
    // Each key with whether it belongs to one of the first three cities.
    std::vector<std::pair<std::string, bool>> keys;
    for (const map::MapEpisodeMeta& episode : game.Require<map::IMapMetaManager>().EpisodesMeta()) {
        for (const map::MapInfoPointMeta& sight : episode.InfoPoints) {
            for (const std::string& fact : sight.Facts) {
                keys.emplace_back(fact, episode.OpenOrder <= 3);
                keys.emplace_back(rewards::PostcardDetailsWindowMediator::TitleKey(fact), episode.OpenOrder <= 3);
            }
        }
    }
    ASSERT_GE(keys.size(), 528u);
    std::map<std::string, std::string> english;
    for (const auto& [key, first] : keys) english[key] = texts.Localize(key, game::LocalesCategory::InfoPoints);
    for (const SystemLanguage language : texts.AvailableLanguages()) {
        if (language == SystemLanguage::English) continue;
        texts.SetLanguage(language);
        for (const auto& [key, first] : keys) {
            if (!first && !EveryCity.contains(language)) continue;
            const std::string text = texts.Localize(key, game::LocalesCategory::InfoPoints);
            EXPECT_NE(text, key) << EnumName(language);
            if (SameAsEnglish.contains({language, key})) continue;
            EXPECT_NE(text, english[key]) << key << " in " << EnumName(language);
        }
    }
}

/// The text of a window's label whose path ends so.
Text& LabelEndingWith(std::string_view end) {
    for (Text* text : Scene::FindComponents<Text>()) {
        if (text->Object().Path().ends_with(end)) return *text;
    }
    throw std::runtime_error(fmt::format("no label ends with {}", end));
}

TEST(Language, EverySightsFactAndPostcardTitleStayInTheirBoxesAndDrawInEveryLanguage) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    auto& texts = game.Require<game::IHVLocalizationManager>();
    std::vector<std::string> facts;
    for (const map::MapEpisodeMeta& episode : game.Require<map::IMapMetaManager>().EpisodesMeta()) {
        for (const map::MapInfoPointMeta& sight : episode.InfoPoints)
            facts.insert(facts.end(), sight.Facts.begin(), sight.Facts.end());
    }
    // The fact is told a page at a time in the mascot's bubble; the title names the postcard on its ribbon.
    const std::vector<std::tuple<std::string, std::string, bool>> labels = {
        {"INFO_POINT_RIGHT", "Speech/Message", false},
        {"POSTCARD_DETAILS", "ViewPostcardWindow/Frame/Title/TitleLabel", true},
    };
    for (const auto& [window, path, titles] : labels) {
        driver.Do("open " + window);
        driver.Do("until window " + window);
        Text& label = LabelEndingWith(path);
        for (const SystemLanguage language : texts.AvailableLanguages()) {
            texts.SetLanguage(language);
            for (const std::string& fact : facts) {
                const std::string key = titles ? rewards::PostcardDetailsWindowMediator::TitleKey(fact) : fact;
                const std::string text = texts.Localize(key, game::LocalesCategory::InfoPoints);
                for (const std::string& page : titles ? std::deque{text} : ui::DiscreteText::MessageSplit(text, -1)) {
                    label.SetText(page);
                    EXPECT_FALSE(label.Block().Overflows()) << key << " in " << EnumName(language) << ": " << page;
                    EXPECT_FALSE(label.Block().HasMissingGlyphs())
                        << key << " in " << EnumName(language) << ": " << page;
                }
            }
        }
        driver.Do("back");
        driver.Do("until idle");
    }
}

TEST(Language, APostcardNamesItsCityOnItsLabelInThePlayersLanguage) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until idle");
    // The sample card is the Eiffel Tower's, from Paris; a new postcard's is the Colosseum's, from Rome.
    driver.Do("open POSTCARD_DETAILS");
    driver.Do("until window POSTCARD_DETAILS");
    EXPECT_EQ(LabelEndingWith("Picture/City/Name").GetText(), "Paris");
    driver.Do("language Japanese");
    EXPECT_EQ(LabelEndingWith("Picture/City/Name").GetText(), "パリ");
    driver.Do("back");
    driver.Do("until idle");
    driver.Do("open NEW_POSTCARD");
    driver.Do("until window NEW_POSTCARD");
    EXPECT_EQ(LabelEndingWith("Card/City/Name").GetText(), "ローマ");
}

}  // namespace
}  // namespace hv::drive
