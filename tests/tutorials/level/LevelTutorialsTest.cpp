#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabPathProviders.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/startup/BaseGameContext.hpp"
#include "stubs/IAdsFreeManager.hpp"
#include "stubs/IFadeManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2AnalyticsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "system/loading/LoadPrefabHelpManager.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tests/tutorials/TutorialWorld.hpp"
#include "tools/board/BoardWatcher.hpp"
#include "tools/board/HeadlessBoard.hpp"
#include "tools/board/TutorialFollower.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/level/LevelTutorialScripts.hpp"
#include "tutorials/level/TutorialCleanupManager.hpp"
#include "tutorials/steps/BoardSteps.hpp"
#include "tutorials/steps/TutorialViews.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::tutorials {
namespace {

using namespace fakes;

using engine::AbilityId;
using engine::Zirur2Events;
using ui::UILinkKey;

/// A lesson may take this long, in seconds of game time.
constexpr double Patience = 90;
/// A player looks before the next tap.
constexpr double SecondsBetweenTaps = 0.5;

/// The lessons that have the player make a power-up and use it.
const std::set<int> PowerUpLessons = {2, 3, 4, 13};
const std::map<int, AbilityId> BoosterLessons = {{7, AbilityId::Hammer},
                                                 {18, AbilityId::LinePowerUpMaker},
                                                 {23, AbilityId::ColorMagnet},
                                                 {33, AbilityId::CrossFireworks}};
const std::map<AbilityId, UILinkKey> BoosterButtons = {{AbilityId::Hammer, UILinkKey::GameHud_Hammer},
                                                       {AbilityId::ColorMagnet, UILinkKey::GameHud_ColorMagnet},
                                                       {AbilityId::CrossFireworks, UILinkKey::GameHud_RollingPin},
                                                       {AbilityId::LinePowerUpMaker, UILinkKey::GameHud_BoxOfSoda}};

/// One shipped level with the game's tutorial manager and steps over the real board, and the few pieces of the level's
/// interface that the lessons point at. The player follows the lesson: taps what the hand shows and the board allows,
/// and the buttons that the lesson waits on.
struct Lesson : Tracked {
    using Change = std::function<void(engine::LevelConfig&)>;
    /// The lesson of one level, on the board of the same level or of another.
    explicit Lesson(int shownLevel, std::optional<int> boardLevel = std::nullopt, const Change& change = {})
        : shown(shownLevel) {
        world.player.level = world.bridge.selected = shown - 1;
        const std::string text =
            Resources::Read(ResourceKind::Level, fmt::format("Json/level_{}", boardLevel.value_or(shown) - 1))
                .value_or("");
        level = engine::LevelConfig::Read(text);
        if (change) change(level);
        board = std::make_unique<tools::HeadlessBoard>(run, level);
        board->Settle();
        AddInterface();
    }

    /// The goals panel and the booster that the lesson picks, as the level's HUD registers them.
    void AddInterface() {
        world.AddButton(UILinkKey::GameHud_Targets);
        if (!BoosterLessons.contains(shown)) return;
        const AbilityId booster = BoosterLessons.at(shown);
        world.AddButton(BoosterButtons.at(booster)).onClick.Add(this, [this, booster] {
            board->SelectBooster(booster);
        });
    }

    /// Plays the lesson to its end by its own taps; false, with what it waited for, when it does not end.
    testing::AssertionResult Follow() {
        world.manager.StartTutorial();
        const double start = Time::Now();
        double lastTap = -SecondsBetweenTaps;
        while (world.manager.RunningScript()) {
            if (Time::Now() - start > Patience) return testing::AssertionFailure() << "the lesson waits for ever";
            run.Step();
            const Zirur2Events& events = Zirur2Events::Instance();
            if (events.IsMovingItems() || events.IsPowerUpActive() || events.IsAbilityActive()) continue;
            if (Time::Now() - lastTap < SecondsBetweenTaps || !world.manager.RunningScript()) continue;
            CountIdleTap();
            const auto move = tools::NextTutorialMove(*world.manager.RunningScript(), world.links);
            if (!move) continue;
            if (move->cell) {
                _movesBeforeTap = events.IsAbilitySelect() ? std::nullopt : std::optional(events.CountMove());
                for (const engine::PowerUp kind :
                     {engine::PowerUp::RadialBomb, engine::PowerUp::LinePowerUp, engine::PowerUp::ColorCompass}) {
                    if (std::ranges::count(events.GetAllMatrixPositionPowerUpByType(kind), *move->cell) > 0)
                        ++powerUpTaps;
                }
                board->Click(*move->cell);
            } else if (move->button) {
                move->button->Click();
            }
            lastTap = Time::Now();
            ++taps;
        }
        board->Settle();
        CountIdleTap();
        return testing::AssertionSuccess();
    }

