/*
 * Defines five scoped enums: how a level ended, the general places in the game, and the finer
 * places within three events. Each is declared and then listed again in HV_ENUM, in the same
 * order, so a new enumerator goes into both lists. Since the enumerator names are the data,
 * renaming one changes what analytics receive, and odd spellings such as PreLoose or
 * TopTeamMoreThen10 are part of it.
 */
#pragma once

#include "platform/records/Enum.hpp"

// The places and outcomes that analytics speak of. Their names are what is sent.
namespace hv::services {

// Fail has the value 0, so a value-initialised result reads as a failed level, not as "no result
// yet".
enum class LevelEndResult { Fail, Complete, Quit, AppClose };
HV_ENUM(LevelEndResult, Fail, Complete, Quit, AppClose)

enum class Locations {
    // Value 0, so a value-initialised location is None. The rest count up from here without gaps,
    // to DailyRewardBonus at 46; inserting one in the middle shifts the numbers after it.
    None,
    DailyBonus,
    StarChest,
    SelectEpisode,
    PostcardChest,
    Tutorial,
    FacebookConnect,
    Bank,
    Shop,
    PreStart,
    Retry,
    LevelReward,
    NoMoreLives,
    CrownRush,
    GoldenTicket,
    TopTeam,
    RoyalRush,
    PostCardView,
    Settings,
    Welcome,
    BuyBooster,
    BaseCoins,
    PreLoose,
    QuickTip,
    TreasureChest,
    SendAskLives,
    ForceUpdate,
    ForceUpdateReward,
    NoMoreHillClimbLives,
    HillClimb,
    HillClimbIntro,
    HillClimbStart,
    RewardedVideoLevelRetry,
    SystemReward,
    NoMoreMoves,
    PromoPack,
    TeamHelp,
    Map,
    DebugPanel,
    WheelOfFortune,
    MultiOffer,
    DailyTask,
    RoyalWay,
    RewardedVideo,
    WelcomeBack,
    CorvellaLogin,
    DailyRewardBonus
};
HV_ENUM(Locations, None, DailyBonus, StarChest, SelectEpisode, PostcardChest, Tutorial, FacebookConnect, Bank, Shop,
        PreStart, Retry, LevelReward, NoMoreLives, CrownRush, GoldenTicket, TopTeam, RoyalRush, PostCardView, Settings,
        Welcome, BuyBooster, BaseCoins, PreLoose, QuickTip, TreasureChest, SendAskLives, ForceUpdate, ForceUpdateReward,
        NoMoreHillClimbLives, HillClimb, HillClimbIntro, HillClimbStart, RewardedVideoLevelRetry, SystemReward,
        NoMoreMoves, PromoPack, TeamHelp, Map, DebugPanel, WheelOfFortune, MultiOffer, DailyTask, RoyalWay,
        RewardedVideo, WelcomeBack, CorvellaLogin, DailyRewardBonus)

enum class TopScoresLocations {
    GoldenTicketIntro,
    GoldenTicketName,
    // Shares its name with `Locations::GoldenTicket`, but is 2 here and 14 there; the scoped enums
    // keep the two from being mixed up.
    GoldenTicket,
    GoldenTicketInfo,
    GoldenTicketFinish
};
HV_ENUM(TopScoresLocations, GoldenTicketIntro, GoldenTicketName, GoldenTicket, GoldenTicketInfo, GoldenTicketFinish)

enum class TopTeamLocations {
    TopTeamNewTournament,
    TopTeamJoinTeam,
    TopTeamMoreThen10,
    TopTeamRules,
    TopTeamLeaderboard,
    TopTeamLeaderboard_MyClub,
    TopTeamFinish,
    LeagueRules,
    LeagueRise,
    LeagueDown,
    LeagueNotChanged
};
HV_ENUM(TopTeamLocations, TopTeamNewTournament, TopTeamJoinTeam, TopTeamMoreThen10, TopTeamRules, TopTeamLeaderboard,
        TopTeamLeaderboard_MyClub, TopTeamFinish, LeagueRules, LeagueRise, LeagueDown, LeagueNotChanged)

enum class RoyalRushLocations {
    RoyalRushIntro,
    RoyalRushRules,
    RoyalRushLeaderboard,
    RoyalRushFinish,
    RoyalRushPassLevels
};
HV_ENUM(RoyalRushLocations, RoyalRushIntro, RoyalRushRules, RoyalRushLeaderboard, RoyalRushFinish, RoyalRushPassLevels)

}  // namespace hv::services
