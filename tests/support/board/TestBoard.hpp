#pragma once

#include <memory>

#include "engine/host/Zirur2Events.hpp"
#include "engine/model/Contexts.hpp"
#include "tests/support/board/TestLevel.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// The run of a TestBoard, in a base of its own so that it begins first and ends last.
struct BoardRun {
    explicit BoardRun(uint64_t seed) : run(seed) {}

    TestRun run;
};

/// A whole run with one level in it, played by real clicks. TestLevel.hpp gives the notation.
///
///     TestBoard board({"RRG",
///                      "BYG"}, {.goals = "R=5"});
///     board.Tap(0, 0);
///     EXPECT_EQ(board.Picture(), (Rows{"PPG", "BYG"}));
class TestBoard final : public BoardRun, public tools::HeadlessBoard {
public:
    explicit TestBoard(const Rows& rows, const LevelSetup& setup = {});

    /// These return when the board has settled; Click and ClickWithBooster return after one frame.
    void Tap(int x, int y);
    void Use(engine::AbilityId booster, int x, int y);

    /// What Spell says of each cell, within the rows that the test wrote.
    Rows Picture() const;
    std::string At(int x, int y) const;
    engine::PowerUp PowerUpAt(int x, int y) const;
    /// Gradation.RemainingCount of the element that covers the cell.
    std::optional<int> LayersAt(int x, int y) const;
    /// The cells that hold, or are covered by, the type.
    int Count(engine::ElementTypes type) const;

    int Moves() const { return Events().CountMove(); }
    int Score() const { return Events().CountStars(); }
    int GoalLeft(int index = 0) const { return Events().LevelGoal().at(index)->CountGoal; }

    /// Null when nothing holds the cell.
    engine::GameEntity* EntityAt(int x, int y) const { return Game().GetEntityWithItemPosition({x, y}); }
    static engine::GameContext& Game() { return engine::Contexts::SharedInstance().game; }
    static engine::Zirur2Events& Events() { return engine::Zirur2Events::Instance(); }

    template <class T>
    T& Service() const {
        return Services().Get<T>();
    }

private:
    TestBoard(const engine::LevelConfig& level, const LevelSetup& setup);

    Vec2i _size;
};

/// Adds up the points that one element type scores.
class ScoreOf final : public Tracked {
public:
    explicit ScoreOf(engine::ElementTypes type) {
        TestBoard::Events().OnAddScoreForElement.Add(this,
                                                     [this, type](engine::ElementTypes scored, engine::TypeStar stars) {
                                                         if (scored == type) points += static_cast<int>(stars);
                                                     });
    }

    int points = 0;
};

/// Keeps the first argument of every raise of an event; for an event without arguments, just counts.
template <class T = std::monostate>
class Heard final : public Tracked {
public:
    template <class... Args>
    explicit Heard(OneListener<Args...>& event) {
        event.Add(this, [this](Args... args) { Keep(args...); });
    }

    int Count() const { return static_cast<int>(values.size()); }

    std::vector<T> values;

private:
    void Keep() { values.emplace_back(); }
    void Keep(const T& first, const auto&...) { values.push_back(first); }
};

template <class First, class... Rest>
Heard(OneListener<First, Rest...>&) -> Heard<std::decay_t<First>>;
Heard(OneListener<>&) -> Heard<>;

}  // namespace hv::test
