#include <gmock/gmock.h>

#include <algorithm>

#include "game/startup/Privacy.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

auto Holding(std::initializer_list<std::string> parts) {
    std::vector<testing::Matcher<std::string>> all;
    for (const std::string& part : parts) all.push_back(testing::HasSubstr(part));
    return testing::AllOfArray(all);
}

TEST(LevelAnalytics, WinningALevelSendsItsEndItsAttemptAndThePass) {
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    driver.Do("until window WELCOME_MESSAGE");
    driver.Do("wait 0.5");
    driver.Do("tap Continue");
    driver.Do("until state Game");
    driver.Do("until idle");
    driver.Do("calls");
    ASSERT_TRUE(driver.Do("bot")["ok"].AsBool());
    driver.Do("wait 3");

    const Value calls = driver.Do("calls");
    std::vector<std::string> events;
    std::vector<std::string> attribution;
    for (const Value& call : calls["calls"].Items()) {
        std::string text;
        for (const Value& argument : call["arguments"].Items())
            text += (argument.IsString() ? argument.AsString() : argument.ToJson()) + "|";
        const std::string& name = call["name"].AsString();
        if (name.ends_with("BackOfficeVantor.sendEvent")) events.push_back(text);
        if (name.starts_with("AttributionSdk.")) attribution.push_back(text);
    }
    const std::vector<std::string> boosters{
        "LineBooster=", "BombBooster=", "ColorBombBooster=", "Eraser=", "ColorMagnet=", "RollingPin=", "BoxOfSoda="};
    const auto levelEnd = std::ranges::find_if(events, [](const std::string& e) { return e.starts_with("LevelEnd|"); });
    ASSERT_NE(levelEnd, events.end()) << testing::PrintToString(events);
    EXPECT_THAT(*levelEnd, testing::HasSubstr("Result=Complete"));
    for (const std::string& booster : boosters) EXPECT_THAT(*levelEnd, testing::HasSubstr(booster));
    EXPECT_THAT(events,
                testing::Contains(Holding({"EventsLevelAttempts|", "TypeId=1", "ABGroup=None", "Completed=1"})));
    EXPECT_THAT(attribution, testing::Contains(testing::StartsWith("Level_pass|")));
}

}  // namespace
}  // namespace hv::drive
