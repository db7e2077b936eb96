#include "tools/levelgen/Campaign.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "tools/levelgen/Grid.hpp"

namespace hv::levelgen {
namespace {

using namespace engine;

/// Something that stands on the board, from the level at which it is taught.
struct Kind {
    const char* name;
    int debut;
    /// The piece for the notation; {c} becomes a colour letter, {g} its strength.
    const char* piece;
    /// What the goal counts, or nothing when the piece is no goal.
    const char* goal;
    Vec2i extent{1, 1};
    /// How many a board holds, at most.
    int most = 12;
    /// Where it may stand: any cell, or only the top or bottom rows.
    enum class Place { anywhere, top, bottom } place = Place::anywhere;
    /// The goal is this many times the pieces on the board.
    int goalPerPiece = 0;
    /// The colour of {c}: each piece its own, or one that no cube goal asks for (the last of the level, or the one
    /// before it), since the piece collects cubes of it.
    enum class Paint { varied, last, nextToLast } paint = Paint::varied;
};

using enum Kind::Place;
using enum Kind::Paint;

// In the order of their first level. A piece of strength {g} grows stronger as the campaign goes on.
const Kind Kinds[] = {
    {"DropElement", 6, "DropElement", "DropElement", {1, 1}, 4, top},
    {"Ball", 9, "Ball", "Ball"},
    {"StaticBlocker", 11, "StaticBlocker:{g}", "StaticBlocker", {1, 1}, 20},
    {"Bubble", 14, "Bubble>?", "Bubble", {1, 1}, 18},
    {"ColoredBall", 31, "ColoredBall:{c}", "ColoredBall", {1, 1}, 16},
    {"Clay", 46, "Clay:{g}>ClayAim", "ClayAim", {1, 1}, 8, bottom},
    {"BoxOfSweets", 61, "BoxOfSweets:2x2", "BoxOfSweets", {2, 2}, 4},
    {"Chocolate", 81, "Chocolate", "Chocolate", {1, 1}, 12, bottom},
    {"Cage", 101, "Cage:{g}>?", "Cage", {1, 1}, 16},
    {"ColoredBall2", 121, "ColoredBall2:{c}", "ColoredBall2", {1, 1}, 12},
    {"Generator", 181, "Generator", "Generator", {1, 1}, 4, anywhere, 3},
    {"ColoredCrate", 221, "ColoredCrate:{c}:{g}", "ColoredCrate", {1, 1}, 14},
    {"ColoredLanterns", 261, "ColoredLanterns:2x2", "ColoredLanterns", {2, 2}, 3},
    {"Ufo", 301, "Ufo", "Ufo", {1, 1}, 5, bottom},
    {"SuitCase", 341, "SuitCase", "SuitCase", {1, 1}, 10},
    {"SameColoredLanterns", 381, "SameColoredLanterns:{c}:2x2", nullptr, {2, 2}, 2},
    {"BigDropElement", 401, "BigDropElement:2x2", "DropElement", {2, 2}, 1, top},
    {"Fireworks", 421, "Fireworks:1", nullptr, {1, 1}, 6},
    {"Clock", 461, "Clock:{g}", "Clock", {1, 1}, 12},
    {"GeneratorBubble", 501, "GeneratorBubble", "Bubble", {1, 1}, 3, anywhere, 4},
    {"Wall", 581, "Wall>?", nullptr, {1, 1}, 14},
    {"AdditionalMoves", 661, "AdditionalMoves:CountValue=2", nullptr, {1, 1}, 3},
    {"MetalCrate", 741, "MetalCrate:{g}", "MetalCrate", {1, 1}, 12},
    {"Barrel", 821, "Barrel", nullptr, {1, 1}, 4},
    {"GiantPinata", 901, "GiantPinata:2x2", "GiantPinata", {2, 2}, 3},
    {"SuperCell", 981, "S", nullptr, {1, 1}, 6},
    {"Mole", 1101, "Mole", "Mole", {1, 1}, 8},
    {"Soap", 1221, "Soap", "Soap", {1, 1}, 4},
    {"Pinata", 1341, "Pinata", "Pinata", {1, 1}, 10},
    {"Pump", 1501, "Pump", "Ball", {1, 1}, 3, anywhere, 4},
    {"PopcornGenerator", 1581, "PopcornGenerator", "PopCorn", {1, 1}, 3, anywhere, 4},
    {"Diamond", 1661, "Diamond", "Diamond", {1, 1}, 10},
    {"SpaceRocket",
     1821,
     "SpaceRocket:{c}:2x1:Direction=Right:CountValue=6",
     nullptr,
     {2, 1},
     1,
     anywhere,
     0,
     nextToLast},
    {"Billboard", 1981, "Billboard", "Billboard", {1, 1}, 12},
    {"Ivy", 2141, "Ivy>?", "Ivy", {1, 1}, 16},
    {"Birdhouse", 2301, "Birdhouse", "Birdhouse", {1, 1}, 4},
    {"Log", 2461, "Log:2:Direction=Right", nullptr, {3, 1}, 3},
};

constexpr std::string_view ColorLetters = "RGBYOP";
/// Attempts from here on plan the composition of last resort.
constexpr int FallbackAttempts = 1000;

/// Holes are `#`, playable cells `.`; every shape is symmetric about the middle column unless its name says so.
struct Shape {
    const char* name;
    const char* rows[BoardSide];
};

const Shape Shapes[] = {
    {"square",
     {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
      "........."}},
    {"hourglass",
     {".........", ".........", "#.......#", "##.....##", "###...###", "##.....##", "#.......#", ".........",
      "........."}},
    {"diamond",
     {"###...###", "##.....##", "#.......#", ".........", ".........", ".........", "#.......#", "##.....##",
      "###...###"}},
    {"towers",
     {"...###...", "...###...", "...###...", ".........", ".........", ".........", ".........", ".........",
      "........."}},
    {"arch",
     {".........", ".........", ".........", ".........", "...###...", "...###...", "...###...", "...###...",
      "...###..."}},
    {"cross",
     {"##.....##", "##.....##", ".........", ".........", ".........", ".........", ".........", "##.....##",
      "##.....##"}},
    {"bowl",
     {"#.......#", "#.......#", ".........", ".........", ".........", ".........", ".........", "#.......#",
      "##.....##"}},
    {"castle",
     {".#.#.#.#.", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
      "........."}},
    {"ring",
     {".........", ".........", ".........", "...#.#...", "....#....", "...#.#...", ".........", ".........",
      "........."}},
    {"pyramid",
     {"####.####", "###...###", "##.....##", "#.......#", ".........", ".........", ".........", ".........",
      "........."}},
    {"funnel",
     {".........", ".........", ".........", ".........", "#.......#", "##.....##", "##.....##", "###...###",
      "###...###"}},
    {"pillars",
     {".........", ".........", ".#.....#.", ".#.....#.", ".#.....#.", ".........", ".........", ".........",
      "........."}},
    {"heart",
     {"#..###..#", ".........", ".........", ".........", ".........", "#.......#", "##.....##", "###...###",
      "####.####"}},
    {"windows",
     {".........", ".##...##.", ".##...##.", ".........", ".........", ".........", ".##...##.", ".##...##.",
      "........."}},
    {"gate",
     {"#.......#", "#.......#", "#.......#", ".........", ".........", ".........", ".........", "....#....",
      "...###..."}},
    {"stairs",
     {"##.....##", "#.......#", ".........", ".........", ".........", ".........", ".........", "#.......#",
      "##.....##"}},
    {"tee",
     {".........", ".........", ".........", ".........", "##.....##", "##.....##", "###...###", "###...###",
      "###...###"}},
    {"fork",
     {".........", ".........", ".........", ".........", ".........", ".#.#.#.#.", ".#.#.#.#.", ".........",
      "........."}},
    {"lantern",
     {"###...###", "#.......#", ".........", ".........", ".........", ".........", ".........", "#.......#",
      "###...###"}},
    {"bridge",
     {".........", ".........", ".........", "....#....", "...###...", "..#####..", ".........", ".........",
      "........."}},
    {"crown",
     {".#.#.#.#.", ".........", ".........", ".........", ".........", ".........", "#.......#", "#.......#",
      "##.....##"}},
    {"pool",
     {".........", ".........", ".........", ".........", ".........", "##.....##", "##.....##", "##.....##",
      "##.....##"}},
    {"butterfly",
     {"..#####..", "...###...", ".........", ".........", "....#....", ".........", ".........", "...###...",
      "..#####.."}},
    {"keyhole",
     {".........", "....#....", "...###...", "....#....", ".........", ".........", ".........", ".........",
      "........."}},
};

/// Mirror pairs and singles about the middle column, from a list of cells of the left half and the middle.
CellList Mirrored(const CellList& left) {
    CellList cells;
    for (const Vec2i cell : left) {
        cells.push_back(cell);
        if (cell.x != BoardSide / 2) cells.push_back({BoardSide - 1 - cell.x, cell.y});
    }
    return cells;
}

/// Where a kind's pieces go: a designed pattern of the left half and the middle, mirrored.
const std::vector<std::vector<Vec2i>>& Patterns() {
    static const std::vector<std::vector<Vec2i>> patterns = {
        {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}},                          // a band across the middle
        {{1, 2}, {3, 2}, {1, 6}, {3, 6}},                                  // four pairs
        {{0, 0}, {0, 8}, {2, 2}, {2, 6}, {4, 4}},                          // an X
        {{4, 1}, {3, 2}, {2, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}},          // a diamond outline
        {{1, 1}, {2, 1}, {1, 2}, {1, 6}, {1, 7}, {2, 7}},                  // brackets at the corners
        {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {0, 7}, {2, 7}, {4, 7}},  // a floor with gaps
        {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}},                          // two columns
        {{3, 3}, {4, 3}, {3, 4}, {3, 5}, {4, 5}},                          // a box in the middle
        {{0, 2}, {2, 2}, {4, 2}, {1, 5}, {3, 5}},                          // two broken bands
        {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}},                          // a roof
        {{1, 3}, {3, 3}, {0, 5}, {2, 5}, {4, 5}, {1, 7}, {3, 7}},          // a checker
        {{0, 1}, {0, 3}, {0, 5}, {0, 7}, {4, 2}, {4, 6}},                  // the edges and the middle
    };
    return patterns;
}

