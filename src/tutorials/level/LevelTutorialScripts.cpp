/*
 * Holds the lessons of the levels as a table of small scripts and turns an entry into a running
 * LevelTutorial. Each entry's builder calls the methods of Steps, which work in two ways: for a
 * real script they add actions to it, and for a check they only collect the cells that the player
 * is asked to tap. LessonMisfit uses the second way to compare a lesson with a board before it is
 * told. CreateLevelTutorial makes the script, and its steps are built only when it runs, in
 * Validate. Callers pass ids counted from zero, while the table holds level numbers counted from
 * one.
 */
#include "tutorials/level/LevelTutorialScripts.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "tutorials/steps/TutorialSteps.hpp"

namespace hv::tutorials {
namespace {

using enum PowerUp;
using enum PopupPosition;
using enum PopupType;
using engine::ElementTypes;
using ui::UILinkKey;
using State = services::AnalyticsTutorialState::LevelTutorial;

// Reads numbers and ranges split by commas: "0-2,6-8" gives 0, 1, 2, 6, 7, 8. An empty list gives
// nothing, and so does a range that runs backwards. Write no spaces inside the list: from_chars
// does not skip them, so the 2 in "1, 2" would be read as 0.
std::vector<int> NumbersOf(std::string_view list) {
    std::vector<int> numbers;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view part = list.substr(0, comma);
        const size_t dash = part.find('-');
        int from = 0;
        int to = 0;
        std::from_chars(part.data(), part.data() + (dash == std::string_view::npos ? part.size() : dash), from);
        // A single number is a range of one, so that the loop below serves both forms.
        to = from;
        if (dash != std::string_view::npos) std::from_chars(part.data() + dash + 1, part.data() + part.size(), to);
        for (int number = from; number <= to; ++number) numbers.push_back(number);
        // Without a comma this was the last part, and the emptied list ends the loop.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return numbers;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// Reads the table's notation, row before column, with groups split by semicolons. "3:3-4; 4:3-5"
// gives five cells: columns 3 and 4 of row 3, then columns 3 to 5 of row 4. Empty text gives an
// empty list.
CellList ParseCells(std::string_view text) {
    CellList cells;
    while (!Trim(text).empty()) {
        const size_t end = text.find(';');
        const std::string_view part = Trim(text.substr(0, end));
        const size_t colon = part.find(':');
        // A group without a colon is skipped silently, so a typing slip there loses cells without
        // any message.
        if (colon != std::string_view::npos) {
            for (const int row : NumbersOf(Trim(part.substr(0, colon)))) {
                // The order turns round here: the text says row:column, but a cell holds the
                // column as x and the row as y.
                for (const int column : NumbersOf(Trim(part.substr(colon + 1)))) cells.emplace_back(column, row);
            }
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return cells;
}

/// The notation of the script table: one call for each step, in order.
class LevelTutorial::Steps {
public:
    // Script and texts are kept as plain pointers, so both must outlive this object. Validate
    // meets that by using it as a local while it builds.
    Steps(LevelTutorial& script, const game::IHVLocalizationManager& texts) : _script(&script), _texts(&texts) {}
    /// Builds nothing: only notes the cells that each step opens to the player's taps.
    explicit Steps(std::vector<CellList>& tapCells) : _tapCells(&tapCells) {}

    void Highlight(CellList cells) { Add<TutorialHighlightSpecificCellsAction>(Keep(std::move(cells)), true); }
    void Highlight(std::string_view cells) { Highlight(ParseCells(cells)); }
    void EnableCells(std::string_view cells) {
        // Only cells opened by this call count as taps for LessonMisfit; lit cells do not. An
        // empty list, which closes a booster lesson's board, asks for no tap and is not noted.
        if (_tapCells && !ParseCells(cells).empty()) _tapCells->push_back(ParseCells(cells));
        Add<TutorialEnableSpecificCellsAction>(Keep(ParseCells(cells)), true);
    }
    void DisableCells() { Add<TutorialDisableCellsAction>(); }
    // Takes the column first, unlike the cell texts: the cell "8:4" is Point(4, 8).
    void Point(int x, int y) { Add<TutorialPointAction>(Vec2(0), Vec3(0), Vec2i(x, y)); }
    void PointAtPowerUp(PowerUp kind) { Add<TutorialPointCellOfTypeAction>(kind, Vec2(0), Vec3(0)); }
    void ArrowCells(std::string_view cells, Vec2 offset, Vec3 rotation) {
        Add<TutorialArrowCellsAction>(offset, rotation, ParseCells(cells));
    }
    void HighlightPowerUp(PowerUp kind) { Add<TutorialHighlightPowerUpAction>(kind); }
    void EnablePowerUp(PowerUp kind) { Add<TutorialEnablePowerUpsOfTypeAction>(kind); }
    void WaitForUsePowerUp(PowerUp kind) { Add<TutorialWaitForUsePowerUp>(kind); }
    // Waits on the cells last given to Highlight or EnableCells, so the call that names the right
    // cells has to come before it. Steps that name a power-up do not change them.
    void WaitForStep() { Add<TutorialWaitForStep>(_cells); }
    void WaitForAbilityEnd() { Add<TutorialWaitForAbilityEnd>(); }
    void WaitForSpawnAbility() { Add<TutorialWaitForSpawnAbilityAction>(); }
    void SetBlockFieldState(bool isBlocked) { Add<TutorialSetBlockFieldStateAction>(isBlocked); }
    void Blocker() { Add<TutorialBlockerAction>(true, std::vector<UILinkKey>(), -1.f); }
    void BlockerExcept(UILinkKey key) { Add<TutorialBlockerAction>(true, std::vector<UILinkKey>{key}, -1.f); }
    void BlockerOff() { Add<TutorialBlockerAction>(false, std::vector<UILinkKey>(), -1.f); }
    /// With `caption` the button's text is "BTN_CONTINUE", shown or not.
    void Popup(std::string_view key, bool buttonShown, bool caption, PopupPosition position, PopupType type) {
        // While only collecting taps there are no texts to look up, so this returns before
        // TutorialPopupEntity::Of would need them.
        if (!_texts) return;
        Add<TutorialShowPopupAction>(TutorialPopupEntity::Of(*_texts, key, buttonShown, caption, position, type));
    }
    void Arrow(UILinkKey key, Vec2 offset, Vec3 rotation) {
        Add<TutorialArrowAction>(offset, rotation, std::vector<UILinkKey>{key});
    }
    void DisableButton(UILinkKey key) { Add<TutorialEnableButtonAction>(false, std::vector<UILinkKey>{key}); }
    void EnableButton(UILinkKey key) { Add<TutorialEnableButtonAction>(true, std::vector<UILinkKey>{key}); }
    void WaitForClick(UILinkKey key) { Add<TutorialWaitForTargetClickAction>(std::vector<UILinkKey>{key}); }
    void Report(State state) { Add<TryReportLevelTutorialAnalyticsAction>(state); }
    void Cleanup() { Add<TutorialCleanupAction>(); }
    void Complete() { Add<TutorialCompleteAction>(); }

    /// An element lesson: the cells lit, a pop-up with Continue, and the end.
    void Introduce(CellList cells, std::string_view key, PopupPosition position, State state,
                   PopupType type = Default) {
        // The order matters, as the script waits for a click on the Continue button that the
        // pop-up just before it shows. No cells are opened here, so a lesson made only of this
        // call has nothing that LessonMisfit could reject. With an empty list, as for level 141,
        // no cell is lit.
        Highlight(std::move(cells));
        Blocker();
        Popup(key, true, true, position, type);
        WaitForClick(UILinkKey::TutorialContinueButton);
        Report(state);
        Complete();
    }
    void Introduce(std::string_view cells, std::string_view key, PopupPosition position, State state,
                   PopupType type = Default) {
        Introduce(ParseCells(cells), key, position, state, type);
    }

    /// A booster lesson's first half: the board grey and dead, and only the booster's button lit and live.
    void PickBooster(UILinkKey button, std::string_view key, PopupType type, bool caption, bool cellsFirst) {
        DisableCells();
        if (cellsFirst) EnableCells("");
        // The button is switched off first and on again only after the blocker, arrow and pop-up
        // steps, so that the booster cannot be picked before its explanation has been set up.
        // BlockerExcept leaves this one button out of the blocker.
        DisableButton(button);
        BlockerExcept(button);
        Arrow(button, {0, 120}, {0, 0, -180});
        Popup(key, false, caption, Center, type);
        // Both orders add the same step with an empty cell list; cellsFirst only decides whether
        // it comes before the button's steps or after the pop-up.
        if (!cellsFirst) EnableCells("");
        EnableButton(button);
        WaitForClick(button);
    }

private:
    // Every step passes through here. Without a script the arguments are dropped and no action is
    // made, which is what lets a builder run just to collect its taps. A new step method should
    // therefore add its action through this one.
    template <class Step, class... Args>
    void Add(Args&&... arguments) {
        if (_script) _script->AddAction(std::make_shared<Step>(std::forward<Args>(arguments)...));
    }
    CellList Keep(CellList cells) {
        // Remembers a copy for the next WaitForStep and gives the cells on to the step being made.
        _cells = cells;
        return cells;
    }

    // Either the script and the texts are set, or the tap list is, depending on the constructor;
    // the methods test these pointers to know which way they work.
    LevelTutorial* _script = nullptr;
    const game::IHVLocalizationManager* _texts = nullptr;
    std::vector<CellList>* _tapCells = nullptr;
    CellList _cells;
};

namespace {

using Steps = LevelTutorial::Steps;

// Asks the board at the moment the builder runs, so the result follows where the elements lie in
// the level being played.
CellList CellsOf(ElementTypes type) { return engine::Zirur2Events::Instance().GetAllElementsPositionsOfType(type); }

/// A table entry, read in the order written; the few bytes of padding do not matter in a table of a few dozen.
struct Script {  // NOLINT(clang-analyzer-optin.performance.Padding)
    // The level's number as the player counts it, from one; lookups add one to the tutorial id to
    // match it.
    int level;
    LevelTutorial::Builder builder;
    bool pausesReshuffle = false;
    /// Whether each tap that it asks for clears one group that it shows: the lessons of matching.
    bool tapsOneGroup = false;
};

// Add a lesson by adding an entry with a level number not used yet, because lookups take the first
// match. A builder may run twice for one start, first for LessonMisfit and then in Validate, so it
// should do nothing except call Steps. The two flags after the builder are pausesReshuffle and
// tapsOneGroup, which makes "false, true" a lesson of matching that leaves reshuffling on.
const Script Scripts[] = {
    {1,
     [](Steps& s) {
         s.Highlight("4:4-5");
         s.Blocker();
         s.Point(4, 4);
         s.Popup("TUTORIAL_BLAST_CUBES_STEP_1", false, true, Top, Big);
         // Opens the same two cells that were lit. LessonMisfit checks this list, so when the
         // level's board changes, the text here has to change with it.
         s.EnableCells("4:4-5");
         s.WaitForStep();
         s.Report(State::Level_1_MatchTutorial);
         // The second half asks for no tap on the board: it points at the targets and goes on with
         // the Continue button.
         s.BlockerExcept(UILinkKey::GameHud_Targets);
         s.Popup("TUTORIAL_BLAST_CUBES_STEP_2", true, true, Center, Small);
         s.Arrow(UILinkKey::GameHud_Targets, {0, -350}, {0, 0, 0});
         s.WaitForClick(UILinkKey::TutorialContinueButton);
         s.Report(State::Level_1_GoalsReminderContinueClicked);
         s.Complete();
     },
     false, true},
    {2,
     [](Steps& s) {
         s.Highlight("3:3-4; 4:3-5");
         s.Blocker();
         s.Point(4, 4);
         s.Popup("TUTORIAL_MAKE_ROCKET_STEP_1", false, true, Top, Big);
         s.EnableCells("3:3-4; 4:3-5");
         s.WaitForStep();
         s.Report(State::Level_2_RocketCreationTutorial);
         // From here on the steps name the power-up by its kind and not by a cell. LessonMisfit
         // thus checks only the five cells of the first half.
         s.HighlightPowerUp(LinePowerUp);
         s.Blocker();
         s.PointAtPowerUp(LinePowerUp);
         s.Popup("TUTORIAL_MAKE_ROCKET_STEP_2", false, true, Top, Big);
         s.EnablePowerUp(LinePowerUp);
         s.WaitForUsePowerUp(LinePowerUp);
         s.Report(State::Level_2_UseRocketTutorial);
         s.Complete();
     },
     false, true},
    {3,
     [](Steps& s) {
         s.Highlight("3:5; 4-5:3-5");
         s.Blocker();
         s.Point(4, 5);
         s.Popup("TUTORIAL_MAKE_BOMB_STEP_1", false, true, Top, Small);
         s.EnableCells("3:5; 4-5:3-5");
         s.WaitForStep();
         s.Report(State::Level_3_BombCreationTutorial);
         s.HighlightPowerUp(RadialBomb);
         s.Blocker();
         s.PointAtPowerUp(RadialBomb);
         s.Popup("TUTORIAL_MAKE_BOMB_STEP_2", false, true, Top, Big);
         s.EnablePowerUp(RadialBomb);
         s.WaitForUsePowerUp(RadialBomb);
         s.Report(State::Level_3_UseBombTutorial);
         s.Complete();
     },
     false, true},
    {4,
     [](Steps& s) {
         s.Highlight("3-5:3-5");
         s.Blocker();
         s.Point(4, 4);
         s.Popup("TUTORIAL_MAKE_COMPASS_STEP_1", false, true, Top, Big);
         s.EnableCells("3-5:3-5");
         s.WaitForStep();
         s.Report(State::Level_4_ColorCompassCreationTutorial);
         s.HighlightPowerUp(ColorCompass);
         s.Blocker();
         s.PointAtPowerUp(ColorCompass);
         s.Popup("TUTORIAL_MAKE_COMPASS_STEP_2", false, true, Top, Big);
         s.EnablePowerUp(ColorCompass);
         s.WaitForStep();
         s.Report(State::Level_4_UseColorCompassTutorial);
         s.Complete();
     },
     false, true},
    {5,
     [](Steps& s) {
         s.Highlight("4:4-5");
         s.Blocker();
         s.Point(4, 4);
         s.Popup("TUTORIAL_MIX_POWERUP_STEP_1", false, true, Top, Small);
         // The flag tapsOneGroup is met here by two power-ups as well as by two cubes of one
         // colour.
         s.EnableCells("4:4-5");
         s.WaitForStep();
         s.Report(State::Level_5_MixPowerUpsTutorial);
         s.Complete();
     },
     false, true},
    {6,
     [](Steps& s) {
         s.Highlight("0:1,4,7");
         s.Blocker();
         s.ArrowCells("0:1,4,7", {0, -3}, {0, 0, -180});
         s.Popup("TUTORIAL_CACTUSES_STEP_1", true, true, Bottom, Small);
         s.WaitForClick(UILinkKey::TutorialContinueButton);
         s.Report(State::Level_6_DropdownCactusesTutorial);
         s.Complete();
     }},
    {7,
     [](Steps& s) {
         // Booster lessons have two halves: PickBooster waits for the click on the button, and
         // after a cleanup the second half lights the cells on which the booster may be used.
         s.PickBooster(UILinkKey::GameHud_Hammer, "TUTORIAL_HAMMER_STEP_1", Small, true, true);
         s.Report(State::Level_7_TapToSelectHammerTutorial);
         s.Cleanup();
         s.Highlight("8:4");
         s.Popup("TUTORIAL_HAMMER_STEP_2", false, true, Center, Small);
         s.Point(4, 8);
         s.EnableCells("8:4");
         s.WaitForStep();
         s.Report(State::Level_7_TapToRemoveCubeTutorial);
         s.Cleanup();
         // The lesson is completed only after the wait for the ability's end, which follows the
         // tap that set it off.
         s.WaitForAbilityEnd();
         s.Complete();
     }},
    {9,
     [](Steps& s) {
         s.Introduce("0-4:0-8", "TUTORIAL_SNOW_GLOBES_STEP_1", Bottom, State::Level_9_CollectSouvenirBallsTutorial,
                     Big);
     }},
    {11,
     [](Steps& s) {
         s.Introduce("1:1-7; 2:1,7; 3-5:1,3-5,7; 6:1,7; 7:1-7", "TUTORIAL_BUTTERFLIES_STEP_1", Bottom,
                     State::Level_11_CollectButterFliesTutorial, Big);
     }},
    {13,
     [](Steps& s) {
         s.Highlight("1:4");
         s.Blocker();
         s.Popup("TUTORIAL_LA_STEP_1", false, true, Top, Small);
         s.EnableCells("1:4");
         s.Point(4, 1);
         s.WaitForStep();
         s.Report(State::Level_13_ChargeCompassBlastTutorial);
         s.Cleanup();
         // This wait stands before the steps that look for a ColorCompass by its kind, because
         // they need one on the board to light and to point at.
         s.WaitForSpawnAbility();
         s.HighlightPowerUp(ColorCompass);
         s.Blocker();
         s.PointAtPowerUp(ColorCompass);
         s.Popup("TUTORIAL_LA_STEP_2", false, false, Top, Big);
         s.EnablePowerUp(ColorCompass);
         s.WaitForUsePowerUp(ColorCompass);
         s.Report(State::Level_13_AbilityUseTutorial);
         s.Complete();
     }},
    {14,
     [](Steps& s) {
         s.Highlight("2-6:2-6");
         s.Blocker();
         s.Point(4, 4);
         s.Popup("TUTORIAL_BUBBLES_STEP_1", false, false, Top, Small);
         // Without tapsOneGroup these 25 cells need not form a group. The check only refuses the
         // lesson if one of them is a hole.
         s.EnableCells("2-6:2-6");
         s.WaitForStep();
         s.Report(State::Level_14_BurstBubblesTutorial);
         s.Complete();
     }},
    {18,
     [](Steps& s) {
         s.PickBooster(UILinkKey::GameHud_BoxOfSoda, "TUTORIAL_ROKET_MAKER_STEP_1", Default, false, false);
         s.Report(State::Level_18_SelectRocketMakerTutorial);
         s.Cleanup();
         s.Highlight("0:0,2,4,6,8; 8:5,7");
         s.Popup("TUTORIAL_ROKET_MAKER_STEP_2", false, false, Bottom, Default);
         // These are seven single cells, none next to another, which the check accepts since
         // tapsOneGroup is off. The flag after this builder is pausesReshuffle, so the board is
         // not reshuffled while the lesson names fixed cells.
         s.EnableCells("0:0,2,4,6,8; 8:5,7");
         s.WaitForStep();
         s.Report(State::Level_18_ChooseColorToUseRocketTutorial);
         s.Cleanup();
         s.WaitForAbilityEnd();
         s.Complete();
     },
     true},
    {23,
     [](Steps& s) {
         s.PickBooster(UILinkKey::GameHud_ColorMagnet, "TUTORIAL_COLOR_MAGNET_STEP_1", Default, false, true);
         s.Report(State::Level_23_SelectColorMagnetTutorial);
         s.Cleanup();
         s.Highlight("1-4:3-5; 5-8:0-2,6-8");
         s.Popup("TUTORIAL_COLOR_MAGNET_STEP_2", false, false, Bottom, Default);
         s.EnableCells("1-4:3-5; 5-8:0-2,6-8");
         s.WaitForStep();
         s.Report(State::Level_23_ChooseColorToUseMagnetTutorial);
         s.Cleanup();
         s.WaitForAbilityEnd();
         s.Complete();
     }},
    {31,
     [](Steps& s) {
         s.Introduce("1:3-5; 3:0-2,6-8; 5:0-2,6-8; 7-8:3-5", "TUTORIAL_SKY_LANTERN_STEP_1", Top,
                     State::Level_31_RemoveSkyLatternTutorial);
     }},
    {33,
     [](Steps& s) {
         s.PickBooster(UILinkKey::GameHud_RollingPin, "TUTORIAL_CROSS_FIREWORKS_STEP_1", Default, false, true);
         s.Report(State::Level_33_SelectCrossFireworksTutorial);
         s.Cleanup();
         s.Highlight("0-5:0-8; 6-8:3-5");
         s.Popup("TUTORIAL_CROSS_FIREWORKS_STEP_2", false, false, Bottom, Default);
         s.Point(4, 5);
         s.EnableCells("0-5:0-8; 6-8:3-5");
         s.WaitForStep();
         s.Report(State::Level_33_ChooseCellToUseCrossFireworksTutorial);
         s.Cleanup();
         s.WaitForAbilityEnd();
         s.Complete();
     }},
    {46,
     [](Steps& s) {
         s.Introduce("3:4; 4:3-5; 5:2-6; 6:1-7; 7-8:0-8", "TUTORIAL_SEND_STEP_1", Top, State::Level_46_CrabTutorial);
     }},
    {61,
     [](Steps& s) {
         s.Introduce("2-3:3-4; 4-5:1-2,5-6; 6-7:3-4", "TUTORIAL_BOX_OF_SWEETS_STEP_1", Bottom,
                     State::Level_61_BoxOfSweetsTutorial);
     }},
    {81,
     [](Steps& s) {
         s.Introduce("3:0,8; 4:0-1,7-8; 5-8:0-8", "TUTORIAL_CHOCOLATE_STEP_1", Top, State::Level_81_ChocolateTutorial);
     }},
    {101,
     [](Steps& s) { s.Introduce("2:0-8; 4:0-8; 6:0-8", "TUTORIAL_ICE_STEP_1", Top, State::Level_101_IceTutorial); }},
    {121,
     [](Steps& s) {
         s.Introduce("2:0-8; 5-6:0-8", "TUTORIAL_COLOR_BALLS_STEP_1", Bottom, State::Level_121_ColoredBallsTutorial);
     }},
    {141, [](Steps& s) { s.Introduce("", "TUTORIAL_TELEPORTS_STEP_1", Bottom, State::Level_141_TeleportTutorial); }},
    {181,
     [](Steps& s) {
         s.Introduce("1-7:0,8; 8:1-7", "TUTORIAL_CAMERA_STEP_1", Bottom, State::Level_181_GeneratorAimTutorial);
     }},
    {221,
     [](Steps& s) {
         s.Introduce("2:0-8; 4:0-8; 6:0-8", "TUTORIAL_SPICE_BAGS_STEP_1", Bottom, State::Level_221_ColorCrateTutorial);
     }},
    {261,
     [](Steps& s) {
         s.Blocker();
         // This lesson waits for Continue like those made by Introduce, but it also opens cells,
         // so a hole in rows 1 to 6 of columns 3 and 4 keeps it from being told.
         s.EnableCells("1-6:3-4");
         s.Popup("TUTORIAL_COLOR_LANTERNS_STEP_1", true, true, Top, Default);
         s.WaitForClick(UILinkKey::TutorialContinueButton);
         s.Report(State::Level_261_ColoredLatternsTutorial);
         s.Cleanup();
         s.SetBlockFieldState(false);
         s.BlockerOff();
     }},
    {301,
     [](Steps& s) {
         s.Introduce("3:1,7; 4:2,6; 5:3,5; 6:4", "TUTORIAL_HELICOPTERS_STEP_1", Top,
                     State::Level_301_DropdownHelicoptersTutorial);
     }},
    {341,
     [](Steps& s) {
         s.Introduce("2:2-6; 4:2-6; 6:2-6", "TUTORIAL_SUITCASE_STEP_1", Top, State::Level_341_PearlSuitCaseTutorial);
     }},
    {381,
     [](Steps& s) {
         s.Introduce("1-2:1-2,6-7; 6-7:1-2,6-7", "TUTORIAL_COLOR_LANTERNS_STEP_1", Top,
                     State::Level_381_SameColoredLatternsTutorial);
     }},
    {421,
     [](Steps& s) { s.Introduce("4-7:2-6", "TUTORIAL_FIREWORKS_STEP_1", Top, State::Level_421_FireworksTutorial); }},
    {461,
     [](Steps& s) {
         s.Introduce("3:4; 4-5:2,4,6; 6-8:0,2,4,6,8", "TUTORIAL_POCKET_COMPASS_STEP_1", Top,
                     State::Level_461_BallPlusTwoTutorial);
     }},
    {501,
     [](Steps& s) { s.Introduce("2-6:4", "TUTORIAL_GENERATOR_BUBBLES_STEP_1", Top, State::Level_501_GeneratorBuble); }},
    {581,
     [](Steps& s) { s.Introduce("5-8:0-8", "TUTORIAL_COLOR_BLOCKER_STEP_1", Top, State::Level_581_ColorBlocker); }},
    {661,
     [](Steps& s) {
         s.Introduce("1:3,5; 2:2-3,5-6; 3:1-3,5-7; 4:0-3,5-8; 5:1-3,5-7; 6:2-3,5-6; 7:3,5",
                     "TUTORIAL_ADDITIONAL_MOVES_STEP_1", Top, State::Level_661_AdditionalMoves);
     }},
    {741,
     [](Steps& s) {
         s.Introduce("0:0,2,4,6,8; 1:0-8; 2:1,3,5,7; 3:0-8; 4:0,2,4,6,8; 5:1-7; 6:2-6; 7:3-5; 8:4",
                     "TUTORIAL_METAL_CRATE_STEP_1", Top, State::Level_741_MetalCrate);
     }},
    {821, [](Steps& s) { s.Introduce("0-2:0-8", "TUTORIAL_BARREL_STEP_1", Top, State::Level_821_Barrel); }},
    {901,
     [](Steps& s) {
         s.Introduce("2:0,2,5,7; 7:0,2,5,7", "TUTORIAL_GIANT_PINATA_STEP_1", Top, State::Level_901_GiantPinata);
     }},
    {981, [](Steps& s) { s.Introduce("0-1:3-5", "TUTORIAL_SUPER_CUBES_STEP_1", Bottom, State::Level_981_SuperCube); }},
    {1101, [](Steps& s) { s.Introduce("3:0-8; 5:0-8; 7:0-8", "TUTORIAL_MOLE_STEP_1", Top, State::Level_1101_Mole); }},
    {1221,
     [](Steps& s) { s.Introduce(CellsOf(ElementTypes::Soap), "TUTORIAL_SOAP_STEP_1", Top, State::Level_1221_Soap); }},
    {1341,
     [](Steps& s) {
         s.Introduce(CellsOf(ElementTypes::Pinata), "TUTORIAL_LUCKY_CAT_STEP_1", Top, State::Level_1341_Pinata);
     }},
    {1501,
     [](Steps& s) { s.Introduce(CellsOf(ElementTypes::Pump), "TUTORIAL_STALL_STEP_1", Top, State::Level_1501_Pump); }},
    {1661,
     [](Steps& s) {
         s.Introduce(CellsOf(ElementTypes::Diamond), "TUTORIAL_MUMMY_STEP_1", Top, State::Level_1661_Diamond);
     }},
    {1821,
     [](Steps& s) {
         s.Introduce(CellsOf(ElementTypes::SpaceRocket), "TUTORIAL_SPACE_ROCEKT_STEP_1", Top,
                     State::Level_1821_SpaceRocket);
     }},
    {1981,
     [](Steps& s) {
         s.Introduce(CellsOf(ElementTypes::Billboard), "TUTORIAL_BILLBOARD_STEP_1", Top, State::Level_1981_Billboard);
     }},
    {2141, [](Steps& s) { s.Introduce("0-4:0-8; 5-8:3-8", "TUTORIAL_IVY_STEP_1", Top, State::Level_2141_Ivy); }},
    {2301,
     [](Steps& s) {
         s.Introduce(CellsOf(ElementTypes::Birdhouse), "TUTORIAL_BIRDHOUSE_STEP_1", Top, State::Level_2301_Birdhouse);
     }},
    {2461,
     [](Steps& s) { s.Introduce(CellsOf(ElementTypes::Log), "TUTORIAL_LOG_STEP_1", Top, State::Level_2461_Log); }},
};

}  // namespace

std::string LevelTutorial::ToString() const { return "Level_" + std::to_string(_level) + "_Tutorial"; }

bool LevelTutorial::Do() {
    // The whole work is done in Validate, which builds the steps and completes.
    Validate();
    return false;
}

void LevelTutorial::Validate() {
    // Switched off before the first step is built, and on again in SuccessCompleteHandler.
    if (_pausesReshuffle) _zirur2Bridge->SetReshuffleEnabled(false);
    // Building here and not on creation means that cells looked up by element type are read from
    // the board as it is when the script runs.
    Steps steps(*this, *_hvLocalizationManager);
    _builder(steps);
    Complete(true);
}

void LevelTutorial::SuccessCompleteHandler() {
    TutorialAction::SuccessCompleteHandler();
    // Follows the base handler and uses the same flag as Validate, so a script that never paused
    // reshuffling does not touch it.
    if (_pausesReshuffle) _zirur2Bridge->SetReshuffleEnabled(true);
}

const std::vector<int>& LevelsWithTutorial() {
    // Filled once, on the first call, in the table's order. These are level numbers and not
    // tutorial ids: the list starts with 1, whose id is 0.
    static const std::vector<int> levels = [] {
        std::vector<int> numbers;
        for (const Script& script : Scripts) numbers.push_back(script.level);
        return numbers;
    }();
    return levels;
}

bool HasLevelTutorial(int tutorialId) {
    // The id -1, which stands for no tutorial, would be level 0; no entry has that number, so it
    // gives false.
    return std::ranges::any_of(Scripts, [tutorialId](const Script& script) { return script.level == tutorialId + 1; });
}

namespace {

/// The element of a cell that a tap meets: below what only lies over it.
const engine::Element* Tapped(const engine::ElementMatrix& board, Vec2i cell) {
    // A cell outside the board, in either direction, counts as holding nothing. Rows are measured
    // one by one, so they may differ in length.
    if (cell.y < 0 || cell.y >= static_cast<int>(board.size())) return nullptr;
    const auto& row = board[static_cast<size_t>(cell.y)];
    if (cell.x < 0 || cell.x >= static_cast<int>(row.size())) return nullptr;
    const engine::Element* element = row[static_cast<size_t>(cell.x)].get();
    while (element && element->IsOverlay()) element = element->ChildElement.get();
    // Null also when an overlay lies over nothing.
    return element;
}

// Compares the types of elements on the board, where the line power-up has two, one for each
// direction.
bool IsPowerUp(ElementTypes type) {
    return type == ElementTypes::Bomb || type == ElementTypes::LineVert || type == ElementTypes::LineHor ||
           type == ElementTypes::ColorBomb;
}

// A hole is an element of its own, unlike a cell without any element, which FitsTheStep treats
// differently.
bool IsHole(ElementTypes type) {
    return type == ElementTypes::DisabledCellPassable || type == ElementTypes::DisabledCellNotPassable ||
           type == ElementTypes::EmptyCell;
}

/// Whether the cells, one step's, hold what its taps need: something to tap in each, and for a lesson of matching one
/// group that a tap clears, cubes of one colour side by side or power-ups.
bool FitsTheStep(const engine::ElementMatrix& board, const CellList& cells, bool oneGroup) {
    std::vector<const engine::Element*> elements;
    for (const Vec2i cell : cells) {
        const engine::Element* element = Tapped(board, cell);
        // A cell that a large element covers holds nothing of its own.
        if (element && IsHole(element->Type)) return false;
        // Matching needs an element in every cell. Refusing null here also lets the checks below
        // read each element's type and colour without asking again.
        if (!element && oneGroup) return false;
        elements.push_back(element);
    }
    // For the other lessons it is enough that no cell is a hole.
    if (!oneGroup) return true;
    // Power-ups pass without the test for neighbours below. A mix of power-ups and cubes fails
    // here and then in sameCubes as well.
    if (std::ranges::all_of(elements, [](const engine::Element* e) { return IsPowerUp(e->Type); })) return true;
    const engine::Element& first = *elements.front();
    const bool sameCubes = std::ranges::all_of(elements, [&](const engine::Element* e) {
        return e->Type == ElementTypes::Cell && e->Color == first.Color && engine::IsCubeColor(e->Color);
    });
    // A lone cube makes no group, even though it would count as connected to itself.
    if (!sameCubes || cells.size() < 2) return false;
    // Side by side: every cell reached from the first through neighbours among them.
    std::vector<Vec2i> reached{cells.front()};
    // The list grows while it is walked, so it is read by index: push_back may move its contents
    // and would break iterators. For level 2 the walk starts at column 3 of row 3, finds column 4
    // beside it and column 3 of row 4, and from those the remaining two, five in all.
    for (size_t at = 0; at < reached.size(); ++at) {
        for (const Vec2i cell : cells) {
            const Vec2i step = glm::abs(cell - reached[at]);
            // Exactly one step along a row or a column makes a neighbour; a diagonal gives 2 and
            // does not count.
            if (step.x + step.y == 1 && std::ranges::find(reached, cell) == reached.end()) reached.push_back(cell);
        }
    }
    // Cells in separate groups leave some unreached. A cell listed twice is reached only once, so
    // it would fail the lesson too.
    return reached.size() == cells.size();
}

}  // namespace

// Gives the reason why a lesson cannot be told on this board, or nothing if it fits. An id without
// a lesson also gives nothing, so the result does not tell whether a lesson exists.
std::optional<std::string> LessonMisfit(int tutorialId, const engine::ElementMatrix& board) {
    const auto script = std::ranges::find(Scripts, tutorialId + 1, &Script::level);
    if (script == std::end(Scripts)) return std::nullopt;
    std::vector<CellList> tapCells;
    // Runs the builder without a script, so no action is created and only tapCells is filled.
    LevelTutorial::Steps steps(tapCells);
    script->builder(steps);
    for (const CellList& cells : tapCells) {
        // Each opened list is judged by itself against the board as given. Later steps are not
        // adjusted for what earlier taps would have changed, and the first list that fails ends
        // the search.
        if (FitsTheStep(board, cells, script->tapsOneGroup)) continue;
        std::string where;
        // Written row first, as in the table, so that the message can be compared with the entry:
        // column 4 of row 3 appears as 3:4.
        for (const Vec2i cell : cells) where += (where.empty() ? "" : ", ") + fmt::format("{}:{}", cell.y, cell.x);
        return fmt::format(
            "the lesson of level {} asks for a tap on cells {} (row:column), which do not hold what its "
            "taps need",
            script->level, where);
    }
    return std::nullopt;
}

// Each call makes a new script that has no steps yet. Null means that the level has no lesson,
// which StartTutorial treats as a tutorial already finished.
std::shared_ptr<LevelTutorial> CreateLevelTutorial(int tutorialId) {
    for (const Script& script : Scripts) {
        if (script.level == tutorialId + 1)
            return std::make_shared<LevelTutorial>(script.level, script.builder, script.pausesReshuffle);
    }
    return nullptr;
}

}  // namespace hv::tutorials
