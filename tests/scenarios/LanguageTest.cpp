#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/postcards/PostcardWindows.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"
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
    Driver driver;
    const StartedGame game(driver);
    EXPECT_THAT(CaptionTexts(driver), testing::Contains("Amsterdam"));
    for (const auto& [language, amsterdam] :
         {std::pair{"Japanese", "アムステルダム"}, std::pair{"Russian", "Амстердам"}}) {
        driver.Do(fmt::format("language {}", language));
        driver.Do("until idle");
        EXPECT_THAT(CaptionTexts(driver), testing::Contains(amsterdam)) << language;
        EXPECT_THAT(CaptionTexts(driver), testing::Not(testing::Contains("Amsterdam"))) << language;
    }
}

TEST(Language, TheSkipButtonOfALevelsFinishIsWrittenInTheGamesLanguage) {
    Driver driver;
    const StartedGame game(driver, {.reach = 5});
    driver.Do("language German");
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("until state Game");
    // The button waits hidden in the level's HUD until the moves left are played out; it is shown here.
    std::vector<Text*> found;
    for (const SceneObject* root : Scene::Roots()) {
        for (SceneObject* object : root->Tree(Inactive::Include)) {
            SceneObject* parent = object->Parent();
            if (object->Name() != "Label" || !parent || parent->Name() != "Skip") continue;
            if (auto* text = object->GetComponent<Text>()) found.push_back(text);
            parent->SetActive(true);
        }
    }
    driver.Do("wait 0.1");
    std::vector<std::string> labels;
    std::ranges::transform(found, std::back_inserter(labels), [](const Text* text) { return text->GetText(); });
    EXPECT_THAT(labels, testing::Contains("Überspringen"));
    EXPECT_THAT(labels, testing::Not(testing::Contains("Skip")));
}

/// Every text that the driver sees.
std::vector<std::string> Texts(Driver& driver) {
    std::vector<std::string> texts;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) texts.push_back(TextOf(node));
    return texts;
}

// Each of these windows wrote some of its texts only when it opened or showed, so a switch of language made while it
// stood open left them in English: a label of its own, a part's (the retry button, a booster's offer, the footer's
// Connect, a cross-promotion's Play, a bank card's title and amounts), the mascot's words, a chest's task or a league's
// "You".
TEST(Language, OpenWindowsFollowAChangeOfLanguage) {
    const struct {
        const char* window;
        std::optional<int> level;
        std::vector<std::pair<std::string, std::string>> texts;  // In English, and in German.
        /// What brings the window, when its sample data cannot: opened as it is otherwise.
        std::vector<std::string> steps;
    } cases[] = {
        {"STARTER_PACK", {}, {{"Starter pack", "Starterpaket"}}},
        // The weekend's unlimited lives too, whose hours have a word of their own in each language.
        {"BANK", {}, {{"Day trip", "Tagesausflug"}, {"Weekend away", "Wochenendtrip"}, {"2h", "2Std"}}},
        {"MULTI_OFFER",
         {},
         {{"Get all three for a bonus", "Hol dir alle drei und sichere dir einen Bonus"}, {"Watch", "Ansehen"}}},
        {"LEVEL_START", 12, {{"Free", "Gratis"}, {"Connect", "Verbinden"}}},
        {"LEVEL_RETRY", 12, {{"Retry", "Nochmal"}, {"Connect", "Verbinden"}}},
        {"MORE_GAMES", {}, {{"Play", "Spielen"}}},
        {"FIRST_ATTEMPT", {}, {{"First Try", "Erster Versuch"}, {"Continue", "Weiter"}}},
        {"DAYLY_TASK", 40, {{"Continue", "Weiter"}}},
        {"DAILY_BONUS_EVENT", {}, {{"Daily Bonus", "Tagesbonus"}, {"Day", "Tag"}, {"Claim", "Abholen"}}},
        {"TREASURE_CHEST", {}, {{"Beat level 1 to win this chest!", "Schaffe Level 1, um diese Truhe zu gewinnen!"}}},
        // The player's own row of the golden-ticket league, unnamed.
        {"TOPSCORES_LEADERBOARD", 23, {{"You", "Du"}}},
        {"IDFA_PERMISSION", {}, {{"Better offers", "Bessere Angebote"}}},
        {"WELCOME_MESSAGE", {}, {{"Fenn the fox", "Fenn der Fuchs"}, {"Let's go!", "Los geht's!"}}},
        {"INFO_POINT_RIGHT", {}, {{"Fenn the fox", "Fenn der Fuchs"}, {"Close", "Schließen"}}},
        {"NEW_POSTCARD", {}, {{"Tap to collect", "Tippen zum Sammeln"}, {"Rome", "Rom"}}},
        {"CONFIRMATION", {}, {{"No connection", "Keine Verbindung"}, {"Continue", "Weiter"}}},
        {"CHOOSE_PLAYER_NAME", {}, {{"Your name", "Dein Name"}, {"Type your name", "Gib deinen Namen ein"}}},
        {"DOWNLOAD", {}, {{"Downloading", "Lädt herunter"}}},
        // The cup that a level won during the golden-ticket league brings.
        {"LEVEL_COMPLETE",
         23,
         {{"You get", "Du bekommst"}, {"40 golden tickets", "40 goldene Tickets"}},
         {"wait 2", "until idle", "tap Play", "until idle", "tap Play", "until state Game", "until idle", "bot"}},
    };
    for (const auto& [window, level, texts, steps] : cases) {
        Driver driver;
        const StartedGame game(driver, {.reach = level});
        for (const std::string& step : steps) driver.Do(step);
        if (steps.empty()) driver.Do(fmt::format("open {}", window));
        driver.Do(fmt::format("until window {}", window));
        driver.Do("until idle");
        const std::vector<std::string> english = Texts(driver);
        for (const auto& [before, after] : texts) ASSERT_THAT(english, testing::Contains(before)) << window;
        driver.Do("language German");
        driver.Do("until idle");
        const std::vector<std::string> german = Texts(driver);
        for (const auto& [before, after] : texts) {
            EXPECT_THAT(german, testing::Contains(after)) << window;
            EXPECT_THAT(german, testing::Not(testing::Contains(before))) << window;
        }
    }
}