/// Anchors of the top-left cells of 2 by 2 pieces, mirrored in pairs.
const std::vector<std::vector<Vec2i>>& LargePatterns() {
    static const std::vector<std::vector<Vec2i>> patterns = {
        {{1, 1}, {6, 1}, {1, 6}, {6, 6}}, {{3, 1}, {3, 4}, {3, 7}},         {{1, 3}, {6, 3}, {3, 6}},
        {{0, 5}, {7, 5}, {3, 2}},         {{2, 2}, {5, 2}, {2, 5}, {5, 5}}, {{3, 3}, {0, 0}, {7, 0}},
    };
    return patterns;
}

// The waves of an episode, by the level's place in each run of ten.
enum class Wave { ordinary, easy, hard, veryHard };
constexpr Wave Waves[10] = {Wave::ordinary, Wave::ordinary, Wave::hard,     Wave::easy, Wave::ordinary,
                            Wave::ordinary, Wave::ordinary, Wave::veryHard, Wave::easy, Wave::ordinary};

struct Band {
    float target;
    float fewest;
    float most;
};

Band BandOf(Wave wave) {
    switch (wave) {
        case Wave::easy: return {0.85f, 0.65f, 0.97f};
        case Wave::hard: return {0.38f, 0.25f, 0.5f};
        case Wave::veryHard: return {0.18f, 0.1f, 0.25f};
        default: return {0.7f, 0.5f, 0.9f};
    }
}

