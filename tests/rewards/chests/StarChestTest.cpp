/*
 * Checks the chest that fills with stars, first as counting rules and then as drawn bars. The
 * StarChest fixture supplies a configuration of fifteen chests at ten stars, which has to be in
 * place before EarlyInit reads it, and counts change notices. StarChestLook starts the shell
 * instead, because its test instantiates the real templates of the HUD button and the window and
 * measures the fill.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "rewards/chests/StarChestManager.hpp"
#include "rewards/chests/StarChestPanel.hpp"
#include "rewards/chests/StarChestWindow.hpp"
#include "tests/rewards/RewardFakes.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::rewards {
namespace {

/// Fifteen chests, each known by its id, ten stars apiece.
std::string FifteenChests() {
    std::string chests;
    // Doubled braces are literal ones to fmt, so the first pass gives {"id": 1, "r": []}; the
    // comma goes before later chests alone.
    for (int id = 1; id <= 15; ++id) chests += (id > 1 ? "," : "") + fmt::format(R"({{"id": {}, "r": []}})", id);
    return R"({"s": 10, "OverfullStars": 4, "starChests": [)" + chests + "]}";
}

struct StarChest : testing::Test, test::RewardWorld {
    StarChest() {
        localData.files["StarChests"] = FifteenChests();
        injector.Inject(chest);
        chest.EarlyInit();
        chest.OnChange.Add([this] { ++changes; });
    }

    StarChestManager chest;
    int changes = 0;
};

TEST_F(StarChest, OpeningTakesOnlyTheNeededStarsAndTellsTheSaveTwice) {
    chest.SetTotalStars(9);
    EXPECT_FALSE(chest.ReadyToOpen());
    chest.SetTotalStars(13);
    ASSERT_TRUE(chest.ReadyToOpen());
    // Setting the stars above may have raised notices too, so the count starts again here to cover
    // the opening alone.
    changes = 0;
    chest.OnOpenStarChest();
    EXPECT_EQ(chest.TotalStars(), 3) << "the surplus stays for the next chest";
    EXPECT_EQ(chest.StarChestsOpen(), 1);
    EXPECT_EQ(chest.SpendStars(), 10);
    EXPECT_EQ(changes, 2);
}

TEST_F(StarChest, AfterTheFirstPassTheLastTenChestsComeRoundInTurn) {
    // Up to 14 opened, the next chest is simply opened + 1. From 15 on, the id is 6 + (opened -
    // 15) % 10: 24 gives 6 + 9 = 15, 25 is back at 6, and 31 gives 6 + 6 = 12.
    const struct {
        int opened, chestId;
    } cases[] = {{0, 1}, {14, 15}, {15, 6}, {24, 15}, {25, 6}, {31, 12}};
    for (const auto& [opened, chestId] : cases) {
        chest.SetStarChestsOpen(opened);
        EXPECT_EQ(chest.CurrentStarChest().Id, chestId) << opened << " opened";
    }
    chest.SetStarChestsOpen(0);
    EXPECT_EQ(chest.PreviousStarChest().Id, 1) << "before the first comes the first";
}

TEST_F(StarChest, TheSaveKeepsStarsAndChestsAndAnotherRecordStartsAfresh) {
    chest.SetTotalStars(7);
    chest.SetStarChestsOpen(3);
    const persistence::SaveRecord saved = chest.GetSaveDTO();
    chest.Reset();
    chest.ApplySaveDTO(saved);
    EXPECT_EQ(chest.TotalStars(), 7);
    EXPECT_EQ(chest.StarChestsOpen(), 3);
    // The record holds a type that is not the chest's own; it counts as no save and sets both
    // numbers to zero.
    chest.ApplySaveDTO(persistence::SaveRecord(persistence::RewardItem()));
    EXPECT_EQ(chest.TotalStars(), 0);
    EXPECT_EQ(chest.StarChestsOpen(), 0);
}

TEST(StarChestConfiguration, WithoutChestsTheChestNeverFills) {
    // A price of zero with a chest, a price without chests, and an empty file. The 30 stars set
    // below would be plenty for a chest that costs ten, so it is the configuration that keeps this
    // one shut.
    for (const std::string file : {R"({"s": 0, "starChests": [{"id": 1}]})", R"({"s": 10, "starChests": []})", ""}) {
        test::RewardWorld world;
        world.localData.files["StarChests"] = file;
        StarChestManager chest;
        world.injector.Inject(chest);
        chest.EarlyInit();
        chest.SetTotalStars(30);
        EXPECT_FALSE(chest.ReadyToOpen()) << file;
    }
}

struct StarChestLook : shell::ShellFixture {
    StarChestLook() { Start(); }
};

// The chest's bars, on the map's HUD and in its window, fill as a pill with round ends from the left: no fill at all
// when empty, a round dot at the first star rather than a squeezed sliver, and the whole bar when full.
TEST_F(StarChestLook, TheBarsFillAsAPillThatIsNeverNarrowerThanItIsTall) {
    // The ASSERT macros return from the enclosing function without a value, which is why the
    // lambda returns nothing.
    const auto check = [](SceneObject& root, const std::function<void(float)>& fill) {
        SceneObject* shown = root.FindDescendant("Fill");
        ASSERT_NE(shown, nullptr);
        const RectTransform& rect = shown->GetRectTransform();
        // The fill lies two levels below the object whose width counts as the whole bar.
        const float bar = shown->Parent()->Parent()->GetRectTransform().Size().x;
        fill(0);
        EXPECT_FALSE(shown->ActiveSelf()) << "an empty bar";
        fill(0.02f);
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_GE(rect.Size().x, rect.Size().y) << "a first star";
        EXPECT_LT(rect.Size().x, 1.2f * rect.Size().y);
        // Copied as a number, because rect is a reference and shows the new width after the next
        // fill.
        const float sliver = rect.Size().x;
        fill(0.5f);
        EXPECT_GT(rect.Size().x, sliver);
        EXPECT_LT(rect.Size().x, 0.7f * bar);
        fill(1);
        EXPECT_GT(rect.Size().x, 0.85f * bar) << "a full bar";
    };
    {
        SCOPED_TRACE("the HUD");
        SceneObject& panel = Template::Load("Windows/BaseHud/BaseHud - Elements/Button - ChestStar").Instantiate();
        auto* view = panel.GetComponent<StarChestPanelView>();
        ASSERT_NE(view, nullptr);
        check(panel, [view](float value) { view->SetSliderValue(value); });
    }
    {
        SCOPED_TRACE("the window");
        SceneObject& window = Template::Load("Windows/StarChestWindow/StarChestWindow").Instantiate();
        auto* view = window.GetComponent<StarChestWindowView>();
        ASSERT_NE(view, nullptr);
        check(window, [view](float value) { view->SetSliderValue(value); });
    }
}

}  // namespace
}  // namespace hv::rewards
