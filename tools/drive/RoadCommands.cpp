#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbStateFlowManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/net/Http.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/FileWriter.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Nodes.hpp"
#include "tutorials/map/MapTutorialManager.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/BaseWindowView.hpp"

namespace hv::drive {
namespace {

using game::GameState;
using ui::WindowId;

/// Each step of the road answers one thing that the game shows; a try of a level takes some twenty of them.
constexpr int MostStepsPerLevel = 200;
/// A hard level, such as the last of the map, may take many tries, each lost to the end of its moves; a level that no
/// number of tries wins ends the road.
constexpr int MostTriesPerLevel = 60;
constexpr int MostLevels = 3000;
constexpr double Milliseconds = 1000;

std::vector<WindowId> OpenWindows(const DrivenGame& game) {
    std::vector<WindowId> ids;
    for (const ui::WindowIdData& window : game.Require<ui::IWindowsManager>().WindowIdList()) ids.push_back(window.Id);
    return ids;
}

bool IsOpen(const DrivenGame& game, WindowId id) { return std::ranges::count(OpenWindows(game), id) > 0; }

bool IsMapLessonRunning(const DrivenGame& game) {
    const auto* lessons =
        dynamic_cast<const tutorials::MapTutorialManager*>(&game.Require<tutorials::IMapTutorialManager>());
    return lessons && lessons->RunningScript();
}

/// How long frames took, in buckets of ten microseconds: the same few kilobytes however long the run.
class FrameTimes {
public:
    void Add(double seconds) {
        seconds = std::max(seconds, 0.0);
        const auto bucket = static_cast<size_t>(std::min(seconds / BucketSeconds, static_cast<double>(Buckets)));
        ++_counts[std::min(bucket, _counts.size() - 1)];
        ++_total;
        _worst = std::max(_worst, seconds);
    }
    int Total() const { return static_cast<int>(_total); }
    double Worst() const { return _worst; }
    /// The upper end of the bucket below which that fraction of the frames lies.
    double Percentile(double fraction) const {
        const auto wanted = static_cast<uint64_t>(std::ceil(fraction * static_cast<double>(_total)));
        uint64_t seen = 0;
        for (size_t bucket = 0; bucket < _counts.size(); ++bucket) {
            seen += _counts[bucket];
            if (seen >= wanted && seen > 0) return std::min(static_cast<double>(bucket + 1) * BucketSeconds, _worst);
        }
        return _worst;
    }
    /// How many frames took longer.
    int Over(double seconds) const {
        uint64_t over = 0;
        for (auto bucket = static_cast<size_t>(seconds / BucketSeconds); bucket < _counts.size(); ++bucket)
            over += _counts[bucket];
        return static_cast<int>(over);
    }

private:
    static constexpr double BucketSeconds = 10e-6;
    static constexpr size_t Buckets = 10'000;

    std::array<uint64_t, Buckets + 1> _counts{};
    uint64_t _total = 0;
    double _worst = 0;
};

/// A slow frame, and what the game showed in it.
struct SlowFrame {
    Runtime::StepTimes took;
    std::string where;
};

/// The frames since the last `frames`, all of them and those outside loading screens, by the wall clock and by the
/// processor's time, with those outside loading screens that took the most of the processor.
struct FrameRecord {
    static constexpr size_t SlowestKept = 5;

    void Add(const Runtime::StepTimes& took) {
        all.Add(took.seconds);
        allProcessor.Add(took.processorSeconds);
    }
    void AddOutsideLoading(const Runtime::StepTimes& took, const std::function<std::string()>& where) {
        Add(took);
        outsideLoading.Add(took.seconds);
        outsideLoadingProcessor.Add(took.processorSeconds);
        if (slowest.size() == SlowestKept && took.processorSeconds <= slowest.back().took.processorSeconds) return;
        slowest.push_back({took, where()});
        std::ranges::sort(slowest, std::ranges::greater(),
                          [](const SlowFrame& frame) { return frame.took.processorSeconds; });
        if (slowest.size() > SlowestKept) slowest.pop_back();
    }

