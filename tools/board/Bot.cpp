/*
 * Scores the taps that a board snapshot offers and sorts them by worth. RankTaps walks the cells
 * once, gathers cubes of one colour into groups and hands them to BestTapOf, while a power-up goes
 * to WorthOfFiring. Both add up WorthOfHit over the cells that the tap would touch, so groups and
 * power-ups compare on one scale. A Bot keeps nothing but a reference to the snapshot, and nothing
 * is simulated: falling cubes and chain reactions enter only as fixed bonuses.
 */
#include "tools/board/Bot.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/base/Config.hpp"

namespace hv::tools {
namespace {

using engine::ElementColors;
using engine::ElementTypes;
using enum ElementTypes;
using Cells = std::vector<const CellSnapshot*>;

// What things are worth, in cubes that a goal wants.
constexpr float PlainCube = 0.1f;
constexpr float WantedCube = 1;
constexpr float PlainObstacle = 0.7f;
constexpr float WantedObstacle = 2.5f;
constexpr float StepOfTraveller = 1.5f;
/// A mole or suitcase that is open closes again unless this move hits it.
constexpr float LastChance = 3;
// Serves twice: for making such a power-up and for hitting one that already stands on the board.
constexpr float NewRocket = 2.5f;
constexpr float NewBomb = 3;
constexpr float NewCompass = 6;
constexpr float BesidePowerUp = 4;
/// A power-up that is fired cannot be merged later.
constexpr float PriceOfFiring = 1;
/// Clearing low on the board stirs more of it.
constexpr float PerRowDown = 0.02f;

// Diagonals are left out, so cubes that touch only at a corner form no group.
constexpr Vec2i Sides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

/// Obstacles that stand between the player and a goal of another type.
constexpr std::pair<ElementTypes, ElementTypes> Sources[] = {
    {Pump, Ball},
    {PopcornGenerator, PopCorn},
    {GeneratorBubble, Bubble},
    {Soap, Bubble},
    {ColoredBall2, Ball},
    {BigDropElement, DropElement},
    {DropElement, BigDropElement},
    {SameColoredLanterns, ColoredLanterns},
};

bool IsAnyOf(ElementTypes type, std::initializer_list<ElementTypes> types) {
    return std::ranges::count(types, type) > 0;
}
bool IsRocket(ElementTypes type) { return type == LineHor || type == LineVert; }
bool IsPowerUp(ElementTypes type) { return IsRocket(type) || type == Bomb || type == ColorBomb; }
// A hit on these is worth 0. A drop element earns its worth through WorthOfRoom instead, when
// cells below it are cleared.
bool IsUnbreakable(ElementTypes type) {
    return IsAnyOf(type, {DropElement, BigDropElement, Ufo, Wall, Detonator, SpaceRocket});
}
// A group beside one of these does nothing to it, but the blast of a power-up still counts it as a
// hit.
bool NeedsBlast(ElementTypes type) { return IsAnyOf(type, {MetalCrate, Pinata, GiantPinata}); }
bool IsFree(const CellSnapshot& cell) { return !cell.IsCovered(Ivy); }

// Holds the snapshot by reference and passes around pointers into its cells, so the snapshot must
// outlive the Bot and stay unchanged meanwhile.
class Bot {
public:
    explicit Bot(const BoardSnapshot& board) : _board(board) {}

    std::vector<Vec2i> RankTaps() const {
        std::vector<std::pair<float, const CellSnapshot*>> taps;
        std::set<const CellSnapshot*> seen;
        for (const CellSnapshot& cell : _board.cells) {
            // Only cube groups enter `seen`. Power-ups that touch each get a tap of their own,
            // since the tapped one decides where the blast is centred.
            if (seen.contains(&cell) || !IsFree(cell)) continue;
            if (IsPowerUp(cell.type)) {
                taps.emplace_back(WorthOfFiring(cell), &cell);
            } else if (cell.type == Cell) {
                const Cells group =
                    Connected(cell, [&](const auto& other) { return other.type == Cell && other.color == cell.color; });
                seen.insert(group.begin(), group.end());
                // A lone cube offers no move.
                if (group.size() > 1) taps.push_back(BestTapOf(group));
            }
        }
        // Pairs compare by worth and then by cell pointer, so equal worths do not depend on how
        // the sort happens to shuffle them.
        std::ranges::sort(taps, std::greater());

        std::vector<Vec2i> cells;
        cells.reserve(taps.size());
        for (const auto& [worth, cell] : taps) cells.push_back(cell->cell);
        return cells;
    }

private:
    using Test = std::function<bool(const CellSnapshot&)>;

    Cells Neighbours(const CellSnapshot& cell) const {
        Cells neighbours;
        for (const Vec2i side : Sides) {
            if (const CellSnapshot* neighbour = _board.At(cell.cell + side)) neighbours.push_back(neighbour);
        }
        return neighbours;
    }

