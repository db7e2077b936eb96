/*
 * Sends change signals through the options command table and checks what reaches the models and
 * which changed signals come back. No view takes part, so the values arrive as a panel would send
 * them after its own checks. Listeners and counters are set up before the dispatch, since they
 * record only what is told from then on.
 */
#include <gmock/gmock.h>

#include "editor/tuning/OptionsCommandsMapping.hpp"
#include "editor/tuning/TuningCommands.hpp"
#include "tests/editor/support/SettingsFixture.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

class TuningCommandsTest : public testing::Test, protected test::SettingsFixture {
protected:
    TuningCommandsTest() { Bind<OptionsCommandsMapping>(); }
};

TEST_F(TuningCommandsTest, MovesAndStarScoresAreStoredAsTypedAndTold) {
    std::vector<int> moves;
    std::vector<StarScore> stars;
    // Declared after the two vectors, so it is destroyed before them and the callbacks never
    // outlive what they write to.
    Tracked listener;
    hub.Get<MovesChangedSignal>().AddListener(&listener, [&](int value) { moves.push_back(value); });
    hub.Get<StarScoreChangedSignal>().AddListener(&listener, [&](StarScore value) { stars.push_back(value); });

    hub.Get<ChangeMovesSignal>().Dispatch(-4);
    hub.Get<ChangeStarScoreSignal>().Dispatch({2, 3000});
    // There is no star 4, so this change is dropped whole: no score moves, and the list of told
    // changes keeps its single entry for star 2.
    hub.Get<ChangeStarScoreSignal>().Dispatch({4, 1});
    EXPECT_EQ(options->Moves(), -4);
    EXPECT_THAT(options->StarsScore(), ElementsAre(0, 3000, 0));
    EXPECT_THAT(moves, ElementsAre(-4));
    EXPECT_THAT(stars, ElementsAre(StarScore{2, 3000}));
}

TEST_F(TuningCommandsTest, SharesAndTheBoostersCountReachTheirModels) {
    const auto generatorsChanged = Count<GeneratorsColorPercentageChangedSignal>();
    const auto boostersChanged = Count<LevelAbilityBoostersCountChangedSignal>();
    hub.Get<ChangeGeneratorColorPercentageSignal>().Dispatch(ElementColor::Red, 60);
    // Generators and the level ability keep separate tables: Red's 60 stays out of the ability
    // model. The command also passes -5 on as it is.
    hub.Get<ChangeLevelAbilityColorPercentageSignal>().Dispatch(ElementColor::Blue, -5);
    hub.Get<LevelAbilityChangeBoostersCountSignal>().Dispatch(0);
    EXPECT_EQ(generators->GetPercentage(ElementColor::Red), 60);
    EXPECT_EQ(ability->GetPercentage(ElementColor::Blue), -5);
    EXPECT_EQ(ability->GetPercentage(ElementColor::Red), 0);
    EXPECT_EQ(ability->BoostersCount(), 0);
    EXPECT_EQ(*generatorsChanged, 1);
    EXPECT_EQ(*boostersChanged, 1);
}

TEST_F(TuningCommandsTest, APowerUpChangeReachesOnlyASettingThatExists) {
    powerUps->Add("LineHor", std::make_shared<PowerUpSetting>());
    const auto changed = Count<PowerUpSettingPropertyChangedSignal>();
    hub.Get<ChangePowerUpSettingPropertySignal>().Dispatch({"LineHor", "Percent", 70});
    // LineVert was never added. The command neither creates the setting nor tells of a change, so
    // the count stays at 1.
    hub.Get<ChangePowerUpSettingPropertySignal>().Dispatch({"LineVert", "Percent", 30});
    EXPECT_EQ(powerUps->Get("LineHor")->GetProperty("Percent"), 70);
    EXPECT_FALSE(powerUps->IsExists("LineVert"));
    EXPECT_EQ(*changed, 1);
}

}  // namespace
}  // namespace hv::editor
