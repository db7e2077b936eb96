/*
 * Plays the shipped level tutorials on a headless board, following whatever the lesson points at.
 * A fixture wires the real tutorial manager to small fakes of the services around it, loads the
 * level and steps frames until the script ends. Meanwhile it counts taps, and those taps on cells
 * that made no move. The parameterised test expects such idle taps to be zero on the shipped
 * levels; the last test breaks the setup on purpose, to show that the checks do fail when board
 * and lesson disagree.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/time/ITimer.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Frame.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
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
#include "tools/board/BoardWatcher.hpp"
#include "tools/board/HeadlessBoard.hpp"
#include "tools/board/TutorialFollower.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/level/LevelTutorialScripts.hpp"
#include "tutorials/level/TutorialCleanupManager.hpp"
#include "ui/hud/UILinkStorageManager.hpp"

namespace hv::tutorials {
namespace {

using engine::AbilityId;
using engine::Zirur2Events;
using ui::UILinkKey;

/// A lesson may take this long, in seconds of game time.
constexpr double Patience = 90;
/// A player looks before the next tap.
constexpr double SecondsBetweenTaps = 0.5;

// Returns the key as the text, so the lessons run without any language files.
struct Texts final : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override { return std::string(key); }
};
// Reports that no window is or was open, so nothing of that kind can hold a lesson back.
struct Windows final : ui::IWindowsManagerStub {
    int TotalOpened() const override { return 0; }
    ui::WindowId CurrentPopupId() const override { return ui::WindowId::UNDEFINED; }
};
struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames, float, bool) override {}
};
struct Player final : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 0;
};
// Holds the selected level as an index from 0 and notes each switch of the reshuffling.
struct Bridge final : level::IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return selected; }
    void SetReshuffleEnabled(bool isEnabled) override { reshuffles.push_back(isEnabled); }
    int selected = 0;
    std::vector<bool> reshuffles;
};
/// Fades in by the next frame, as the real one does after its animation.
struct Fader final : system::IFadeManagerStub {
    void SetIsBlockInput(bool) override {}
    void SetOverrideTransparency(float) override {}
    // Notes what is lifted and arms the completion, which the next Tick delivers; it does not fire
    // inside this call, so the caller has finished its own step by then.
    void Fade(const std::vector<UILinkKey>& keys) override {
        lifted = keys;
        isFading = true;
    }
    void UnFade() override { lifted.clear(); }
    void Tick() {
        // The flag is cleared before the event goes out, so a handler that starts another fade
        // arms it anew and gets its completion a frame later.
        if (std::exchange(isFading, false)) OnAnimationCompleteEvent.Invoke();
    }
    std::vector<UILinkKey> lifted;
    bool isFading = false;
};
// Keeps the level steps in the order reported and drops the other kinds.
struct FunnelSteps final : services::ITutorialAnalyticsManager {
    void TryReportFirstLoading() override {}
    void TryReportMapLoadedState() override {}
    void TryReportPopUpTutorialState(services::AnalyticsTutorialState::PopUpTypeTutorial) override {}
    void TryReportLevelTutorialState(services::AnalyticsTutorialState::LevelTutorial state) override {
        reported.push_back(static_cast<int>(state));
    }
    void TryReportMapTutorialState(services::AnalyticsTutorialState::MapTutorial) override {}
    void Reset() override {}
    persistence::SaveRecord GetSaveDTO() override { return {}; }
    void ApplySaveDTO(const persistence::SaveRecord&) override {}
    std::vector<int> reported;
};
struct Analytics final : services::IZirur2AnalyticsManagerStub {};
struct AdsFree final : economy::IAdsFreeManagerStub {
    bool IsEnableAdsFree() const override { return true; }
};
// Answers for any layer with the same one, so whatever the lessons put up lands on a single
// canvas. The canvas must be declared before the layer, which is built from it.
struct Layers final : shell::IUILayers {
    Layers() : canvas(SceneObject::Create("TUTORIAL")), layer(canvas) { canvas.AddComponent<Canvas>(); }
    shell::UICanvasLayer& GetLayer(shell::UILayer) override { return layer; }
    SceneObject& canvas;
    shell::UICanvasLayer layer;
};

// The key is the level's number counted from 1, as in the constructor of Lesson.
const std::map<int, AbilityId> BoosterLessons = {{7, AbilityId::Hammer},
                                                 {18, AbilityId::LinePowerUpMaker},
                                                 {23, AbilityId::ColorMagnet},
                                                 {33, AbilityId::CrossFireworks}};
// Needs an entry for each booster in the table above, since AddInterface looks it up with at(),
// which throws on a missing key.
const std::map<AbilityId, UILinkKey> BoosterButtons = {{AbilityId::Hammer, UILinkKey::GameHud_Hammer},
                                                       {AbilityId::ColorMagnet, UILinkKey::GameHud_ColorMagnet},
                                                       {AbilityId::CrossFireworks, UILinkKey::GameHud_RollingPin},
                                                       {AbilityId::LinePowerUpMaker, UILinkKey::GameHud_BoxOfSoda}};

/// One shipped level with the game's tutorial manager and steps over the real board, and the few pieces of the level's
/// interface that the lessons point at. The player follows the lesson: taps what the hand shows and the board allows,
/// and the buttons that the lesson waits on.
struct Lesson : Tracked {
    /// The lesson of one level, on the board of the same level or of another.
    using Change = std::function<void(engine::LevelConfig&)>;
    // Without a board level the lesson plays on its own board. The change, if given, edits the
    // loaded level before the board is built from it.
    explicit Lesson(int shownLevel, std::optional<int> boardLevel = std::nullopt, const Change& change = {})
        : shown(shownLevel) {
        context = std::make_unique<shell::BaseGameContext>();
        context->Install({std::make_shared<shell::PrefabPathExtenstion>(), TypeOf<ActionManager>(),
                          Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
                          Link::Create<system::LoadPrefabHelpManager, system::ILoadPrefabHelpManager>()});
        context->Initialize();
        // Joins the frame's tick so that the scheduler and the fader advance with each step of the
        // run; the destructor undoes this.
        Frame::Subscribe(FramePhase::Tick, {this, &Lesson::Tick});
        IInjector& injector = context->Injector();
        // These mappings refer to members of the fixture, so the context has to be disposed of
        // while they are alive.
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<system::IFadeManager>().ToValue(fade);
        injector.Map<services::ITutorialAnalyticsManager>().ToValue(funnel);
        injector.Map<services::IZirur2AnalyticsManager>().ToValue(analytics);
        injector.Map<economy::IAdsFreeManager>().ToValue(adsFree);
        injector.Map<shell::IUILayers>().ToValue(layers);
        injector.Map<ui::UILinkStorageManager>().ToValue(links);
        injector.Map<ITutorialCleanupManager>().ToValue(cleanup);
        injector.Map<IGameTutorialManager>().ToValue(manager);
        // Comes after the mappings because the manager's own dependencies are filled from them.
        injector.Inject(manager);
        // The game counts levels from 0 and the fixture from 1: the lesson of level 7 sets both to
        // 6.
        player.level = bridge.selected = shown - 1;

        const std::string text =
            Resources::Read(ResourceKind::Level, fmt::format("Json/level_{}", boardLevel.value_or(shown) - 1)).value();
        level = engine::LevelConfig::Read(text);
        // An empty function would throw when called, and most lessons pass none.
        if (change) change(level);
        board = std::make_unique<tools::HeadlessBoard>(run, level);
        // Lets the opening board come to rest before the lesson can point at anything on it.
        board->Settle();
        AddInterface();
    }
    ~Lesson() {
        // The board goes first, then the tick, then the context: Tick uses the context, so it must
        // be unsubscribed before the context is disposed of. The fakes are destroyed after this
        // body, so they outlast the disposal.
        board.reset();
        Frame::Unsubscribe(FramePhase::Tick, {this, &Lesson::Tick});
        context->Dispose();
    }

    void Tick() {
        // The scheduler's tick and post-tick run before the fader, so a finished fade is reported
        // after the tasks of the same frame.
        context->Require<ITick>().Tick();
        context->Require<ITick>().PostTick();
        fade.Tick();
    }

    /// The goals panel and the booster that the lesson picks, as the level's HUD registers them.
    void AddInterface() {
        SceneObject& goals = SceneObject::Create("Goals", &layers.canvas);
        links.Link(UILinkKey::GameHud_Targets, goals.AddComponent<Button>());
        // Levels without a booster lesson need just the goals panel.
        if (!BoosterLessons.contains(shown)) return;
        const AbilityId booster = BoosterLessons.at(shown);
        Button& button = SceneObject::Create("Booster", &layers.canvas).AddComponent<Button>();
        // Clicking selects the booster on the board, so a lesson that waits for this button goes
        // on through the same path as a click by the player.
        button.onClick.Add(this, [this, booster] { board->SelectBooster(booster); });
        links.Link(BoosterButtons.at(booster), button);
    }

    /// Plays the lesson to its end by its own taps; false, with what it waited for, when it does not end.
    testing::AssertionResult Follow() {
        manager.StartTutorial();
        const double start = Time::Now();
        // Set one pause into the past, so the first tap does not have to wait.
        double lastTap = -SecondsBetweenTaps;
        while (manager.RunningScript()) {
            // Measured in game time, so a slow machine does not make a lesson fail; a lesson that
            // never ends is stopped here instead of looping.
            if (Time::Now() - start > Patience) return testing::AssertionFailure() << "the lesson waits for ever";
            run.Step();
            const Zirur2Events& events = Zirur2Events::Instance();
            // A tap during falling items or a running effect would say nothing about the lesson,
            // so the player waits for a still board.
            if (events.IsMovingItems() || events.IsPowerUpActive() || events.IsAbilityActive()) continue;
            // The step above may have ended the script, and it is dereferenced below, so it is
            // checked again here.
            if (Time::Now() - lastTap < SecondsBetweenTaps || !manager.RunningScript()) continue;
            // The board is at rest now, so the previous tap has had its effect and can be judged
            // before another one changes the count.
            CountIdleTap();
            const auto move = tools::NextTutorialMove(*manager.RunningScript(), links);
            // The lesson shows nothing to tap yet; the loop goes on stepping until it does or
            // patience runs out.
            if (!move) continue;
            if (move->cell) {
                // With a booster selected the tap is spent on the booster and need not count as a
                // move, so no count is kept and the tap is not judged.
                _movesBeforeTap = events.IsAbilitySelect() ? std::nullopt : std::optional(events.CountMove());
                board->Click(*move->cell);
            } else if (move->button) {
                move->button->Click();
            }
            lastTap = Time::Now();
            ++taps;
        }
        board->Settle();
        // Judges the last tap, which the loop has no further pass for once the script has ended.
        CountIdleTap();
        return testing::AssertionSuccess();
    }

    /// A tap on a cell that the lesson shows should be a move, unless a booster takes it.
    void CountIdleTap() {
        // A tap made at a count of 3 is idle if the count is still 3 when the board has settled,
        // and a move if it is 4.
        if (_movesBeforeTap && Zirur2Events::Instance().CountMove() == *_movesBeforeTap) ++idleTaps;
        // Forgets the tap once judged. The loop calls this on many passes, and without the reset
        // one idle tap would be counted again on each.
        _movesBeforeTap.reset();
    }

    // Declared first, so it is built before the rest and destroyed last; the board is constructed
    // with it.
    test::TestRun run;
    // The number of the level whose lesson is played, counted from 1.
    const int shown;
    std::unique_ptr<shell::BaseGameContext> context;
    Texts texts;
    Windows windows;
    Sounds sounds;
    Player player;
    Bridge bridge;
    Fader fade;
    FunnelSteps funnel;
    Analytics analytics;
    AdsFree adsFree;
    Layers layers;
    ui::UILinkStorageManager links;
    TutorialCleanupManager cleanup;
    // Declared after the fakes that are injected into it, so it is destroyed before them.
    GameTutorialManager manager;
    engine::LevelConfig level;
    std::unique_ptr<tools::HeadlessBoard> board;
    // Counts clicks on cells and on buttons alike, while the idle ones below can come from cells
    // alone.
    int taps = 0;
    int idleTaps = 0;

private:
    // The move count just before the last tap on a cell; empty when there is no such tap to judge.
    std::optional<int> _movesBeforeTap;
};

class EveryLesson : public testing::TestWithParam<int> {};

TEST_P(EveryLesson, IsPlayedToItsEndOnItsShippedLevel) {
    Lesson lesson(GetParam());
    ASSERT_TRUE(lesson.Follow());
    // The manager counts levels from 0, the parameter from 1.
    EXPECT_TRUE(lesson.manager.IsTutorialComplete(GetParam() - 1));
    // The events object is shared by the whole program, so a lesson that left it in tutorial mode
    // would go on affecting the board.
    EXPECT_FALSE(Zirur2Events::Instance().IsActiveTutorial()) << "the board's taps are still held";
    EXPECT_FALSE(lesson.windows.BackDisabled);
    EXPECT_FALSE(lesson.funnel.reported.empty()) << "no step of the funnel";
    // Guards against a lesson that ends by itself, for which zero idle taps would prove nothing.
    EXPECT_GT(lesson.taps, 0);
    EXPECT_EQ(lesson.idleTaps, 0) << "the lesson showed a cell where a tap is no move";
    // A lesson need not win the level; an unfinished board is fine as long as it is not lost.
    EXPECT_NE(lesson.board->GetOutcome(), tools::Outcome::lost) << "the lesson lost the level";
}

TEST(EveryLesson, FailsWhereTheBoardDoesNotFitTheLesson) {
    {
        // The rocket lesson on the first level's board: its group of two makes no rocket to wait for.
        Lesson rocket(2, 1);
        // The script goes on waiting until the patience of 90 seconds is used up, and Follow
        // reports that as a failure. The braces around it end this fixture before the next one
        // starts.
        EXPECT_FALSE(rocket.Follow());
    }
    // The first lesson, with the second cube of its pair in a colour that the level does not have.
    Lesson pair(1, 1, [](engine::LevelConfig& level) {
        // Row and column count from 0 here, and at() throws if the level's grid is smaller than
        // that.
        level.FillElements.at(4).at(5) = std::make_shared<engine::Element>(
            engine::Element::Of(engine::ElementTypes::Cell, engine::ElementColors::Purple));
    });
    // This lesson does reach its end although its pair does not match, so a check of the ending
    // alone would miss the fault; the idle taps show it.
    ASSERT_TRUE(pair.Follow());
    EXPECT_GT(pair.idleTaps, 0);
}

// Makes one test per level that has a tutorial, named by its number counted from 1, such as
// Level7.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLesson, testing::ValuesIn(LevelsWithTutorial()),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Level{}", info.param); });

}  // namespace
}  // namespace hv::tutorials