    /// A tap on a cell that the lesson shows should be a move, unless a booster takes it.
    void CountIdleTap() {
        if (_movesBeforeTap && Zirur2Events::Instance().CountMove() == *_movesBeforeTap) ++idleTaps;
        _movesBeforeTap.reset();
    }

    test::TestRun run;
    const int shown;
    TutorialWorld world;
    engine::LevelConfig level;
    std::unique_ptr<tools::HeadlessBoard> board;
    int taps = 0;
    int idleTaps = 0;
    /// Taps on a power-up that the lesson showed.
    int powerUpTaps = 0;

private:
    std::optional<int> _movesBeforeTap;
};

class EveryLesson : public testing::TestWithParam<int> {};

TEST_P(EveryLesson, IsPlayedToItsEndOnItsShippedLevel) {
    Lesson lesson(GetParam());
    DebugLogger::SetLoggerEnabled(true);
    ASSERT_TRUE(lesson.Follow());
    EXPECT_THAT(DebugLogger::GetFullLogs(), testing::Not(testing::HasSubstr("not tutorial action")));
    EXPECT_TRUE(lesson.world.manager.IsTutorialComplete(GetParam() - 1));
    EXPECT_FALSE(Zirur2Events::Instance().IsActiveTutorial()) << "the board's taps are still held";
    EXPECT_FALSE(lesson.world.windows.BackDisabled);
    EXPECT_FALSE(lesson.world.funnel.reported.empty()) << "no step of the funnel";
    EXPECT_GT(lesson.taps, 0);
    EXPECT_EQ(lesson.idleTaps, 0) << "the lesson showed a cell where a tap is no move";
    EXPECT_NE(lesson.board->GetOutcome(), tools::Outcome::lost) << "the lesson lost the level";
    if (PowerUpLessons.contains(GetParam())) {
        EXPECT_GT(lesson.powerUpTaps, 0) << "the lesson went on without the power-up that it teaches";
    }
}

TEST(EveryLesson, IsToldAgainOnTheNextAttemptAfterALoss) {
    Lesson lesson(2);
    ASSERT_TRUE(lesson.Follow());
    lesson.world.manager.RemoveTutorialFromComplete(1);
    EXPECT_FALSE(lesson.world.manager.IsTutorialComplete(1));
    lesson.board.reset();
    lesson.board = std::make_unique<tools::HeadlessBoard>(lesson.run, lesson.level);
    lesson.board->Settle();
    const int taps = lesson.taps;
    ASSERT_TRUE(lesson.Follow());
    EXPECT_GT(lesson.taps, taps) << "the whole lesson again";
    EXPECT_TRUE(lesson.world.manager.IsTutorialComplete(1));
}

TEST(EveryLesson, IsToldAgainOnAReplayOnlyWhileTutorialsAreForced) {
    Lesson lesson(2);
    GameTutorialManager& manager = lesson.world.manager;
    manager.ApplySaveDTO(GameTutorialSaveDTO{{1}});
    lesson.world.player.level = 9;  // The second level, replayed from far ahead.
    manager.StartTutorial();
    EXPECT_FALSE(manager.RunningScript()) << "a replay tells nothing";

    GameTutorialManager::IsCheatForceTutorial() = true;
    EXPECT_EQ(manager.CurrentTutorialID(), 1);
    EXPECT_FALSE(manager.IsTutorialComplete(1)) << "told in an earlier game, it is due again";
    const int taps = lesson.taps;
    ASSERT_TRUE(lesson.Follow());
    EXPECT_GT(lesson.taps, taps) << "the whole lesson on the replay";
    EXPECT_TRUE(manager.IsTutorialComplete(1));
    lesson.world.bridge.selected = 7;  // The eighth level has no lesson to force.
    EXPECT_EQ(manager.CurrentTutorialID(), -1);
}

TEST(EveryLesson, GoesOnWithoutAPowerUpThatDoesNotComeAndFailsWhereTheBoardDoesNotFitIt) {
    {
        // The rocket lesson on the first level's board: its group of two makes no rocket. Its cells hold no group of
        // one colour, so the lesson is not told, and the board is the player's at once; a lesson that is told and
        // whose power-up does not come gives the board back once it has been at rest for a while.
        Lesson rocket(2, 1);
        const double start = Time::Now();
        ASSERT_TRUE(rocket.Follow());
        EXPECT_LT(Time::Now() - start, 4 * PowerUpWatch::GiveUpAfter + 10)
            << "each of its four power-up steps gives up";
        EXPECT_EQ(rocket.powerUpTaps, 0);
        EXPECT_FALSE(Zirur2Events::Instance().IsActiveTutorial()) << "the board's taps are still held";
        EXPECT_FALSE(rocket.world.windows.BackDisabled);
    }
    {
        // The compass lesson on the first level's board: no compass would come, and its cells hold no group of one
        // colour either. The board is the player's without a wait for taps on cells that hold no compass.
        Lesson compass(4, 1);
        const double start = Time::Now();
        ASSERT_TRUE(compass.Follow());
        EXPECT_LT(Time::Now() - start, 4 * PowerUpWatch::GiveUpAfter + 10);
        EXPECT_EQ(compass.powerUpTaps, 0);
        EXPECT_FALSE(Zirur2Events::Instance().IsActiveTutorial()) << "the board's taps are still held";
    }
    // The first lesson, with the second cube of its pair in another colour, as a level changed in the editor may
    // have it: the hand would point at two cubes that a tap cannot clear, so the lesson is not told.
    Lesson pair(1, 1, [](engine::LevelConfig& level) {
        level.FillElements.at(4).at(5) = std::make_shared<engine::Element>(
            engine::Element::Of(engine::ElementTypes::Cell, engine::ElementColors::Purple));
    });
    EXPECT_THAT(LessonMisfit(0, pair.level.FillElements), testing::Optional(testing::HasSubstr("cells 4:4, 4:5")));
    ASSERT_TRUE(pair.Follow());
    EXPECT_EQ(pair.taps, 0);
    EXPECT_TRUE(pair.world.manager.IsTutorialComplete(0)) << "it is not due again on the next attempt";
    EXPECT_FALSE(Zirur2Events::Instance().IsActiveTutorial()) << "the board's taps are still held";
    // Nor the hammer's lesson where its cell is a hole.
    engine::LevelConfig seventh =
        engine::LevelConfig::Read(Resources::Read(ResourceKind::Level, "Json/level_6").value_or(""));
    EXPECT_FALSE(LessonMisfit(6, seventh.FillElements));
    seventh.FillElements.at(8).at(4) = std::make_shared<engine::Element>(
        engine::Element::Of(engine::ElementTypes::DisabledCellNotPassable, engine::ElementColors::None));
    EXPECT_TRUE(LessonMisfit(6, seventh.FillElements));
}

TEST(EveryLesson, KeepsTheCellsItLightsClearOfItsDimmingUntilTheyAreCleared) {
    Lesson lesson(1);
    const auto holes = [&] {
        std::vector<TutorialCellHole*> found;
        for (SceneObject* child : lesson.world.layers.canvas.Children()) {
            if (auto* hole = child->GetComponent<TutorialCellHole>(); hole && child->ActiveSelf())
                found.push_back(hole);
        }
        return found;
    };
    lesson.world.manager.StartTutorial();
    lesson.run.RunFor(3);
    const std::vector<TutorialCellHole*> lit = holes();
    ASSERT_EQ(lit.size(), 2u) << "the pair at (4,4) and (5,4)";
    for (TutorialCellHole* hole : lit) {
        const auto* mask = hole->Object().GetComponent<SpriteMask>();
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->hasRange) << "it opens the fade and nothing else";
        EXPECT_TRUE(mask->AppliesTo({SortingLayer("UI_NOTIFICATION"), TutorialCellHole::FadeOrder}));
        EXPECT_FALSE(mask->AppliesTo({SortingLayer("UI_NOTIFICATION"), TutorialCellHole::FadeOrder + 1}));
        EXPECT_FALSE(mask->AppliesTo({SortingLayer("UI_POPUP"), 0}));
    }
    ASSERT_TRUE(lesson.Follow());
    lesson.run.Step();
    EXPECT_TRUE(holes().empty()) << "the cleared pair takes its holes along";
}