/// The kinds that level `shown` may use, newest last.
std::vector<const Kind*> KnownKinds(int shown) {
    std::vector<const Kind*> known;
    for (const Kind& kind : Kinds) {
        if (kind.debut <= shown) known.push_back(&kind);
    }
    return known;
}

std::string Fill(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key)) text.replace(at, key.size(), value);
    return text;
}

/// The pieces of one kind, placed by a pattern onto the cells that the shape and earlier kinds leave.
int PlaceKind(Grid& grid, const Kind& kind, RandomStream& random, int strength, const std::string& colors, int most) {
    const auto& patterns = kind.extent == Vec2i{2, 2} ? LargePatterns() : Patterns();
    const std::vector<Vec2i>& pattern = random.Pick(patterns);
    CellList cells = kind.extent == Vec2i{1, 1} ? Mirrored(pattern) : CellList(pattern.begin(), pattern.end());
    if (kind.place == top) {
        for (Vec2i& cell : cells) cell.y = std::min(cell.y, 1);
    } else if (kind.place == bottom) {
        for (Vec2i& cell : cells) cell.y = std::max(cell.y, BoardSide - 3);
    }
    const int shift = random.Range(-1, 2);
    int placed = 0;
    for (Vec2i cell : cells) {
        if (kind.place == anywhere) cell.y = std::clamp(cell.y + shift, 0, BoardSide - kind.extent.y);
        if (placed >= most || !grid.Fits(cell, kind.extent)) continue;
        std::string piece = Fill(kind.piece, "{g}", std::to_string(strength));
        const size_t paint = kind.paint == last         ? colors.size() - 1
                             : kind.paint == nextToLast ? colors.size() - 2
                                                        : static_cast<size_t>(cell.x + cell.y) % colors.size();
        piece = Fill(piece, "{c}", std::string(1, colors[paint]));
        grid.Put(cell, piece, kind.extent);
        ++placed;
    }
    return placed;
}