// The badge of a day wrote its number once, as a bare digit, where Japanese, Korean and Chinese put it into the word.
TEST(Language, TheDailyBonusBadgesWriteTheDayAsTheLanguageCountsIt) {
    Driver driver;
    const StartedGame game(driver);
    driver.Do("open DAILY_BONUS_EVENT");
    driver.Do("until window DAILY_BONUS_EVENT");
    driver.Do("until idle");
    EXPECT_THAT(Texts(driver), testing::Contains("1"));
    for (const auto& [language, word, day] :
         {std::tuple{"Japanese", "ログイン", "1日目"}, std::tuple{"Korean", "출석", "1일차"},
          std::tuple{"ChineseTraditional", "簽到", "第1天"}}) {
        driver.Do(fmt::format("language {}", language));
        driver.Do("until idle");
        const std::vector<std::string> texts = Texts(driver);
        EXPECT_THAT(texts, testing::Contains(word)) << language;
        EXPECT_THAT(texts, testing::Contains(day)) << language;
    }
}

/// The texts of the driver's nodes that name a member by place, as "Player 7" or "Spieler 7" does.
std::vector<std::string> PlaceNames(Driver& driver, const std::string& word) {
    std::vector<std::string> names;
    for (const std::string& text : Texts(driver)) {
        if (text.starts_with(word + " ") && text.size() > word.size() + 1 &&
            std::ranges::all_of(text.substr(word.size() + 1), [](char c) { return c >= '0' && c <= '9'; }))
            names.push_back(text);
    }
    return names;
}

// A member of the golden-ticket league without a name, another profile of the server that never chose one, was
// called "Player N" in English whatever the player's language.
TEST(Language, ANamelessMemberOfTheGoldenTicketLeagueIsNamedInThePlayersLanguage) {
    const SharedServer server;
    for (const char* name : {"rival", "player"}) {
        Driver driver(server.Player(name));
        const StartedGame game(driver, {.reach = 23});
        driver.Do("wait 2");
        driver.Do("open TOPSCORES_LEADERBOARD");
        driver.Do("until window TOPSCORES_LEADERBOARD");
        driver.Do("wait 3");
        if (std::string(name) == "rival") continue;
        ASSERT_THAT(PlaceNames(driver, "Player"), testing::Not(testing::IsEmpty()));
        driver.Do("language German");
        driver.Do("until idle");
        EXPECT_THAT(PlaceNames(driver, "Spieler"), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(PlaceNames(driver, "Player"), testing::IsEmpty());
    }
}

TEST(Language, ADurationInDaysNamesThemInTheFormOfTheLanguage) {
    Driver driver;
    const StartedGame game(driver);
    const struct {
        const char* language;
        int days;
        const char* reads;
    } cases[] = {
        {"English", 1, "1 day"},  {"English", 3, "3 days"}, {"French", 1, "1 jour"},         {"German", 2, "2 Tage"},
        {"Russian", 1, "1 день"}, {"Russian", 3, "3 дня"},  {"Russian", 5, "5 дней"},        {"Russian", 21, "21 день"},
        {"Japanese", 3, "3日"},   {"Korean", 3, "3일"},     {"ChineseSimplified", 2, "2天"},
    };
    for (const auto& [language, days, reads] : cases) {
        driver.Do(fmt::format("language {}", language));
        EXPECT_EQ(TimeHelper::FormatTimer(days * 86'400.0 + 60, 24), reads) << language;
    }
}

// Korean needs the fonts' bundle. Under a stall its download window used to stand at 0% for minutes, with no way out,
// while each of three attempts waited out a size probe and the server's silence; it now fails within a minute.
TEST(Language, AFontDownloadThatTheServerLeavesUnansweredFailsWithinAMinute) {
    Driver driver;
    const StartedGame game(driver);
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

using enum SystemLanguage;

/// The languages that tell the sights of every city and the titles of their postcards in their own words. The
/// others are held to the first three cities.
const std::set<SystemLanguage> EveryCityLanguages = {
    German, Spanish, French, Italian, Russian, Japanese, Korean, ChineseSimplified, ChineseTraditional,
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
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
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

/// The text of a window's label whose path ends so.
Text& LabelEndingWith(std::string_view end) {
    for (Text* text : Scene::FindComponents<Text>()) {
        if (text->Object().Path().ends_with(end)) return *text;
    }
    throw std::runtime_error(fmt::format("no label ends with {}", end));
}

TEST(Language, EverySightsFactAndPostcardTitleStayInTheirBoxesAndDrawInEveryLanguage) {
    Driver driver;
    const StartedGame game(driver);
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
    Driver driver;
    const StartedGame game(driver);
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