TEST(EveryLesson, HasItsHandPointAtAPowerUpThatComesAfterWhatIsUnusedWasUnloaded) {
    // The board of the second level, which has no rocket before the lesson's group of five is tapped.
    Lesson lesson(2);
    IContext& context = *lesson.world.context;
    auto& prefabs = context.Require<shell::IPrefabManager>();
    const auto hand = std::make_shared<TutorialPointCellOfTypeAction>(engine::PowerUp::LinePowerUp, Vec2(0), Vec3(0));
    context.Injector().Inject(*hand);
    hand->Run(context.Require<ActionManager>(), context);
    lesson.run.RunFor(1);
    ASSERT_FALSE(hand->PointedCell()) << "there is no rocket yet";
    // As at a change of scene while the hand's template waits with the step.
    prefabs.UnloadUnusedAssets();
    lesson.board->Click({4, 4});
    lesson.run.RunFor(1);
    ASSERT_TRUE(hand->PointedCell()) << "no hand over the rocket";
    EXPECT_EQ(prefabs.Get("TUTORIAL - HAND", true)->LinksCount(), 1) << "the hand on the board, and no use kept";
    hand->Dispose();
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLesson, testing::ValuesIn(LevelsWithTutorial()),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Level{}", info.param); });

}  // namespace
}  // namespace hv::tutorials