    // Flood fill in which `group` is both the result and the queue: cells found are appended and
    // visited later by index, which stays valid when the vector grows. The start is taken without
    // a test, so the result is never empty.
    Cells Connected(const CellSnapshot& start, const Test& belongs) const {
        Cells group = {&start};
        for (size_t next = 0; next < group.size(); ++next) {
            for (const CellSnapshot* other : Neighbours(*group[next])) {
                if (IsFree(*other) && belongs(*other) && std::ranges::count(group, other) == 0) group.push_back(other);
            }
        }
        return group;
    }

    // A goal with nothing left no longer counts, so worths shift as goals are met.
    bool IsGoal(ElementTypes type) const {
        return std::ranges::any_of(_board.goals,
                                   [&](const GoalSnapshot& goal) { return goal.left > 0 && goal.type == type; });
    }

    // Sources is followed for one step only. With a PopCorn goal open, a PopcornGenerator rates
    // 2.5 instead of 0.7.
    bool IsWanted(ElementTypes type) const {
        return type == AdditionalMoves || IsGoal(type) || std::ranges::any_of(Sources, [&](const auto& source) {
                   return source.first == type && IsGoal(source.second);
               });
    }

    // A colour is also wanted while a Detonator or SpaceRocket of that colour stands on the board,
    // even if no goal names it.
    bool IsWanted(ElementColors color) const {
        const auto asksForIt = [&](const GoalSnapshot& goal) {
            return goal.left > 0 && goal.type == Cell && goal.color == color;
        };
        const auto collectsIt = [&](const CellSnapshot& cell) {
            return IsAnyOf(cell.type, {Detonator, SpaceRocket}) && cell.color == color;
        };
        return std::ranges::any_of(_board.goals, asksForIt) || std::ranges::any_of(_board.cells, collectsIt);
    }

    float WorthOfObstacle(ElementTypes type) const { return IsWanted(type) ? WantedObstacle : PlainObstacle; }

    /// Freeing a cell lets what is above it sink: good for a drop element, bad for a ufo, which must climb.
    float WorthOfRoom(Vec2i cell) const {
        // A smaller y is higher up. Several travellers in a column count once, and a wanted drop
        // element and a wanted ufo above the same cell cancel out: 1.5 - 1.5 = 0.
        const auto isAbove = [&](std::initializer_list<ElementTypes> types) {
            return std::ranges::any_of(_board.cells, [&](const CellSnapshot& other) {
                return other.cell.x == cell.x && other.cell.y < cell.y && IsAnyOf(other.type, types) &&
                       IsWanted(other.type);
            });
        };
        return (isAbove({DropElement, BigDropElement}) ? StepOfTraveller : 0) - (isAbove({Ufo}) ? StepOfTraveller : 0);
    }

    // The order of the tests matters: ivy takes the hit before whatever it covers, and cells that
    // gain nothing from a hit drop out before their content is looked at. A wanted cube under a
    // wanted bubble, with no traveller above, gives 1 + 2.5 = 3.5; an unwanted mole with no layers
    // left gives 0.7 + 3 = 3.7.
    float WorthOfHit(const CellSnapshot& cell) const {
        if (!IsFree(cell)) return WorthOfObstacle(Ivy);
        if (IsUnbreakable(cell.type) || cell.isLit || cell.isClosed) return 0;
        if (IsWanted(cell.content)) return WantedObstacle;
        if (IsAnyOf(cell.type, {Mole, SuitCase}) && cell.layers == 0) return WorthOfObstacle(cell.type) + LastChance;
        if (IsPowerUp(cell.type)) return NewRocket;
        const float own = cell.type != Cell      ? WorthOfObstacle(cell.type)
                          : IsWanted(cell.color) ? WantedCube
                                                 : PlainCube;
        return own + WorthOfRoom(cell.cell) + (cell.IsCovered(Bubble) ? WorthOfObstacle(Bubble) : 0);
    }

    // Tells whether clearing a group of this colour beside the cell affects it. Ivy reacts to any
    // colour, lanterns to the colours of their lamps, and other obstacles to their own colour or,
    // having none, to all.
    static bool ReactsToGroup(const CellSnapshot& cell, ElementColors color) {
        if (!IsFree(cell)) return true;
        if (cell.type == Cell || IsPowerUp(cell.type) || NeedsBlast(cell.type)) return false;
        if (cell.type == ColoredLanterns) return std::ranges::count(cell.lamps, color) > 0;
        return cell.color == ElementColors::None || cell.color == color;
    }

    static float WorthOfNewPowerUp(int cubes) {
        float worth = 0;
        // The last enabled entry whose minimum the group reaches decides, so the result follows
        // the order of the configuration. Zero means that the group makes no power-up.
        for (const auto& [kind, setting] : engine::Config::Instance().MatchConfig.powerUps) {
            if (!setting.enabled || cubes < setting.min) continue;
            worth = kind == engine::PowerUp::ColorCompass ? NewCompass
                    : kind == engine::PowerUp::RadialBomb ? NewBomb
                                                          : NewRocket;
        }
        return worth;
    }

