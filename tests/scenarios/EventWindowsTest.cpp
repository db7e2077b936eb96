#include <gmock/gmock.h>

#include "contracts/ui/IWindowsManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

using ui::WindowId;

/// The events' windows go on by their main button; the map stands at a level where every event is open.
class EventWindows : public GameOnTheMapAt {
protected:
    EventWindows() : GameOnTheMapAt(30) {}
};

TEST_F(EventWindows, TheFirstTapOnTheMainButtonCountsAsSoonAsTheWindowIsDrawnWhole) {
    const std::pair<WindowId, const char*> cases[] = {
        {WindowId::TREASURE_CHEST, "Continue"},    {WindowId::CROWN_RUSH, "Continue"},
        {WindowId::TOPSCORES_WELCOME, "Continue"}, {WindowId::TOPTEAM_WELCOME, "Continue"},
        {WindowId::ROYALRUSH_WELCOME, "Continue"}, {WindowId::DAYLY_TASK, "Continue"},
        {WindowId::FIRST_ATTEMPT, "Continue"},
    };
    for (const auto& [id, button] : cases) {
        SCOPED_TRACE(EnumName(id));
        driver.Do("open " + EnumName(id));
        ASSERT_TRUE(UntilDrawnWhole(driver, game, id));
        const Value tap = driver.Do(std::string("tap ") + button);
        driver.Do("wait 1.5");
        EXPECT_FALSE(IsOpen(driver, EnumName(id))) << tap.ToJson();
        game.Require<ui::IWindowsManager>().CloseAll();
        driver.Do("until idle");
    }
}

}  // namespace
}  // namespace hv::drive