    FrameTimes all;
    FrameTimes outsideLoading;
    FrameTimes allProcessor;
    FrameTimes outsideLoadingProcessor;
    std::vector<SlowFrame> slowest;
};

/// Whether the frame belongs to a loading screen: a change of state, or the loading window over the game.
bool IsLoading(const DrivenGame& game) {
    IContext* context = game.FindContext();
    if (!context) return true;
    const auto& states = game.Require<game::IGameStateManager>();
    if (!states.IsCurrent(GameState::Main) && !states.IsCurrent(GameState::Game)) return true;
    const auto* loading = context->Injector().Get<ui::LoadingComponent>();
    return loading && loading->LoadingView().Object().ActiveInHierarchy();
}

/// The state, the level and the open windows.
std::string Where(const DrivenGame& game) {
    const auto& states = game.Require<game::IGameStateManager>();
    const char* screen = states.IsCurrent(GameState::Main)        ? "the map"
                         : states.IsCurrent(GameState::HillClimb) ? "the climb"
                                                                  : "a level";
    std::string where = fmt::format("{} at level {}", screen, game.Require<services::IPlayerManager>().VisibleLevel());
    for (const WindowId id : OpenWindows(game)) where += " " + EnumName(id);
    return where;
}

double RoundedMilliseconds(double seconds) { return std::round(seconds * Milliseconds * 1000) / 1000; }

/// The percentiles, the worst and the frames over budget, in milliseconds.
Value Summarise(const FrameTimes& all, const FrameTimes& outsideLoading) {
    constexpr double FrameBudget = 1.0 / 60;
    return Value::Of({{"p50", RoundedMilliseconds(all.Percentile(0.5))},
                      {"p99", RoundedMilliseconds(all.Percentile(0.99))},
                      {"worst", RoundedMilliseconds(all.Worst())},
                      {"worstOutsideLoading", RoundedMilliseconds(outsideLoading.Worst())},
                      {"overBudgetOutsideLoading", outsideLoading.Over(FrameBudget)}});
}

Value Summarise(const FrameRecord& record) {
    Value::Array slowest;
    for (const SlowFrame& frame : record.slowest) {
        slowest.push_back(Value::Of({{"ms", RoundedMilliseconds(frame.took.seconds)},
                                     {"processorMs", RoundedMilliseconds(frame.took.processorSeconds)},
                                     {"at", frame.where}}));
    }
    Value answer = Summarise(record.all, record.outsideLoading);
    answer.Set("frames", record.all.Total());
    answer.Set("loadingFrames", record.all.Total() - record.outsideLoading.Total());
    answer.Set("processor", Summarise(record.allProcessor, record.outsideLoadingProcessor));
    answer.Set("slowestOutsideLoading", std::move(slowest));
    return answer;
}

/// Taps the object if a tap reaches it now. Whether it did.
bool TapIfThere(Driver& driver, std::string_view pathEnd) {
    try {
        driver.Tap(AimAt(FindObject(pathEnd)));
        return true;
    } catch (const std::exception&) {
        return false;  // Not there yet: the next step looks again.
    }
}

/// Taps the object where a tap reaches it now, and not a window's button beneath another. Whether it did.
bool TapIfReachable(Driver& driver, std::string_view pathEnd) {
    for (const Node& node : VisibleNodes()) {
        if (node.tapPoint && UniquePath(*node.object).ends_with(pathEnd)) {
            driver.Tap(*node.tapPoint);
            return true;
        }
    }
    return false;
}

}  // namespace

bool CloseAdvert(Driver& driver) {
    constexpr double AdvertSeconds = 5;
    const SceneObject* learnMore = nullptr;
    try {
        learnMore = &FindObject("LearnMore");
    } catch (const std::exception&) {
        return false;  // None plays.
    }
    const std::string close = UniquePath(*learnMore->Parent()) + "/Close";
    driver.Frames().RunFor(AdvertSeconds);
    TapIfThere(driver, close);
    return true;
}

namespace {

/// Runs frames until the game is at rest, or as far as it comes: the next step goes on from there. Whether it came to
/// rest.
bool Settle(Driver& driver) {
    try {
        driver.UntilIdle();
        return true;
    } catch (const std::exception&) {
        return false;  // Something still moves, which the next step sees for itself.
    }
}

/// A window that none of the answers fits, or that covers the button they tap, as the settling leaves it: closed by
/// the close button in front where a tap reaches one, as a player would, or else by the back key.
void CloseTheTopWindow(Driver& driver, const DrivenGame& game) {
    const std::vector<WindowId> before = OpenWindows(game);
    Settle(driver);
    if (before.empty() || OpenWindows(game) != before) return;
    std::optional<Vec2> close;
    for (const Node& node : VisibleNodes()) {
        if (node.tapPoint && UniquePath(*node.object).ends_with("/Frame/Close")) close = node.tapPoint;
    }
    if (close) {
        driver.Tap(*close);
        driver.Frames().RunFor(1);
    } else {
        driver.Do("back");
    }
}

/// Out of lives, a player leaves the game until the next life comes, and then plays on.
void WaitAwayFor(Driver& driver, TimeSpan wait) {
    driver.Do("pause");
    driver.Do(fmt::format("skip {}", std::ceil(TotalSeconds(wait)) + 2));
    driver.Do("resume");
    driver.Frames().RunFor(1);
}

/// One step of a player's road: the answer to the window that waits, the tap on the board or on the map's Play, or a
/// moment's wait.
void Step(Driver& driver, const DrivenGame& game) {
    const auto& states = game.Require<game::IGameStateManager>();
    const std::vector<WindowId> windows = OpenWindows(game);
    const auto shows = [&](WindowId id) { return std::ranges::find(windows, id) != windows.end(); };
    const auto waitAndTap = [&](std::string_view pathEnd) {
        driver.Frames().RunFor(1);
        TapIfThere(driver, pathEnd);
    };
    if (CloseAdvert(driver)) return;
    // The store's sheet for a purchase lies over everything, the purchase's spinner and the window that began it, and
    // takes every tap: a player on the road buys nothing for money and cancels it, which gives the game its answer.
    if (TapIfReachable(driver, "StoreSheet/Popup/Frame/Content/Buttons/Cancel")) {
        driver.Frames().RunFor(1);
        return;
    }
    // The windows that a player answers with one button, in the order they come over one another: Rate us may open
    // over the level's start, and the settings, the bank or the sign-in window over a level's complete window, where a
    // stray tap or a lesson opened them; they are closed. A notice of a lost connection is confirmed. The back key
    // leaves Rate us open, so a player who does not want to rate the game closes it; one who did not mean to quit
    // stays; the out-of-moves window's first close offers more moves once more, and its second gives the level up.
    struct Answer {
        WindowId window;
        std::string_view button;
    };
    static constexpr Answer OneButtonAnswers[] = {
        {WindowId::RATE_US, "RateUsWindow/Frame/Close"},
        {WindowId::QUIT, "QuitWindow/Frame/Content/PlayOn"},
        {WindowId::CONFIRMATION, "ConfirmationPopup/Frame/Content/Confirm"},
        {WindowId::CORVELLA_ID_CONNECT, "ConnectCorvellaIDPoup/Frame/Close"},
        {WindowId::BANK, "BankWindow/Frame/Close"},
        {WindowId::SETTINGS, "SettingsWindow/Frame/Close"},
        {WindowId::LEVEL_QUIT, "LevelQuitWindow/Frame/Close"},
        {WindowId::HILL_CLIMB_LEVEL_QUIT, "HillClimbQuitWindow/Frame/Close"},
        {WindowId::LEVEL_SETTINGS, "LevelSettingsPopup/Frame/Close"},
        {WindowId::LEVEL_COMPLETE, "/LevelCompleteWindow/Frame/Content/Next"},
        {WindowId::HILL_CLIMB_LEVEL_COMPLETE, "HillClimbLevelCompleteWindow/Frame/Content/Next"},
        {WindowId::NO_MORE_MOVES, "NoMoreMovesWindow/Frame/Close"},
        {WindowId::LEVEL_RETRY, "LevelRetryWindow/Frame/Content/Retry"},
    };
    if (std::ranges::any_of(OneButtonAnswers, [&](const Answer& a) { return shows(a.window); })) {
        // The one on top is answered: a window that waits behind another takes its turn later.
        Settle(driver);
        for (const Answer& answer : OneButtonAnswers) {
            if (shows(answer.window) && TapIfReachable(driver, answer.button)) return;
        }
    }
    // The account's sign-in pages, which the complete window's Connect opens over it, are closed by their close, and
    // first the notice of a lost connection over them.
    if (TapIfReachable(driver, "Window - NoConnection/Frame/Content/Buttons/Close")) return;
    if (TapIfReachable(driver, "Window - Head Portrait/Quit")) return;
    if (shows(WindowId::MORE_LIVES)) {
        // Out of lives: a player plays on once a life is there, and until then leaves the game for the time it takes.
        Settle(driver);
        if (TapIfThere(driver, "Buttons/PlayOn")) return;
        WaitAwayFor(driver, game.Require<map::ILivesManager>().ReceiveNewLifeTimeLeft());
    } else if (shows(WindowId::MORE_HILL_CLIMB_LIVES)) {
        // The climb's own lives, the same way: its window's Play waits for all of them, so once one is there the
        // window is closed for the level's start beneath it.
        Settle(driver);
        const auto& lives = game.Require<events::IHillClimbLivesManager>();
        if (!lives.IsNoLives()) {
            TapIfThere(driver, "MoreHillClimbLivesWindow/Frame/Close");
            return;
        }
        WaitAwayFor(driver, lives.ReceiveNewLifeTimeLeft());
    } else if (shows(WindowId::REWARDS)) {
        // A chest that an event paid out, over the window that paid it, as the city's end: opened, then taken.
        Settle(driver);
        TapIfThere(driver, "Open");
        driver.Frames().RunFor(4);
        TapIfThere(driver, "Claim");
    } else if (shows(WindowId::WELCOME_MESSAGE) || shows(WindowId::EPISODE_COMPLETED)) {
        waitAndTap("Continue");
    } else if (shows(WindowId::NEW_POSTCARD)) {
        waitAndTap("NewPostcardWindow/Frame/Content/Speech");
    } else if (shows(WindowId::CHANGE_EPISODE)) {
        waitAndTap("One");
    } else if (shows(WindowId::DAILY_BONUS_EVENT)) {
        // Its button comes alive after a few seconds.
        driver.Frames().RunFor(5);
        TapIfThere(driver, "Claim");
    } else if (shows(WindowId::FIRST_ATTEMPT)) {
        // The crowns of first tries: once its chests have moved, Continue, or Claim for the city's chest.
        Settle(driver);
        TapIfThere(driver, "FirstAttemptEventWindow/Frame/Content/Continue");
    } else if (shows(WindowId::DAYLY_TASK)) {
        // The day's task, with its reward once it is reached.
        Settle(driver);
        TapIfThere(driver, "DailyTaskWindow/Frame/Content/Body/Continue");
    } else if (shows(WindowId::LEVEL_START)) {
        Settle(driver);
        // The first time boosters are offered, a lesson asks to take one first.
        if (game.Require<tutorials::IMapTutorialManager>().GetCurrentTutorial() == tutorials::TutorialIDS::PowerUps) {
            waitAndTap("Rocket");
            driver.Frames().RunFor(0.5);
        }
        if (!TapIfReachable(driver, "Play")) CloseTheTopWindow(driver, game);
    } else if (states.IsCurrent(GameState::Game) && std::ranges::all_of(windows, [](WindowId id) {
                   return id == WindowId::LEVEL_GOAL || id == WindowId::GAME_LOGO;
               })) {
        Settle(driver);
        if (states.IsCurrent(GameState::Game) && OpenWindows(game).empty()) driver.Do("bot");
    } else if (shows(WindowId::BUY_BOOSTER) && states.IsCurrent(GameState::Game)) {
        // After a few losses the level offers a booster for the next try: a player takes one of their own, and
        // declines one for coins; the outcome of a purchase over it, such as one cancelled, is closed first.
        Settle(driver);
        if (!TapIfReachable(driver, "BuyBoosterPopup/Frame/Content/Use") &&
            !TapIfReachable(driver, "BuyBoosterPopup/Frame/Close"))
            CloseTheTopWindow(driver, game);
    } else if (shows(WindowId::HILL_CLIMB_LEVEL_START)) {
        Settle(driver);
        if (!TapIfReachable(driver, "HillClimbLevelStartWindow/Frame/Content/Play")) CloseTheTopWindow(driver, game);
    } else if (states.IsCurrent(GameState::HillClimb)) {
        // The climb's map: its notices are closed, where the back key would leave the climb only when none is open;
        // at rest, the HUD's Play opens the next level's start, and at the top its back button leads home.
        Settle(driver);
        if (!states.IsCurrent(GameState::HillClimb) ||
            game.Require<events::IHillClimbStateFlowManager>().State() != events::HillClimbFlowStates::Idle)
            return;
        if (!windows.empty()) {
            CloseTheTopWindow(driver, game);
        } else if (OpenWindows(game).empty()) {
            waitAndTap(game.Require<events::IHillClimbManager>().IsRewardReceived()
                           ? "BaseHud - HillClimb/TopArea/Bottom/Back"
                           : "BaseHud - HillClimb/TopArea/Bottom/Play/Button - Play/Button");
        }
    } else if (states.IsCurrent(GameState::Main) && IsMapLessonRunning(game)) {
        // A lesson of the map that opens a window of its own, such as the team lesson's "Join a Team", is followed
        // through its windows.
        Settle(driver);
        driver.Do("lesson");
    } else if (states.IsCurrent(GameState::Main) && windows.empty()) {
        driver.Do("lesson");
        Settle(driver);
        if (OpenWindows(game).empty() &&
            game.Require<game::IMainStateFlowManager>().State() == game::MainFlowStates::Idle)
            waitAndTap("Button - Play/Button");
    } else if (!windows.empty()) {
        // On the map, an offer or a notice of its own, which a player closes, once for a window still there at rest: a
        // back key too many would ask to quit the game. In a level, an event's window that a tap on its icon opened,
        // or the outcome of a purchase.
        CloseTheTopWindow(driver, game);
    } else {
        driver.Frames().RunFor(0.5);
    }
}

}  // namespace

void AddRoadCommands(Driver& driver, const DrivenGame& game) {
    auto record = std::make_shared<FrameRecord>();
    // A frame on the virtual clock waits for the loopback servers' answers and for the writes of files, which the
    // game's own frames never do.
    const auto awaitedSoFar = [] { return Http::SecondsAwaited() + files::SecondsAwaited(); };
    driver.Frames().OnStepped([record, game, awaitedSoFar, awaited = awaitedSoFar()](Runtime::StepTimes took) mutable {
        const double total = awaitedSoFar();
        took.seconds -= total - std::exchange(awaited, total);
        if (IsLoading(game)) return record->Add(took);
        record->AddOutsideLoading(took, [&game] { return Where(game); });
    });
    driver.Add("frames", [record] {
        Value answer = Summarise(*record);
        *record = {};
        return answer;
    });
    driver.Add("road", [&driver, game](Arguments& arguments) {
        const int levels = static_cast<int>(arguments.Number("LEVELS", 1, MostLevels));
        arguments.End();
        const auto isPlaying = [&] {
            const auto* states = game.FindContext() ? &game.Require<game::IGameStateManager>() : nullptr;
            return states && (states->IsCurrent(GameState::Main) || states->IsCurrent(GameState::Game) ||
                              states->IsCurrent(GameState::HillClimb));
        };
        if (!isPlaying())
            throw std::runtime_error("the road starts on the map or in a level: `until state Main` first");
        auto& player = game.Require<services::IPlayerManager>();
        const auto& states = game.Require<game::IGameStateManager>();
        const auto& climb = game.Require<events::IHillClimbManager>();
        const int first = player.VisibleLevel();
        // The climb's levels won count too: each one a step up its ladder, and the top's, which leaves the ladder on
        // its last step, the reward.
        int climbWins = 0;
        int climbLevel = climb.Level();
        bool climbTop = climb.IsRewardReceived();
        // On the map's last level the player's level stays where it is while it and the levels after it are won:
        // there their complete windows count them.
        const int lastLevel = game.Require<map::IMapMetaManager>().MaxLevelIndexInGame() + 1;
        int winsAtTheEnd = 0;
        bool completeShown = IsOpen(game, WindowId::LEVEL_COMPLETE);
        const auto won = [&] {
            if (climb.Level() > climbLevel) climbWins += climb.Level() - climbLevel;
            if (climb.IsRewardReceived() && !climbTop) ++climbWins;
            climbLevel = climb.Level();
            climbTop = climb.IsRewardReceived();
            const bool shown = IsOpen(game, WindowId::LEVEL_COMPLETE);
            if (shown && !completeShown && player.VisibleLevel() >= lastLevel) ++winsAtTheEnd;
            completeShown = shown;
            return player.VisibleLevel() - first + winsAtTheEnd + climbWins;
        };
        // A road in the climb ends with the climb, once its chest is taken and the player is home.
        const auto isClimbOver = [&] {
            return climbWins > 0 && climb.IsRewardReceived() && states.IsCurrent(GameState::Main);
        };
        // Each try of a level, from its start, has its own share of steps.
        int tries = 0;
        int triesSinceWin = 0;
        int wonBefore = won();
        bool inLevel = states.IsCurrent(GameState::Game);
        for (int step = 0; won() < levels && !isClimbOver(); ++step) {
            if (!inLevel && states.IsCurrent(GameState::Game)) {
                ++tries;
                ++triesSinceWin;
            }
            inLevel = states.IsCurrent(GameState::Game);
            if (won() != wonBefore) {
                wonBefore = won();
                triesSinceWin = 0;
            }
            if (triesSinceWin > MostTriesPerLevel) {
                throw std::runtime_error(fmt::format("the road won no level in {} tries, at {}", MostTriesPerLevel,
                                                     driver.Do("state").ToJson()));
            }
            if (step > MostStepsPerLevel * (won() + tries + 1)) {
                throw std::runtime_error(
                    fmt::format("the road is stuck after {} levels won, at {}", won(), driver.Do("state").ToJson()));
            }
            Step(driver, game);
        }
        // The last level's complete window is left for the map or the climb, as a player would; the climb's top is
        // followed through its chest back to the world map.
        const auto isFinishing = [&] {
            return IsOpen(game, WindowId::LEVEL_COMPLETE) || IsOpen(game, WindowId::HILL_CLIMB_LEVEL_COMPLETE) ||
                   (climb.IsRewardReceived() && climbWins > 0 && !states.IsCurrent(GameState::Main));
        };
        for (int step = 0; step < MostStepsPerLevel && isFinishing(); ++step) Step(driver, game);
        Settle(driver);
        return Value::Of({{"won", won()}, {"level", driver.Do("state")["level"]}});
    });
}

}  // namespace hv::drive