/// What sets a generated board apart from the campaign's level of the same number: the wave that it belongs to and
/// a turn of the shapes, for a board that is not one of the campaign's.
struct Stage {
    std::optional<Wave> wave;
    int shapeTurn = 0;
};

Blueprint Generate(int index, int variant, const Stage& stage = {}) {
    const int shown = index + 1;
    RandomStream random(0x9e3779b97f4a7c15ULL ^ static_cast<uint64_t>(shown * 64 + variant) * 0x100000001b3ULL);
    const int episode = shown <= FirstEpisodeLevels ? 1 : 2 + (shown - FirstEpisodeLevels - 1) / EpisodeLevels;
    const Wave wave = stage.wave ? *stage.wave : IsTutorial(shown) ? Wave::easy : Waves[(shown - 1) % 10];

    Blueprint blueprint;
    blueprint.index = index;
    const Band band = BandOf(wave);
    blueprint.targetWins = band.target;
    blueprint.fewestWins = band.fewest;
    blueprint.mostWins = band.most;
    blueprint.difficulty = wave == Wave::hard       ? LevelDifficulty::Hard
                           : wave == Wave::veryHard ? LevelDifficulty::SuperHard
                                                    : LevelDifficulty::Default;
    // The shape differs from those of the two levels before.
    const auto shapeOf = [](int level) { return (level * 7 + level / 24) % static_cast<int>(std::size(Shapes)); };
    const Shape& shape = Shapes[(shapeOf(shown) + stage.shapeTurn) % static_cast<int>(std::size(Shapes))];
    blueprint.shape = shape.name;
    Grid grid(std::vector<std::string>(std::begin(shape.rows), std::end(shape.rows)));
    for (int y = 0; y < BoardSide; ++y) {
        for (int x = 0; x < BoardSide; ++x) {
            if (grid.At({x, y}) == ".") grid.Put({x, y}, "?");
        }
    }

    const int colorCount = std::min(6, (wave == Wave::easy ? 4 : 4 + random.Range(0, 2)) + (episode > 20 ? 1 : 0));
    std::string colors(ColorLetters.substr(0, static_cast<size_t>(colorCount)));
    random.Shuffle(colors);
    blueprint.refill = colors;

    // The newest kind stars in the few levels after its debut; later, two to four known kinds mix.
    const std::vector<const Kind*> known = KnownKinds(shown);
    std::vector<const Kind*> chosen;
    const Kind* newest = known.empty() ? nullptr : known.back();
    if (newest && shown - newest->debut < 5) chosen.push_back(newest);
    const int wanted = std::clamp(1 + random.Range(0, 3) + (wave == Wave::easy ? -1 : 0), 1, 3);
    for (int tries = 0; tries < 20 && std::ssize(chosen) < wanted && !known.empty(); ++tries) {
        // The lesser of two draws: what was taught lately comes up more often.
        const int count = static_cast<int>(known.size());
        const int back = std::min(random.Range(0, count), random.Range(0, count));
        const Kind* kind = known[static_cast<size_t>(count - 1 - back)];
        if (std::ranges::count(chosen, kind) == 0) chosen.push_back(kind);
    }

    // Past their lesson, some boards have a floor across the middle that only teleports lead through.
    bool hasTeleports = false;
    if (shown > 141 && random.Range(0, 6) == 0) {
        hasTeleports = true;
        for (int x = 0; x < BoardSide; ++x) hasTeleports &= grid.Fits({x, 3}, {1, 3});
        for (int x = 0; hasTeleports && x < BoardSide; ++x) {
            grid.Put({x, 4}, Grid::Blocked);
            grid.Put({x, 3}, "Teleport:TeleportIndex=" + std::to_string(x) + ">?");
            grid.Put({x, 5}, "Teleport:TeleportType=Exit:TeleportIndex=" + std::to_string(x) + ">?");
        }
    }

    // The last compositions keep to butterflies, which every board can take, in case the others cannot be won; the
    // very last to the weakest ones.
    const bool isFallback = variant >= FallbackAttempts;
    if ((variant == Variants - 1 || isFallback) && shown > Kinds[2].debut) chosen = {&Kinds[2]};

    const int strength =
        isFallback ? 0 : std::clamp(episode / 8 + (wave == Wave::hard || wave == Wave::veryHard ? 1 : 0), 0, 2);
    std::vector<std::string> goals;
    bool hasDrops = false;
    bool hasBigDrops = false;
    bool hasUfos = false;
    bool spawnsBalls = false;
    for (const Kind* kind : chosen) {
        const int placed = PlaceKind(grid, *kind, random, strength, colors, kind->most);
        if (placed == 0) continue;
        if (std::string_view(kind->name) == "Wall") {
            // Their detonator stands high in the middle and takes the level's last colour, which no goal asks for.
            for (const Vec2i cell : {Vec2i{4, 0}, Vec2i{4, 1}, Vec2i{3, 0}, Vec2i{5, 0}, Vec2i{4, 2}}) {
                if (!grid.IsPlain(cell)) continue;
                grid.Put(cell, fmt::format("Detonator:{}:WallMatchCount={}>?", colors.back(), 8 + 2 * strength));
                break;
            }
        }
        hasDrops |= std::string_view(kind->goal ? kind->goal : "") == "DropElement";
        hasUfos |= std::string_view(kind->name) == "Ufo";
        hasBigDrops |= std::string_view(kind->name) == "BigDropElement";
        // Snow globes may also fall in, in a few columns, until the goal has enough.
        const bool spawns = std::string_view(kind->name) == "Ball" && random.Range(0, 2) == 0;
        spawnsBalls |= spawns;
        if (kind->goal) {
            const std::string goal = std::string(kind->goal) + "=";
            const auto same = std::ranges::find_if(goals, [&](const std::string& g) { return g.starts_with(goal); });
            const int count = spawns ? placed + 4 : placed * kind->goalPerPiece;
            if (same == goals.end()) goals.push_back(goal + std::to_string(count));
        }
    }
    // Some boards share one colour over a pattern of cells, drawn anew for each play.
    std::vector<Matrix> groupCells;
    if (random.Range(0, 4) == 0) {
        for (const Vec2i cell : Mirrored(random.Pick(Patterns()))) {
            if (!grid.IsPlain(cell)) continue;
            grid.Put(cell, "Cell:Color=FromGroupColor");
            groupCells.push_back({cell.x, cell.y});
        }
    }
    // Cube goals: one colour always when the board's kinds ask little, two on a board of plain cubes.
    const int cubeGoals = goals.empty() ? 2 : (goals.size() == 1 ? 1 : 0);
    for (int goal = 0; goal < cubeGoals; ++goal) {
        goals.push_back(std::string(1, colors[static_cast<size_t>(goal)]) + "=" + std::to_string(18 + episode / 3));
    }
    blueprint.goals = Join(goals, " ");
    blueprint.rows = grid.ToRows();

    const bool usesAbility = shown > 13 && random.Range(0, 3) == 0;
    const bool easesOnRetry = wave == Wave::hard || wave == Wave::veryHard;
    blueprint.edit = [=](LevelConfig& level) {
        LevelCommonOptions& options = level.LevelOptions;
        std::vector<Matrix> exits;
        for (int x = 0; x < BoardSide; ++x) {
            if (hasDrops) exits.push_back({x, BoardSide - 1});
            if (hasUfos) exits.push_back({x, 0});
        }
        if (hasDrops || hasUfos) options.EndGoals = exits;
        // A big cactus leaves when the cell below its top left one is an exit.
        for (int x = 0; hasBigDrops && x < BoardSide; ++x) options.EndDropMultiCell.push_back({1, {x, BoardSide - 1}});
        if (!groupCells.empty()) {
            options.GroupColor[1] = {{options.ColorOption[0].color, options.ColorOption[1].color}, groupCells};
        }
        if (spawnsBalls) {
            for (const int column : {1, 4, 7})
                options.DynamicOption.push_back({column, 0, std::vector{ElementTypes::Cell, ElementTypes::Ball}});
            options.ObstacleSettings.push_back({.type = ElementTypes::Ball, .maxCount = 3});
        }
        if (usesAbility) {
            options.Ability = 3 + shown % 4;
            options.LevelAbilityColors = {{options.ColorOption[0].color, 60}, {options.ColorOption[1].color, 40}};
        }
        if (easesOnRetry) {
            // After a few losses the goal colour falls more often.
            ColorOdds eased = options.ColorOption;
            eased.front().percent += 10;
            eased.back().percent -= 10;
            options.AlternativeColorConfigIndexes = {3, 6};
            ColorOdds easier = eased;
            easier.front().percent += 5;
            easier.back().percent -= 5;
            options.AlternativeColorOptions = {eased, easier};
        }
        // When the goals are nearly done the board thins out to fewer colours.
        if (options.ColorOption.size() > 4) {
            ColorOdds fewer = options.ColorOption;
            fewer.back().percent = 0;
            fewer.front().percent += options.ColorOption.back().percent;
            options.ColorConditions = {
                {.typeCondition = ColorConditions::Goals, .optionColor = fewer, .valueWeight = {80}}};
        }
    };
    return blueprint;
}

}  // namespace

