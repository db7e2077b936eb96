/*
 * Lists the keys for spots on screen and repeats them for HV_ENUM. It holds no logic: the keys
 * number themselves from 0 without gaps, so None is 0 and the last one,
 * BaseHudLeftPanel_AdsBoosters, is 39.
 */
#pragma once

#include "platform/records/Enum.hpp"

namespace hv::ui {

/// The things on screen that tutorials point at and rewards fly to.
enum class UILinkKey {
    // Being first makes it 0, so a value-initialised UILinkKey{} is None.
    None,
    TutorialBlockView,
    TutorialContinueButton,
    BaseHudTopPanel,
    BaseHudTopPanel_Lives,
    BaseHudTopPanel_Coins,
    BaseHudTopPanel_Settings,
    BaseHudBottomPanel,
    BaseHudBottomPanel_Team,
    BaseHudBottomPanel_Play,
    BaseHudLeftPanel,
    BaseHudLeftPanel_PostCards,
    BaseHudRightPanel_TreasureChest,
    BaseHudLeftPanel_GoldTicket,
    BaseHudLeftPanel_TopTeam,
    BaseHudLeftPanel_RoyalRush,
    BaseHudRightPanel_MultiOffer,
    BaseHudLeftPanel_HillClimb,
    BaseHudRightPanel_PromoPack,
    BaseHudLeftPanel_DailyBonus,
    // The order does not group the panels: this key is 20, while MultiOffer and PromoPack with the
    // same prefix come before it as 16 and 18, so a range of values cannot stand for a panel.
    BaseHudRightPanel,
    BaseHudRightPanel_CrownRush,
    BaseHudRightPanel_StarChest,
    HCHudBottomPanel_Play,
    LevelStart_Rocket,
    LevelStart_Bomb,
    LevelStart_ColorBomb,
    LevelStart_Body,
    GameHud_Hammer,
    GameHud_ColorMagnet,
    GameHud_RollingPin,
    GameHud_BoxOfSoda,
    GameHud_Targets,
    Character,
    BaseHudRightPanel_DailyTask,
    BaseHudBottomPanel_FirstAttempt,
    BaseHudLeftPanel_Ads,
    BaseHudRightPanel_CrossPromo,
    BaseHudRightPanel_AdsFree,
    BaseHudLeftPanel_AdsBoosters,
};
// The list matches the enum name for name and in order, so a new key goes into both. Added at the
// end, it leaves the other numbers alone; in the middle, it would raise each later one.
HV_ENUM(UILinkKey, None, TutorialBlockView, TutorialContinueButton, BaseHudTopPanel, BaseHudTopPanel_Lives,
        BaseHudTopPanel_Coins, BaseHudTopPanel_Settings, BaseHudBottomPanel, BaseHudBottomPanel_Team,
        BaseHudBottomPanel_Play, BaseHudLeftPanel, BaseHudLeftPanel_PostCards, BaseHudRightPanel_TreasureChest,
        BaseHudLeftPanel_GoldTicket, BaseHudLeftPanel_TopTeam, BaseHudLeftPanel_RoyalRush, BaseHudRightPanel_MultiOffer,
        BaseHudLeftPanel_HillClimb, BaseHudRightPanel_PromoPack, BaseHudLeftPanel_DailyBonus, BaseHudRightPanel,
        BaseHudRightPanel_CrownRush, BaseHudRightPanel_StarChest, HCHudBottomPanel_Play, LevelStart_Rocket,
        LevelStart_Bomb, LevelStart_ColorBomb, LevelStart_Body, GameHud_Hammer, GameHud_ColorMagnet, GameHud_RollingPin,
        GameHud_BoxOfSoda, GameHud_Targets, Character, BaseHudRightPanel_DailyTask, BaseHudBottomPanel_FirstAttempt,
        BaseHudLeftPanel_Ads, BaseHudRightPanel_CrossPromo, BaseHudRightPanel_AdsFree, BaseHudLeftPanel_AdsBoosters)

}  // namespace hv::ui
