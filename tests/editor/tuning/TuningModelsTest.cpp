/*
 * Checks the tuning models on their own, with no signals, commands or views. Both share models
 * keep a table of colours whose sum decides whether it is full or over, the options model keeps
 * three star scores, and the power-up model keeps named settings in the order they were added.
 * Input outside a table is handled differently by each: an extra colour is appended, an unknown
 * star is ignored, a repeated name is not added again.
 */
#include <gmock/gmock.h>

#include "editor/tuning/TuningModels.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ColorSharesTest, ANewTableHoldsTheSevenColoursAtNoneAndTheSumDecidesFullness) {
    GeneratorsModel shares;
    ASSERT_EQ(shares.ColorsPercentage().size(), 7U);
    EXPECT_THAT(shares.ColorsPercentage().front(), Pair(ElementColor::Blue, 0));
    EXPECT_THAT(shares.ColorsPercentage().back(), Pair(ElementColor::Super, 0));

    const struct {
        std::vector<int32_t> percents;
        bool full, overflow;
    } cases[] = {
        {{30, 30, 40}, true, false}, {{30, 30, 40, 10}, false, true}, {{90}, false, false}, {{-5, 105}, true, false}};
    // The sum alone decides: 30 + 30 + 40 is full, 10 more makes 110 and overflows, 90 is neither,
    // and -5 + 105 counts as full although no single share is in range. Clearing first keeps one
    // case out of the next.
    for (const auto& [percents, full, overflow] : cases) {
        shares.ClearColors();
        for (size_t i = 0; i < percents.size(); ++i) shares.SetPercentage(ShareColors[i], percents[i]);
        EXPECT_EQ(shares.IsFull(), full) << shares.Fullness();
        EXPECT_EQ(shares.IsOverflow(), overflow) << shares.Fullness();
    }
    // The last case is still in the table: Blue holds -5 and the second colour 105. Only a share
    // above zero counts as used, hence 1.
    EXPECT_EQ(shares.GetPercentage(ElementColor::Blue), -5);
    EXPECT_EQ(shares.UsedColorsCount(), 1);
}

TEST(ColorSharesTest, AColourOutsideTheSevenIsAppended) {
    LevelAbilityModel ability;
    ability.SetPercentage(ElementColor::Rnd, 10);
    EXPECT_EQ(ability.ColorsPercentage().size(), 8U);
    EXPECT_THAT(ability.ColorsPercentage().back(), Pair(ElementColor::Rnd, 10));
    // Clearing restores the seven colours at zero and drops the eighth, instead of just zeroing
    // it.
    ability.ClearColors();
    EXPECT_EQ(ability.ColorsPercentage().size(), 7U);
}

TEST(OptionsModelTest, OnlyStarsOneToThreeTakeAScore) {
    OptionsModel options;
    EXPECT_THAT(options.StarsScore(), ElementsAre(0, 0, 0));
    // Stars are numbered from 1, so star 2 lands at index 1. Numbers 0 and 4 change nothing.
    options.SetStarScore(2, 3000);
    options.SetStarScore(0, 7);
    options.SetStarScore(4, 7);
    EXPECT_THAT(options.StarsScore(), ElementsAre(0, 3000, 0));
    options.SetStarsScore({1, 2, 3});
    options.ClearStarsScore();
    EXPECT_THAT(options.StarsScore(), ElementsAre(0, 0, 0));
}

TEST(PowerUpSettingsModelTest, SettingsKeepTheirOrderAndAbsentPropertiesReadAsNone) {
    PowerUpSettingsModel model;
    auto horizontal = std::make_shared<PowerUpSetting>();
    horizontal->SetProperty(PowerUpSetting::Percent, 50);
    model.Add("LineHor", horizontal);
    model.Add("LineVert", std::make_shared<PowerUpSetting>());
    // Adding a name again keeps the first setting: the list stays at two entries and Get still
    // returns the very object added before.
    model.Add("LineHor", std::make_shared<PowerUpSetting>());
    ASSERT_EQ(model.Settings().size(), 2U);
    EXPECT_EQ(model.Settings()[0].first, "LineHor");
    EXPECT_EQ(model.Get("LineHor"), horizontal);
    EXPECT_EQ(model.Get("LineVert")->GetProperty("Percent"), 0);
    EXPECT_EQ(model.Get("Bomb"), nullptr);

    // An existing property is overwritten in its place, a new one goes to the end. The model
    // shares this object, so no second Add is needed.
    horizontal->SetProperty("Percent", 70);
    horizontal->SetProperty("Weight", 3);
    EXPECT_THAT(horizontal->Properties(), ElementsAre(Pair("Percent", 70), Pair("Weight", 3)));
    model.Remove("LineHor");
    EXPECT_FALSE(model.IsExists("LineHor"));
}

}  // namespace
}  // namespace hv::editor