const std::vector<int>& TutorialLevels() {
    static const std::vector<int> levels = {1,    2,    3,    4,    5,    6,    7,    9,    11,   13,  14,  18,
                                            23,   31,   33,   46,   61,   81,   101,  121,  141,  181, 221, 261,
                                            301,  341,  381,  421,  461,  501,  581,  661,  741,  821, 901, 981,
                                            1101, 1221, 1341, 1501, 1661, 1821, 1981, 2141, 2301, 2461};
    return levels;
}

bool IsTutorial(int shownLevel) { return std::ranges::count(TutorialLevels(), shownLevel) > 0; }

const Blueprint& PlanLevel(int index, int variant) {
    // Planning is quick, so the whole campaign is planned at once, which lets every board be told from the others.
    static const std::vector<std::vector<Blueprint>> campaign = [] {
        std::vector<std::vector<Blueprint>> levels(CampaignLevels);
        std::set<test::Rows> boards;
        std::set<test::Rows> fallbacks;
        for (int level = 0; level < CampaignLevels; ++level) {
            if (auto hand = HandMadeLevel(level)) {
                boards.insert(hand->rows);
                levels[static_cast<size_t>(level)].push_back(*hand);
                continue;
            }
            auto& variants = levels[static_cast<size_t>(level)];
            for (int attempt = 0; std::ssize(variants) < Variants; ++attempt) {
                Blueprint blueprint = Generate(level, attempt);
                if (boards.insert(blueprint.rows).second) variants.push_back(blueprint);
            }
            // Kept apart, so that the compositions before stay as they were.
            for (int attempt = FallbackAttempts; std::ssize(variants) == Variants; ++attempt) {
                Blueprint blueprint = Generate(level, attempt);
                if (!boards.contains(blueprint.rows) && fallbacks.insert(blueprint.rows).second)
                    variants.push_back(blueprint);
            }
        }
        return levels;
    }();
    const auto& variants = campaign.at(static_cast<size_t>(index));
    return variants[std::min(static_cast<size_t>(variant), variants.size() - 1)];
}

