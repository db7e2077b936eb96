#include <gmock/gmock.h>

#include "tests/scenarios/DriverSteps.hpp"
#include "tutorials/map/MapTutorialManager.hpp"

namespace hv::drive {
namespace {

using tutorials::TutorialIDS;

bool Shows(Driver& driver, std::string_view part) {
    return driver.Do("nodes")["nodes"].ToJson().find(part) != std::string::npos;
}

TEST(MapLesson, TheBoosterLessonEndsWithTheStartWindowThatWasClosedAsItOpened) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 6});
    auto& lessons = dynamic_cast<tutorials::MapTutorialManager&>(game.Require<tutorials::IMapTutorialManager>());
    lessons.CompletedTutorials = {TutorialIDS::StarChest};
    ASSERT_EQ(lessons.GetCurrentTutorial(), TutorialIDS::PowerUps);

    // Closed while it pops in, the window still ends its showing, where the lesson used to start over nothing.
    driver.Do("tap Button - Play/Button");
    driver.Do("wait 0.1");
    driver.Do("tap LevelStartWindow/Frame/Close");
    driver.Do("wait 3");
    EXPECT_FALSE(Shows(driver, "Tutorial - Popup"));
    EXPECT_EQ(lessons.GetCurrentTutorial(), TutorialIDS::PowerUps) << "told when the window next stays";
    driver.Do("tap Button - Settings/Button");
    driver.Do("until window SETTINGS");
    driver.Do("back");
    driver.Do("until idle");

    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    EXPECT_TRUE(Shows(driver, "Tutorial - Popup"));
    EXPECT_GT(driver.Do("lesson")["taps"].AsInt(), 0);
    EXPECT_EQ(lessons.GetCurrentTutorial(), TutorialIDS::None);
}

}  // namespace
}  // namespace hv::drive
