#include <fmt/format.h>

#include "contracts/game/IGameStateFlowManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/model/Contexts.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "tools/board/BoardWatcher.hpp"
#include "tools/board/Bot.hpp"
#include "tools/drive/DrivenGame.hpp"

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

/// The cell as a point of the screen, pixels from the top left.
Value TopLeftPoint(Vec2 point) {
    return Value::Of({{"x", std::lround(point.x)}, {"y", std::lround(Screen::Height() - point.y)}});
}

}  // namespace

void AddBoardCommands(Driver& driver, const DrivenGame& game) {
    driver.Add("tap-cell", [&](Arguments& arguments) {
        const int x = static_cast<int>(arguments.Number("X", 0, MostCells));
        const int y = static_cast<int>(arguments.Number("Y", 0, MostCells));
        arguments.End();
        if (!IsInLevel(game)) throw std::runtime_error("no level is being played");
        const Vec2 point = tools::ScreenPointOf({x, y});
        driver.Tap(point);
        return Value::Of({{"at", TopLeftPoint(point)}});
    });
    driver.Add("bot", [&](Arguments& arguments) {
        arguments.End();
        if (!IsInLevel(game)) throw std::runtime_error("no level is being played");
        // Taps the most promising group whenever the board is at rest, until the level has been left.
        int taps = 0;
        const double start = Time::UnscaledNow();
        while (IsInLevel(game)) {
            if (Time::UnscaledNow() - start > BotPatience) throw std::runtime_error(WhyNoTaps(game));
            const std::vector<Vec2i> cells =
                TakesTaps() ? tools::RankTaps(tools::BoardSnapshot::Take()) : std::vector<Vec2i>();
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