    float WorthOfClearing(const Cells& group) const {
        float worth = 0;
        std::vector<Vec2i> hitHeads;
        for (const CellSnapshot* cube : group) {
            worth += WorthOfHit(*cube);
            for (const CellSnapshot* other : Neighbours(*cube)) {
                // Cells of one large obstacle share a head, so it is counted once however many
                // cubes touch it.
                if (!ReactsToGroup(*other, cube->color) || std::ranges::count(hitHeads, other->head) > 0) continue;
                // A box gives up a sweet for every side that the group borders.
                if (other->type != BoxOfSweets) hitHeads.push_back(other->head);
                worth += WorthOfHit(*other);
            }
        }
        return worth;
    }

    /// The new power-up appears on the tapped cell, so it matters which cube of the group is tapped.
    std::pair<float, const CellSnapshot*> BestTapOf(const Cells& group) const {
        // On the last move a new power-up could not be fired any more, so it adds nothing.
        const float powerUp = _board.moves > 1 ? WorthOfNewPowerUp(static_cast<int>(group.size())) : 0;
        const auto worthOfPlace = [&](const CellSnapshot* cube) {
            const bool canMerge = powerUp > 0 && std::ranges::any_of(Neighbours(*cube), IsPowerUp, &CellSnapshot::type);
            // Standing beside a power-up outweighs height: 4 against 0.02 a row, or 0.16 in row 8.
            // The row mainly decides between cubes that are otherwise equal.
            return (canMerge ? BesidePowerUp : 0) + PerRowDown * static_cast<float>(cube->cell.y);
        };
        const CellSnapshot* best = std::ranges::max(group, {}, worthOfPlace);
        return {WorthOfClearing(group) + powerUp + worthOfPlace(best), best};
    }

    /// What a tapped power-up reaches, together with the strongest of those that it touches.
    static Test BlastOf(const CellSnapshot& tapped, const Cells& merged) {
        const auto count = [&](auto isKind) { return std::ranges::count_if(merged, isKind, &CellSnapshot::type); };
        const auto bombs = count([](ElementTypes type) { return type == Bomb; });
        const auto rockets = count(IsRocket);
        // `merged` holds power-ups only, so what is neither bomb nor rocket is a colour bomb.
        const auto compasses = std::ssize(merged) - bombs - rockets;

        // The test keeps a reference to the tapped cell and must not outlive it. The counts are
        // copied.
        return [=, &tapped](const CellSnapshot& cell) {
            const Vec2i away = glm::abs(cell.cell - tapped.cell);
            // A colour bomb merged with anything reaches the whole board; alone it takes the cubes
            // of its own colour.
            if (compasses > 0)
                return compasses + bombs + rockets > 1 || (cell.type == Cell && cell.color == tapped.color);
            // One bomb with rockets sweeps three rows and three columns. Tapped at (4, 4), it
            // reaches (5, 9), where the smaller distance is 1, but not (6, 6), where it is 2.
            if (bombs > 0 && rockets > 0 && bombs < 2) return std::min(away.x, away.y) <= 1;
            // One bomb clears 3 by 3 cells, two or more clear 7 by 7, with or without rockets.
            if (bombs > 0) return std::max(away.x, away.y) <= (bombs > 1 ? 3 : 1);
            if (rockets > 1) return std::min(away.x, away.y) == 0;
            return (tapped.type == LineHor ? away.y : away.x) == 0;
        };
    }

    // The power-ups used up in the merge earn nothing themselves. A rocket that reaches eight
    // plain cubes scores 8 * 0.1 - 1 = -0.2 without travellers above, and so ranks below a plain
    // pair; it stays in the list all the same.
    float WorthOfFiring(const CellSnapshot& powerUp) const {
        const Cells merged = Connected(powerUp, [](const CellSnapshot& other) { return IsPowerUp(other.type); });
        const Test isReached = BlastOf(powerUp, merged);
        float worth = _board.moves > 1 ? -PriceOfFiring : 0;
        for (const CellSnapshot& cell : _board.cells) {
            if (isReached(cell) && std::ranges::count(merged, &cell) == 0) worth += WorthOfHit(cell);
        }
        return worth;
    }

    const BoardSnapshot& _board;
};

}  // namespace

std::vector<Vec2i> RankTaps(const BoardSnapshot& board) { return Bot(board).RankTaps(); }

// A cell for which the snapshot has no entry holds no power-up.
bool IsPowerUpAt(const BoardSnapshot& board, Vec2i cell) {
    const CellSnapshot* snapshot = board.At(cell);
    return snapshot && IsPowerUp(snapshot->type);
}

}  // namespace hv::tools
