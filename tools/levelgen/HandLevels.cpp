// The levels made by hand: the first episode, and every level whose tutorial points at particular cells. A tutorial
// greys the board and lets only the cells it names take a tap, so those cells must hold what its text promises.
#include <map>

#include "tools/levelgen/Campaign.hpp"
#include "tools/levelgen/Grid.hpp"

namespace hv::levelgen {
namespace {

using namespace engine;

constexpr float FirstEpisodeWins = 0.95f;
constexpr float TutorialWins = 0.8f;

/// Every cell of row `y` lets the level's collectibles leave the board.
void ExitsOnRow(LevelConfig& level, int y) {
    std::vector<Matrix> exits;
    exits.reserve(BoardSide);
    for (int x = 0; x < BoardSide; ++x) exits.push_back({x, y});
    level.LevelOptions.EndGoals = exits;
}
void BottomExits(LevelConfig& level) { ExitsOnRow(level, BoardSide - 1); }
void TopExits(LevelConfig& level) { ExitsOnRow(level, 0); }

std::function<void(LevelConfig&)> Ability(int points) {
    return [points](LevelConfig& level) {
        level.LevelOptions.Ability = points;
        level.LevelOptions.LevelAbilityColors = {{ElementColors::Red, 50}, {ElementColors::Blue, 50}};
    };
}

Blueprint Make(const Grid& grid, std::string goals, std::string refill, float wins = TutorialWins,
               std::function<void(LevelConfig&)> edit = {}) {
    Blueprint blueprint;
    blueprint.rows = grid.ToRows();
    blueprint.goals = std::move(goals);
    blueprint.refill = std::move(refill);
    blueprint.targetWins = wins;
    blueprint.fewestWins = wins == FirstEpisodeWins ? 0.9f : 0.5f;
    blueprint.mostWins = 1;
    blueprint.edit = std::move(edit);
    blueprint.isHandMade = true;
    blueprint.shape = "hand";
    return blueprint;
}

/// Keyed by the shown level number.
std::map<int, Blueprint> MakeAll() {
    std::map<int, Blueprint> levels;
    const float first = FirstEpisodeWins;

    // 1: one pair to tap, on (4,4) and (5,4), walled in by other colours.
    levels[1] = Make(Grid({"#???????#", "#???????#", "#???????#", "#???GB??#", "#??BRRG?#", "#???GB??#", "#???????#",
                           "#???????#", "#???????#"}),
                     "R=12", "RGB", first);
    // 2: five for a rocket.
    levels[2] = Make(Grid({"#???????#", "#???????#", "#??GB???#", "#?BRRG??#", "#?GRRRB?#", "#??BGB??#", "#???????#",
                           "#???????#", "#???????#"}),
                     "R=15 G=15", "RGB", first);
    // 3: seven for a bomb, tapped on (4,5).
    levels[3] = Make(Grid({"?????????", "?????????", "?????G???", "???BGRB??", "??GRRRG??", "??BRRRB??", "???GBG???",
                           "?????????", "#???????#"}),
                     "R=20 B=15", "RGBY", first);
    // 4: nine for a compass.
    levels[4] = Make(Grid({"?????????", "?????????", "???GBG???", "??BRRRB??", "??GRRRG??", "??BRRRB??", "???GBG???",
                           "?????????", "?????????"}),
                     "R=20 Y=20", "RGBY", first);
    // 5: a rocket and a bomb side by side, to be merged by a tap on (4,4).
    levels[5] = Make(Grid({"?????????", "?????????", "?????????", "????GB???", "???B|*R??", "????RG???", "?????????",
                           "#???????#", "##?????##"}),
                     "G=20 B=20", "RGBY", first);
    // 6: three cacti on (1,0), (4,0) and (7,0) that leave by the bottom row.
    levels[6] = Make(Grid().Put(Cells("0", "1,4,7"), "DropElement"), "DropElement=3", "RGB", first, BottomExits);
    // 7: the hammer on (4,8), a cube at the foot of the middle column.
    levels[7] = Make(Grid({"#???????#", "#???????#", "?????????", "?????????", "?????????", "?????????", "#???????#",
                           "##?????##", "###???###"}),
                     "B=25 Y=25", "RGBY", first);
    levels[8] = Make(Grid({"??#???#??", "?????????", "?????????", "?????????", "#???????#", "?????????", "?????????",
                           "?????????", "??#???#??"}),
                     "R=25 G=25", "RGBY", first);
    // 9: snow globes in the top five rows.
    levels[9] = Make(Grid().Put(Cells("1", "1,3,5,7") + Cells("3", "0,2,4,6,8"), "Ball"), "Ball=0 G=15", "RGBY", first);
    levels[10] = Make(Grid({"?????????", "?????????", "?????????", "?????????", "##?????##", "?????????", "?????????",
                            "?????????", "?????????"})
                          .Put(Cells("0", "2,6"), "DropElement")
                          .Put(Cells("2", "1,4,7"), "Ball"),
                      "DropElement=2 Ball=0 B=15", "RGBY", first, BottomExits);
    // 11: butterflies in a frame round a small square.
    levels[11] = Make(Grid().Put(Cells("1,7", "1-7") + Cells("2-6", "1,7") + Cells("3-5", "3-5"), "StaticBlocker"),
                      "StaticBlocker=0", "RGBY", first);
    levels[12] = Make(Grid({"#???????#", "?????????", "?????????", "?????????", "?????????", "?????????", "?????????",
                            "?????????", "#???????#"})
                          .Put(Cells("4", "0-1,7-8"), "StaticBlocker:1")
                          .Put(Cells("2", "2,6"), "Ball"),
                      "StaticBlocker=0 Ball=0 R=20", "RGBY", first);
    // 13: a bomb on (4,1) whose blast charges the level ability, which brings a compass.
    levels[13] = Make(Grid({"?????????", "???G*B???", "????R????", "?????????", "?????????", "?????????", "?????????",
                            "?????????", "?????????"}),
                      "Y=25 B=25", "RGBY", first, Ability(3));
    // 14: bubbles over the middle, with a pair to burst on (4,4) and (5,4).
    levels[14] = Make(Grid()
                          .Put(Cells("2-6", "2-6"), "Bubble>?")
                          .Put(Cells("4", "4-5"), "Bubble>R")
                          .Put(Cells("3", "4-5"), "Bubble>G")
                          .Put(Cells("5", "4-5"), "Bubble>B")
                          .Put({{3, 4}}, "Bubble>Y")
                          .Put({{6, 4}}, "Bubble>Y"),
                      "Bubble=0", "RGBY", first);
    levels[15] = Make(Grid({"?????????", "?????????", "?????????", "##?????##", "##?????##", "?????????", "?????????",
                            "?????????", "?????????"})
                          .Put(Cells("0", "1,4,7"), "Bubble>?")
                          .Put(Cells("6-7", "0-1,7-8"), "StaticBlocker"),
                      "Bubble=0 StaticBlocker=0 R=20", "RGBY", first, Ability(4));
    levels[16] = Make(Grid().Put(Cells("0", "1,7"), "DropElement").Put(Cells("4", "2-6"), "StaticBlocker"),
                      "DropElement=2 StaticBlocker=0", "RGB", first, BottomExits);
    levels[17] = Make(Grid({"??#####??", "???###???", "?????????", "?????????", "?????????", "?????????", "?????????",
                            "?????????", "?????????"})
                          .Put(Cells("6-8", "3-5"), "Ball"),
                      "Ball=0 G=25 Y=25", "RGBY", first);
    // 18: the box of soda, used on a cube of the top row or on two in the bottom row.
    levels[18] = Make(Grid().Put(Cells("3-5", "0,8") + Cells("4", "2-6"), "StaticBlocker"), "StaticBlocker=0 B=20",
                      "RGBY", first);
    levels[19] = Make(Grid({"?????????", "?????????", "?????????", "?????????", "????#????", "???###???", "?????????",
                            "?????????", "?????????"})
                          .Put(Cells("1", "1,7") + Cells("7", "1,7"), "StaticBlocker:1")
                          .Put(Cells("2", "3-5"), "Bubble>?"),
                      "StaticBlocker=0 Bubble=0 O=15", "RGBO", first);
    levels[20] = Make(Grid().Put(Cells("0", "2,6"), "DropElement").Put(Cells("5", "1-7"), "Bubble>?"),
                      "DropElement=2 Bubble=0", "RGB", first, BottomExits);

    // 23: the magnet on a cube of the middle column's top or of the two lower wings.
    levels[23] = Make(Grid({"###???###", "###???###", "###???###", "###???###", "###???###", "?????????", "?????????",
                            "?????????", "?????????"})
                          .Put(Cells("5-8", "3-5"), "StaticBlocker"),
                      "StaticBlocker=0 R=20", "RGBY");
    // 31: sky lanterns of every colour, in bands.
    levels[31] = Make(Grid()
                          .Put(Cells("1", "3-5"), "ColoredBall:R")
                          .Put(Cells("3", "0-2,6-8"), "ColoredBall:B")
                          .Put(Cells("5", "0-2,6-8"), "ColoredBall:G")
                          .Put(Cells("7-8", "3-5"), "ColoredBall:Y"),
                      "ColoredBall=0", "RGBY");
    // 33: the rolling pin anywhere in the top six rows or the stem below them.
    levels[33] = Make(Grid({"?????????", "?????????", "?????????", "?????????", "?????????", "?????????", "###???###",
                            "###???###", "###???###"})
                          .Put(Cells("2", "0-1,7-8"), "StaticBlocker:1"),
                      "StaticBlocker=0 G=20 O=20", "RGBYO");
    // 46: a dune of sand with crabs in it.
    levels[46] =
        Make(Grid()
                 .Put(Cells("3", "4") + Cells("4", "3-5") + Cells("5", "2-6") + Cells("6", "1-7") + Cells("7-8", "0-8"),
                      "ClayEmpty")
                 .Put(Cells("5", "4") + Cells("7", "1,7") + Cells("8", "4"), "Clay>ClayAim"),
             "ClayAim=0", "RGBY");
    // 61: four boxes of sweets round the middle.
    levels[61] = Make(Grid()
                          .Put({{3, 2}}, "BoxOfSweets:2x2", {2, 2})
                          .Put({{1, 4}}, "BoxOfSweets:2x2", {2, 2})
                          .Put({{5, 4}}, "BoxOfSweets:2x2", {2, 2})
                          .Put({{3, 6}}, "BoxOfSweets:2x2", {2, 2}),
                      "BoxOfSweets=0", "RGBY");
    // 81: chocolate on the floor of the board.
    levels[81] =
        Make(Grid().Put(Cells("3", "0,8") + Cells("4", "0-1,7-8") + Cells("5-6", "0-8") + Cells("7", "0-2,6-8"),
                        "Chocolate"),
             "Chocolate=0", "RGBY");

    // From here on each tutorial shows a new element, and waits for the continue button only.
    levels[101] = Make(Grid().Put(Cells("2,4,6", "0-8"), "Cage>?"), "Cage=0", "RGBY");
    levels[121] = Make(Grid()
                           .Put(Cells("2", "0-8"), "ColoredBall2:R")
                           .Put(Cells("5", "0-8"), "ColoredBall2:B")
                           .Put(Cells("6", "0-8"), "ColoredBall2:G"),
                       "ColoredBall2=0", "RGBY");
    {
        // A floor across the middle that only teleports lead through.
        Grid grid;
        grid.Put(Cells("4", "0-8"), Grid::Blocked);
        for (int x = 0; x < BoardSide; ++x) {
            grid.Put({x, 3}, "Teleport:TeleportIndex=" + std::to_string(x) + ">?");
            grid.Put({x, 5}, "Teleport:TeleportType=Exit:TeleportIndex=" + std::to_string(x) + ">?");
        }
        grid.Put(Cells("7", "1,3,5,7"), "StaticBlocker");
        levels[141] = Make(grid, "StaticBlocker=0 R=20", "RGBY");
    }
    levels[181] = Make(Grid().Put(Cells("1-7", "0,8") + Cells("8", "1-7"), "Generator"), "Generator=24", "RGBY");
    levels[221] = Make(Grid()
                           .Put(Cells("2", "0-8"), "ColoredCrate:R")
                           .Put(Cells("4", "0-8"), "ColoredCrate:G")
                           .Put(Cells("6", "0-8"), "ColoredCrate:B"),
                       "ColoredCrate=0", "RGBY");
    levels[261] = Make(Grid()
                           .Put({{3, 1}}, "ColoredLanterns:2x2", {2, 2})
                           .Put({{3, 3}}, "ColoredLanterns:2x2", {2, 2})
                           .Put({{3, 5}}, "ColoredLanterns:2x2", {2, 2}),
                       "ColoredLanterns=0", "RGBY");
    levels[301] = Make(Grid().Put(Cells("3", "1,7") + Cells("4", "2,6") + Cells("5", "3,5") + Cells("6", "4"), "Ufo"),
                       "Ufo=0", "RGBY", TutorialWins, TopExits);
    levels[341] = Make(Grid().Put(Cells("2,4,6", "2-6"), "SuitCase"), "SuitCase=0", "RGBY");
    levels[381] = Make(Grid()
                           .Put({{1, 1}}, "SameColoredLanterns:R:2x2", {2, 2})
                           .Put({{6, 1}}, "SameColoredLanterns:B:2x2", {2, 2})
                           .Put({{1, 6}}, "SameColoredLanterns:G:2x2", {2, 2})
                           .Put({{6, 6}}, "SameColoredLanterns:Y:2x2", {2, 2}),
                       "R=25 B=25", "RGBY");
    levels[421] = Make(Grid().Put(Cells("4-7", "2-6"), "Fireworks"), "G=30 Y=30", "RGBY");
    levels[461] = Make(Grid().Put(Cells("3", "4") + Cells("4-5", "2,4,6") + Cells("6-8", "0,2,4,6,8"), "Clock"),
                       "Clock=0", "RGBY");
    levels[501] = Make(Grid().Put(Cells("2-6", "4"), "GeneratorBubble"), "Bubble=20", "RGBY");
    {
        // Walls over the lower half, which go when the detonator has had its purple cubes.
        Grid grid;
        grid.Put(Cells("5-8", "0-8"), "Wall>?");
        grid.Put(Cells("6", "1,4,7") + Cells("8", "2,6"), "Wall>Ball");
        grid.Put({4, 1}, "Detonator:P:WallMatchCount=12>?");
        levels[581] = Make(grid, "Ball=5", "RGBYP");
    }
    levels[661] = Make(Grid()
                           .Put(Cells("1", "3,5") + Cells("2", "2-3,5-6") + Cells("3", "1-3,5-7") +
                                    Cells("5", "1-3,5-7") + Cells("6", "2-3,5-6") + Cells("7", "3,5"),
                                "StaticBlocker")
                           .Put(Cells("4", "0-3,5-8"), "AdditionalMoves:CountValue=1"),
                       "StaticBlocker=0", "RGBY");
    levels[741] =
        Make(Grid().Put(Cells("2", "1,3,5,7") + Cells("4", "0,2,4,6,8"), "MetalCrate"), "MetalCrate=0", "RGBY");
    levels[821] = Make(Grid().Put(Cells("1", "1,3,5,7"), "Barrel"), "R=30 B=30", "RGBYO");
    levels[901] =
        Make(Grid().Put({{0, 2}, {7, 2}, {0, 7}, {7, 7}}, "GiantPinata:2x2", {2, 2}), "GiantPinata=0", "RGBY");
    levels[981] = Make(Grid().Put(Cells("0-1", "3-5"), "S"), "R=30 G=30", "RGBYO");
    levels[1101] = Make(Grid().Put(Cells("3,5,7", "0,2,4,6,8"), "Mole"), "Mole=0", "RGBY");
    levels[1221] = Make(Grid().Put({{2, 3}, {6, 3}, {2, 6}, {6, 6}}, "Soap"), "Soap=0 Y=20", "RGBY");
    levels[1341] = Make(Grid().Put(Cells("4", "1-3,5-7"), "Pinata"), "Pinata=0", "RGBY");
    levels[1501] = Make(Grid().Put({{2, 2}, {6, 2}, {4, 5}}, "Pump"), "Ball=12", "RGBY");
    levels[1661] = Make(Grid().Put(Cells("2,6", "1,3,5,7"), "Diamond"), "Diamond=0", "RGBY");
    levels[1821] = Make(Grid()
                            .Put({{0, 4}}, "SpaceRocket:G:2x1:Direction=Right:CountValue=6", {2, 1})
                            .Put(Cells("4", "3-8"), "StaticBlocker:1")
                            .Put(Cells("1", "1,7"), "StaticBlocker"),
                        "StaticBlocker=0 R=20", "RGBY");
    levels[1981] = Make(Grid().Put(Cells("3-5", "3-5"), "Billboard"), "Billboard=0 B=20", "RGBY");
    levels[2141] = Make(Grid().Put(Cells("2-3", "0-8") + Cells("6-7", "3-8"), "Ivy>?"), "Ivy=0", "RGBY");
    levels[2301] = Make(Grid().Put({{1, 2}, {7, 2}, {1, 6}, {7, 6}}, "Birdhouse"), "Birdhouse=0", "RGBY");
    levels[2461] = Make(Grid()
                            .Put({{0, 3}}, "Log:2:Direction=Right", {3, 1})
                            .Put({{6, 3}}, "Log:2:Direction=Left", {3, 1})
                            .Put({{3, 6}}, "Log:2:Direction=Right", {3, 1}),
                        "R=25 G=25", "RGBY");
    return levels;
}

const std::map<int, Blueprint>& All() {
    static const std::map<int, Blueprint> levels = MakeAll();
    return levels;
}

}  // namespace

std::optional<Blueprint> HandMadeLevel(int index) {
    const auto found = All().find(index + 1);
    if (found == All().end()) return std::nullopt;
    Blueprint blueprint = found->second;
    blueprint.index = index;
    return blueprint;
}

}  // namespace hv::levelgen