const Blueprint& PlanClimbStep(int step, int variant) {
    static const std::vector<std::vector<Blueprint>> climb = [] {
        std::set<test::Rows> boards;
        for (int level = 0; level < CampaignLevels; ++level) {
            for (int other = 0; other <= Variants; ++other) {
                const Blueprint& plan = PlanLevel(level, other);
                boards.insert(plan.rows);
                if (plan.isHandMade) break;
            }
        }
        std::vector<std::vector<Blueprint>> steps(ClimbLevels);
        for (int at = 0; at < ClimbLevels; ++at) {
            // The stage of the map from which the climb is open, each episode a little further on; the steps get
            // their kinds from there, and the shapes turn so that a step is never the map's level of that number.
            const int episode = at / ClimbSteps;
            const int shown = ClimbFirstLevel + 2 * (at % ClimbSteps) + episode;
            const Stage stage{.wave = Wave::easy, .shapeTurn = 5 + at % 7};
            auto& variants = steps[static_cast<size_t>(at)];
            for (int attempt = 0; std::ssize(variants) < Variants; ++attempt) {
                Blueprint blueprint = Generate(shown - 1, 4096 + attempt, stage);
                if (!boards.insert(blueprint.rows).second) continue;
                blueprint.index = shown - 1;
                // Ten wins in a row reach the top: a player who wins most levels of this stage wins nearly every step,
                // the first ones more surely than the last.
                const float rise = static_cast<float>(at % ClimbSteps) / (ClimbSteps - 1);
                blueprint.targetWins = 0.97f - 0.04f * rise;
                blueprint.fewestWins = 0.9f - 0.03f * rise;
                blueprint.mostWins = 1.0f;
                blueprint.difficulty = LevelDifficulty::Default;
                variants.push_back(std::move(blueprint));
            }
        }
        return steps;
    }();
    const auto& variants = climb.at(static_cast<size_t>(step));
    return variants[std::min(static_cast<size_t>(variant), variants.size() - 1)];
}

LevelConfig Assemble(const Blueprint& blueprint, int moves) {
    LevelConfig level = test::MakeLevel(
        blueprint.rows, {.moves = moves, .goals = blueprint.goals, .refill = blueprint.refill, .edit = blueprint.edit});
    level.LevelOptions.LevelDifficulty = blueprint.difficulty;
    level.LevelOptions.PowerUp = {{ElementTypes::LineVert, 50}, {ElementTypes::LineHor, 50}};
    return level;
}

}  // namespace hv::levelgen
