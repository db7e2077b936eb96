/*
 * Tests two parts around the board: the state manager, which tells its listeners of state changes,
 * and the display of moves and goals, which follows the events of the shared Zirur2Events. The
 * display is built from a small JSON scene, driven through those events and read back from its
 * nodes by path.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/host/Zirur2Events.hpp"
#include "level/host/Zirur2StateManager.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::level {
namespace {

// The handler records the name before it may throw, so the list shows that it was called even when
// it fails.
TEST(Zirur2StateManager, AnnouncesOnlyAChangeAndKeepsTheStateThatAHandlerFailedOn) {
    test::TestRun run;
    Zirur2StateManager states;
    Tracked watcher;
    std::vector<std::string_view> heard;
    bool isFailing = false;
    states.STATE_CHANGE.Add(&watcher, [&](const Zirur2State& state) {
        heard.push_back(state.Name());
        if (isFailing) throw std::runtime_error("handler broke");
    });
    EXPECT_EQ(states.Current(), nullptr);

    states.SetCurrent(Zirur2State::Loading);
    // Setting the current state again is silent, which is why "loading" is heard once.
    states.SetCurrent(Zirur2State::Loading);
    states.SetCurrent(Zirur2State::Game);
    EXPECT_THAT(heard, testing::ElementsAre("loading", "game"));

    isFailing = true;
    states.SetCurrent(Zirur2State::Disposed);
    EXPECT_EQ(states.Current(), &Zirur2State::Disposed) << "what a handler throws goes no further";
    EXPECT_THAT(heard, testing::ElementsAre("loading", "game", "disposed"));
}

/// The bare display of moves and goals, with two goal slots hidden until they are filled.
struct Hud : testing::Test {
    // HUDController names its nodes by their "name" values, and the order of listGoals decides
    // which slot gets which goal. Both slots start inactive, so a visible slot proves that the
    // display switched it on.
    test::TestCanvas canvas{R"({"name": "Hud", "Rect": {},
        "HUDController": {"levelGoals": "Goals", "countMoves": "Moves", "listGoals": ["Slot0", "Slot1"]},
        "children": [
          {"name": "Goals", "Rect": {}, "Text": {}},
          {"name": "Moves", "Rect": {}, "Text": {}},
          {"name": "Slot0", "active": false, "Rect": {}, "children": [
            {"name": "Image", "Rect": {}, "Image": {}}, {"name": "Text", "Rect": {}, "Text": {}}]},
          {"name": "Slot1", "active": false, "Rect": {}, "children": [
            {"name": "Image", "Rect": {}, "Image": {}}, {"name": "Text", "Rect": {}, "Text": {}}]}]})"};

    // Builds goals from pairs of sprite path and remaining count; the other fields keep their
    // defaults.
    static engine::LevelGoalInfos Goals(std::initializer_list<std::pair<const char*, int>> goals) {
        engine::LevelGoalInfos infos;
        for (const auto& [sprite, count] : goals) {
            infos.push_back(std::make_shared<engine::LevelGoalInfo>(
                engine::LevelGoalInfo{.SpriteGoal = Sprite::Load(sprite), .CountGoal = count}));
        }
        return infos;
    }
    std::string SlotText(int slot) const { return canvas.Get<Text>(fmt::format("Hud/Slot{}/Text", slot)).GetText(); }
    std::string SlotSprite(int slot) const {
        return canvas.Get<Image>(fmt::format("Hud/Slot{}/Image", slot)).GetSprite().Name();
    }
};

TEST_F(Hud, TheFirstGoalsFillTheSlotsAndLaterOnesOnlyTheirCounts) {
    engine::Zirur2Events& events = engine::Zirur2Events::Instance();
    events.OnEditCountMoves.Invoke(17);
    EXPECT_EQ(canvas.Get<Text>("Hud/Moves").GetText(), "Count moves: 17");

    events.UpdateLevelGoals(Goals({{"Zirur2/ScriptableZirur2/CellRed", 12}}));
    EXPECT_TRUE(canvas.Node("Hud/Slot0").ActiveSelf());
    EXPECT_FALSE(canvas.Node("Hud/Slot1").ActiveSelf()) << "a slot without a goal stays hidden";
    EXPECT_EQ(SlotText(0), "12");
    // Kept for comparison, since the next update brings a different sprite for the same slot.
    const std::string first = SlotSprite(0);

    // A second goal arrives after the first list had one. Slot1 gets its count of 3 but remains
    // inactive, because pictures and visibility were settled by the first update.
    events.UpdateLevelGoals(Goals({{"Zirur2/ScriptableZirur2/CellBlue", 5}, {"Zirur2/ScriptableZirur2/CellBlue", 3}}));
    EXPECT_EQ(SlotText(0), "5");
    EXPECT_EQ(SlotSprite(0), first) << "the picture stays that of the first goals";
    EXPECT_EQ(SlotText(1), "3");
    EXPECT_FALSE(canvas.Node("Hud/Slot1").ActiveSelf()) << "and so does what is shown";
}

}  // namespace
}  // namespace hv::level
