/*
 * Plays a level from the command line and prints the outcome as JSON. `Run` parses all moves
 * before it reads the level, so a malformed move ends the program before anything is played. It
 * then settles the board, makes the moves in turn, lets the bot go on if asked, and writes the
 * picture before the report. Bad input travels as `UsageError`, while errors logged on the console
 * only change the exit status.
 */
#include <fmt/format.h>

#include "engine/base/Config.hpp"
#include "engine/config/LevelConfig.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/CommandLine.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Files.hpp"
#include "tools/board/HeadlessBoard.hpp"

namespace hv::tools {
namespace {

constexpr std::string_view Usage = R"(usage: halvane-board LEVEL.json [--seed N] [--bot] [--shot FILE.png] [MOVE]...

Plays one level with no window, on virtual time, and prints the board as one JSON object.

  MOVE             tap:X,Y, or a booster: Hammer:X,Y ColorMagnet:X,Y CrossFireworks:X,Y LinePowerUpMaker:X,Y
                   X is the column and Y the row from the top, both from 0. The board settles after each.
  --seed N         seeds the random source (default 1)
  --bot            after the moves, plays on to the end
  --shot FILE.png  writes a picture of the board as it ends

The exit status is 1 if the board logged an error, and 2 for bad input.
)";

struct Move {
    std::optional<engine::AbilityId> booster;
    Vec2i cell{0};
};

// "Hammer:3,8" splits into "Hammer" and "3,8", and the latter into column 3 and row 8. A word that
// names no booster is accepted only if it is "tap", which leaves `booster` empty.
Move ParseMove(const std::string& text) {
    const auto parts = Split(text, ':');
    const auto coordinates = Split(parts.back(), ',');
    const auto booster = ParseEnum<engine::AbilityId>(parts.front());
    const auto x = ParseNumber<int>(coordinates.front());
    const auto y = ParseNumber<int>(coordinates.back());
    if (parts.size() != 2 || coordinates.size() != 2 || !x || !y || (!booster && parts.front() != "tap")) {
        throw UsageError(fmt::format("\"{}\" is not a move such as tap:3,8 or Hammer:3,8", text));
    }
    const engine::Config& board = engine::Config::Instance();
    // Both coordinates count from 0, so on a board of 9 columns 8 is the last valid X and 9 is
    // refused.
    if (*x < 0 || *x >= board.Columns || *y < 0 || *y >= board.Rows) {
        throw UsageError(fmt::format("\"{}\" lies outside the {} x {} board", text, board.Columns, board.Rows));
    }
    return {booster, {*x, *y}};
}

/// Turns a failure that the user's file caused into one line that names the file.
template <class Work>
auto WithFile(const std::string& path, Work work) {
    // A `FileError` message is passed on as it stands, while a `DataError` gets the path put in
    // front. Other exceptions pass through unchanged.
    try {
        return work();
    } catch (const files::FileError& error) {
        throw UsageError(error.what());
    } catch (const DataError& error) {
        throw UsageError(fmt::format("{}: {}", path, error.what()));
    }
}

int Run(CommandLine& arguments) {
    const auto seed = arguments.Number("--seed").value_or(1);
    const bool usesBot = arguments.Flag("--bot");
    const auto shot = arguments.Option("--shot");
    const auto operands = arguments.Operands(1, SIZE_MAX);

    bool hasFailed = false;
    // Subscribed before the `Runtime` is built, so that errors logged during its start count too.
    // The lambda holds `hasFailed` by reference, which therefore has to be declared first.
    const Console::Subscription failures([&](const ConsoleLine& line) {
        hasFailed = hasFailed || line.type == LogType::Error || line.type == LogType::Exception;
    });
    Runtime run(static_cast<uint64_t>(seed));
    std::vector<Move> moves;
    // The first operand is the level's path, so the moves begin at the second. `ParseMove` reads
    // the board's size from `Config`, and runs here with the `Runtime` already built.
    std::transform(operands.begin() + 1, operands.end(), std::back_inserter(moves), ParseMove);
    const auto level =
        WithFile(operands.front(), [&] { return engine::LevelConfig::Read(files::Read(operands.front())); });

    HeadlessBoard board(run, level);
    board.Settle();
    for (const Move& move : moves) {
        // Moves left over once the level is won or lost are dropped without an error.
        if (board.GetOutcome() != Outcome::playing) break;
        if (move.booster) {
            board.ClickWithBooster(*move.booster, move.cell);
        } else {
            board.Click(move.cell);
        }
        board.Settle();
    }
    if (usesBot) board.PlayWithBot();

    // If the picture cannot be written, the exception leaves before the report is printed.
    if (shot) WithFile(*shot, [&] { files::Write(*shot, board.Screenshot().EncodePng()); });
    fmt::print("{}\n", board.Report().ToJson());
    return hasFailed ? 1 : 0;
}

}  // namespace
}  // namespace hv::tools

int main(int argc, char** argv) { return hv::RunProgram(argc, argv, hv::tools::Usage, hv::tools::Run); }
