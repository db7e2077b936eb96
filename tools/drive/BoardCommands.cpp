#include <fmt/format.h>

#include "contracts/game/IGameStateFlowManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/model/Contexts.hpp"
#include "level/hud/LevelHudViews.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "tools/board/BoardSnapshot.hpp"
#include "tools/board/BoardWatcher.hpp"
#include "tools/board/Bot.hpp"
#include "tools/board/TutorialFollower.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/drive/Nodes.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/map/MapTutorialManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::drive {
namespace {

constexpr int MostCells = 64;
/// How long a level may take the bot, in seconds of game time.
constexpr double BotPatience = 300;
/// A player looks at the board before the next tap.
constexpr double SecondsBetweenTaps = 0.6;

bool IsInLevel(const DrivenGame& game) {
    return game.FindContext() && game.Require<game::IGameStateManager>().IsCurrent(game::GameState::Game);
}

/// The open window that waits for the player, none while only the windows that close by themselves are open.
std::optional<ui::WindowId> WaitingWindow(const DrivenGame& game) {
    for (const ui::WindowIdData& window : game.Require<ui::IWindowsManager>().WindowIdList()) {
        if (window.Id != ui::WindowId::LEVEL_GOAL && window.Id != ui::WindowId::GAME_LOGO) return window.Id;
    }
    return std::nullopt;
}

bool IsGoalWindowOpen(const DrivenGame& game) {
    return std::ranges::any_of(game.Require<ui::IWindowsManager>().WindowIdList(),
                               [](const ui::WindowIdData& window) { return window.Id == ui::WindowId::LEVEL_GOAL; });
}

/// Whether the running board would take a tap now.
bool TakesTaps() {
    const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    return !board.IsInputBlock && !board.IsPopupOpen && !board.IsMovingItems() && !board.IsPowerUpActive();
}

std::string WhyNoTaps(const DrivenGame& game) {
    const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    return fmt::format(
        "the level did not end (flow {}, board {}, moves {}, goals {}, input {}, pop-up {}, moving {}, power-up {})",
        EnumName(game.Require<game::IGameStateFlowManager>().State()),
        static_cast<int>(engine::Contexts::SharedInstance().game.GameBoardState().State), board.CountMove(),
        board.IsAllInstantGoalComplete() ? "done" : "open", board.IsInputBlock ? "blocked" : "free",
        board.IsPopupOpen ? "open" : "none", board.IsMovingItems(), board.IsPowerUpActive());
}

/// The script of the level's lesson while one runs.
const ActionBase* RunningLesson(const DrivenGame& game) {
    const auto* lessons =
        dynamic_cast<const tutorials::GameTutorialManager*>(&game.Require<tutorials::IGameTutorialManager>());
    return lessons ? lessons->RunningScript().get() : nullptr;
}

/// The script of the level's lesson or of the map's, while one runs.
const ActionBase* RunningAnyLesson(const DrivenGame& game) {
    if (!game.FindContext()) return nullptr;
    if (const ActionBase* lesson = RunningLesson(game)) return lesson;
    const auto* lessons =
        dynamic_cast<const tutorials::MapTutorialManager*>(&game.Require<tutorials::IMapTutorialManager>());
    return lessons ? lessons->RunningScript().get() : nullptr;
}

/// Where a player taps to do what the lesson waits for; none while it waits for something else.
std::optional<Vec2> LessonTap(const std::optional<tools::TutorialMove>& move) {
    if (!move) return std::nullopt;
    if (move->cell) return tools::ScreenPointOf(*move->cell);
    if (move->button) return Canvas::ScreenRect(move->button->Object()).Center();
    return std::nullopt;
}

/// The rewards window waits for its open and claim buttons, which a player taps, and not for the back key.
bool TapRewardsWindow(Driver& driver) {
    const Value nodes = driver.Do("nodes");
    for (const char* button : {"StarChestRewardWindow/Controls/Open", "StarChestRewardWindow/Controls/Claim"}) {
        for (const Value& node : nodes["nodes"].Items()) {
            const Value* path = node.Find("path");
            if (!path || !path->IsString() || !path->AsString().ends_with(button) || !node["tappable"].AsBool())
                continue;
            driver.Do(std::string("tap ") + button);
            return true;
        }
    }
    return false;
}

/// A window that the lesson keeps the back key from, such as its own "Join a Team", is closed by its close button, as
/// a player closes it. Whether there was one to tap.
bool TapCloseOfHeldWindow(Driver& driver, const DrivenGame& game) {
    if (game.Require<ui::IWindowsManager>().BackKeyWindowId() != ui::WindowId::UNDEFINED) return false;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* path = node.Find("path");
        if (!path || !path->IsString() || !path->AsString().ends_with("/Frame/Close") || !node["tappable"].AsBool())
            continue;
        driver.Do("tap " + path->AsString());
        return true;
    }
    return false;
}

