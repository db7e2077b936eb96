#pragma once

#include <gmock/gmock.h>

#include "engine/config/LevelConfig.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::test {

constexpr int CubePoints = 20;
/// Waits end on a frame, and each hand-over between a task and a system takes another.
constexpr double FewFrames = 0.09;

/// Nine by nine green and blue cubes with no pair among them, and these put in.
inline Rows Chequers(const std::vector<std::pair<Vec2i, std::string>>& placed) {
    std::vector<std::vector<std::string>> cells(9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) cells[y].push_back((x + y) % 2 == 0 ? "G" : "B");
    }
    for (const auto& [cell, text] : placed) cells[cell.y][cell.x] = text;
    Rows rows;
    for (const auto& row : cells) rows.push_back(Join(row, " "));
    return rows;
}

/// The refill is purple, so these are the cells that a move has emptied. For each column, as digits.
inline std::string RefilledByColumn(const TestBoard& board) {
    std::string counts;
    for (int x = 0; x < 9; ++x) {
        int count = 0;
        for (int y = 0; y < 9; ++y) count += board.At(x, y) == "P";
        counts += std::to_string(count);
    }
    return counts;
}

inline double SecondsUntil(TestBoard& board, const std::function<bool()>& condition) {
    const int64_t first = Time::FrameCount();
    EXPECT_TRUE(board.run.RunUntil(condition, 20));
    return static_cast<double>(Time::FrameCount() - first) * Runtime::DefaultFrameTime;
}

inline double SecondsUntilHit(TestBoard& board, const engine::GameEntity* cube) {
    return SecondsUntil(board, [&] { return !cube->Has<engine::InteractiveComponent>(); });
}

/// Counts the layers that an element loses from now on.
class LayersLost {
public:
    LayersLost(TestBoard& board, int x, int y) : _board(board), _cell(x, y), _before(board.LayersAt(x, y).value()) {}
    int Count() const { return _before - _board.LayersAt(_cell.x, _cell.y).value(); }

private:
    TestBoard& _board;
    Vec2i _cell;
    int _before;
};

}  // namespace hv::test
