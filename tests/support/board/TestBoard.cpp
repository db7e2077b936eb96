#include "tests/support/board/TestBoard.hpp"

#include <algorithm>

#include "platform/core/Strings.hpp"

namespace hv::test {

using namespace engine;
using tools::BoardSnapshot;

TestBoard::TestBoard(const Rows& rows, const LevelSetup& setup) : TestBoard(MakeLevel(rows, setup), setup) {}

TestBoard::TestBoard(const LevelConfig& level, const LevelSetup& setup)
    : BoardRun(setup.seed),
      HeadlessBoard(run, level, {setup.reshuffles, setup.playsBonusRound}),
      _size(level.MatrixColumns(), level.MatrixRows()) {}

void TestBoard::Tap(int x, int y) {
    Click({x, y});
    Settle();
}

void TestBoard::Use(AbilityId booster, int x, int y) {
    ClickWithBooster(booster, {x, y});
    Settle();
}

Rows TestBoard::Picture() const {
    const BoardSnapshot board = BoardSnapshot::Take();
    Rows rows;
    for (int y = 0; y < _size.y; ++y) {
        std::vector<std::string> cells;
        for (int x = 0; x < _size.x; ++x) {
            const GameEntity* holder = EntityAt(x, y);
            const bool isHole = holder && holder->IsCell(TypeCell::none);
            const bool isGap = holder && holder->IsCell(TypeCell::fly);
            cells.push_back(isHole ? "#" : isGap ? "~" : Spell(board.At({x, y})));
        }
        const bool isTerse = std::ranges::all_of(cells, [](const std::string& cell) { return cell.size() == 1; });
        rows.push_back(Join(cells, isTerse ? "" : " "));
    }
    return rows;
}

std::string TestBoard::At(int x, int y) const { return Spell(BoardSnapshot::Take().At({x, y})); }

PowerUp TestBoard::PowerUpAt(int x, int y) const {
    const GameEntity* entity = EntityAt(x, y);
    if (!entity) return PowerUp::None;
    if (entity->Has<RocketComponent>()) return PowerUp::LinePowerUp;
    if (entity->Has<BombComponent>()) return PowerUp::RadialBomb;
    return entity->Has<ColorCompassComponent>() ? PowerUp::ColorCompass : PowerUp::None;
}

std::optional<int> TestBoard::LayersAt(int x, int y) const {
    const BoardSnapshot board = BoardSnapshot::Take();
    const tools::CellSnapshot* cell = board.At({x, y});
    return cell ? cell->layers : std::nullopt;
}

int TestBoard::Count(ElementTypes type) const {
    const auto hasType = [&](const tools::CellSnapshot& cell) { return cell.type == type || cell.IsCovered(type); };
    return static_cast<int>(std::ranges::count_if(BoardSnapshot::Take().cells, hasType));
}

}  // namespace hv::test