/// One step of following a lesson: the tap that it asks for, once the board is at rest, the back key or the close
/// button where it waits for its windows to be closed, or a frame. The taps made.
int FollowLesson(Driver& driver, const DrivenGame& game, const ActionBase& lesson) {
    const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    const bool isBusy = board.IsMovingItems() || board.IsPowerUpActive() || board.IsAbilityActive();
    const auto move = isBusy ? std::nullopt : tools::NextTutorialMove(lesson, game.Require<ui::UILinkStorageManager>());
    if (move && move->closeWindows && !driver.Do("state")["windows"].Items().empty()) {
        if (!TapRewardsWindow(driver) && !TapCloseOfHeldWindow(driver, game)) driver.Do("back");
        driver.Frames().RunFor(SecondsBetweenTaps);
        return 0;
    }
    const std::optional<Vec2> point = LessonTap(move);
    if (!point) {
        driver.Frames().Step();
        return 0;
    }
    driver.Tap(*point);
    driver.Frames().RunFor(SecondsBetweenTaps);
    return 1;
}

/// A booster tapped and not yet used, by a stray tap, waits for a cell that may never suit it: a player who did not
/// mean to take it taps it again, which puts it back. Whether there was one.
bool CancelArmedBooster(Driver& driver) {
    if (!engine::Zirur2Events::Instance().IsAbilitySelect()) return false;
    for (level::HudBoosterItemView* booster : Scene::FindComponents<level::HudBoosterItemView>()) {
        if (booster->State() != level::BoosterItemState::Selected || !booster->Object().ActiveInHierarchy()) continue;
        driver.Tap(AimAt(booster->Object()));
        driver.Frames().RunFor(SecondsBetweenTaps);
        return true;
    }
    return false;
}

/// The cell as a point of the screen, pixels from the top left.
Value TopLeftPoint(Vec2 point) {
    return Value::Of({{"x", std::lround(point.x)}, {"y", std::lround(Screen::Height() - point.y)}});
}

}  // namespace

void AddBoardCommands(Driver& driver, const DrivenGame& game) {
    // A level is being set up until its goals have been shown.
    driver.AddBusyCheck("the level's start", [game] {
        if (!IsInLevel(game)) return false;
        const auto state = game.Require<game::IGameStateFlowManager>().State();
        return state < game::GameFlowStates::Idle || IsGoalWindowOpen(game);
    });
    driver.Add("tap-cell", [&](Arguments& arguments) {
        const int x = static_cast<int>(arguments.Number("X", 0, MostCells));
        const int y = static_cast<int>(arguments.Number("Y", 0, MostCells));
        arguments.End();
        if (!IsInLevel(game)) throw std::runtime_error("no level is being played");
        const Vec2 point = tools::ScreenPointOf({x, y});
        driver.Tap(point);
        return Value::Of({{"at", TopLeftPoint(point)}});
    });
    driver.Add("board", [&](Arguments& arguments) {
        arguments.End();
        if (!IsInLevel(game)) throw std::runtime_error("no level is being played");
        const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
        const tools::Outcome outcome = board.IsAllInstantGoalComplete() ? tools::Outcome::won
                                       : board.CountMove() <= 0         ? tools::Outcome::lost
                                                                        : tools::Outcome::playing;
        return tools::BoardSnapshot::Take().ToValue(outcome, Time::FrameCount());
    });
    driver.Add("lesson", [&](Arguments& arguments) {
        arguments.End();
        // Does what the running lesson, the level's or the map's, asks until it has been told; at once when none runs.
        int taps = 0;
        const double start = Time::UnscaledNow();
        while (const ActionBase* lesson = RunningAnyLesson(game)) {
            if (Time::UnscaledNow() - start > BotPatience) {
                const bool isTheMaps = RunningLesson(game) == nullptr;
                const std::string which =
                    isTheMaps ? "the map's " +
                                    std::string(
                                        EnumName(game.Require<tutorials::IMapTutorialManager>().GetCurrentTutorial())) +
                                    " lesson"
                              : "the level's lesson";
                throw std::runtime_error(which + " does not end: it waits in " + tools::RunningStepName(*lesson) +
                                         ", with the windows " + driver.Do("state")["windows"].ToJson());
            }
            taps += FollowLesson(driver, game, *lesson);
        }
        return Value::Of({{"taps", taps}});
    });
    driver.Add("bot", [&](Arguments& arguments) {
        arguments.End();
        if (!IsInLevel(game)) throw std::runtime_error("no level is being played");
        // Taps the most promising group whenever the board is at rest, until the level has been left or a window
        // that ends it waits for the player.
        int taps = 0;
        const double start = Time::UnscaledNow();
        while (IsInLevel(game)) {
            if (Time::UnscaledNow() - start > BotPatience) throw std::runtime_error(WhyNoTaps(game));
            const bool takesTaps = TakesTaps();
            // A lesson lets only what it shows take taps: the bot does what it asks, as a player would.
            if (const ActionBase* lesson = RunningLesson(game)) {
                taps += FollowLesson(driver, game, *lesson);
                continue;
            }
            if (const auto window = takesTaps ? std::nullopt : WaitingWindow(game)) {
                driver.UntilIdle();
                return Value::Of({{"taps", taps}, {"window", EnumName(*window)}});
            }
            if (takesTaps && CancelArmedBooster(driver)) continue;
            const std::vector<Vec2i> cells =
                takesTaps ? tools::RankTaps(tools::BoardSnapshot::Take()) : std::vector<Vec2i>();
            if (cells.empty()) {
                driver.Frames().Step();
                continue;
            }
            driver.Tap(tools::ScreenPointOf(cells.front()));
            ++taps;
            driver.Frames().RunFor(SecondsBetweenTaps);
        }
        return Value::Of({{"taps", taps}});
    });
}

}  // namespace hv::drive
