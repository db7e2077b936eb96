/*
 * Holds the fixed list of windows and joins it by name to the mediator classes that are enrolled
 * at run time. Enrol hands a class to MediatorClasses and keeps its optional maker of sample data
 * here, under the same name. A row refers to its mediator by text alone, so the table can list a
 * window whose class is not enrolled. WindowMediatorConfiguration walks All to register the
 * windows, Find serves lookups of a single row, and SampleData builds data for a row by its
 * mediator's name.
 */
#include "ui/windows/WindowTable.hpp"

#include "platform/core/Strings.hpp"

namespace hv::ui {
namespace {

using enum WindowId;
using enum WindowBackgroundType;
using enum WindowType;

// Each row gives the id, the template, the mediator's name and, where needed, the background and
// the kind. The columns go by position, so a row that sets DIALOG must also write its background,
// and a row that stops early takes WindowRow's defaults. An id belongs in one row only: Find
// returns the first match, while mapping the rows in order would leave the last one in
// WindowIdMap. The names of three enums share this scope, so an enumerator that repeats a name
// from another of them would clash. CONFIRMATION, for example, is a DIALOG, so MapRow gives it the
// size FOR_BIG_POPUP instead of 0.
constexpr WindowRow Rows[] = {
    {LEVEL_START, "LEVELSTARTWINDOW", "LevelStartWindowMediator"},
    {SETTINGS, "SETTINGSWINDOW", "SettingsWindowMediator"},
    {LANGUAGES, "CHOOSELANGUAGEPOPUP", "LanguagesWindowMediator"},
    {MAP_CHEATS, "MAPCHEATS - SCREEN", "MapCheatsMediator"},
    {LEVEL_QUIT, "LEVELQUITWINDOW", "LevelQuitWindowMediator"},
    {LEVEL_RETRY, "LEVELRETRYWINDOW", "LevelRetryWindowMediator"},
    {LEVEL_COMPLETE, "LEVELCOMPLETEWINDOW", "LevelCompleteWindowMediator"},
    {NO_MORE_MOVES, "NOMOREMOVESWINDOW", "NoMoreMovesWindowMediator"},
    {STAR_CHEST, "STARCHESTWINDOW", "StarChestWindowMediator"},
    {TREASURE_CHEST, "TREASURECHESTWINDOW", "TreasureChestWindowMediator"},
    {CROWN_RUSH, "CROWNRUSHWINDOW", "CrownRushWindowMediator"},
    {REWARDS, "STARCHESTREWARDWINDOW", "RewardsWindowMediator"},
    {WELCOME_MESSAGE, "WELCOMEMESSAGEWINDOW", "WelcomeMessageMediator"},
    {BUY_BOOSTER, "BUYBOOSTERPOPUP", "BuyBoosterWindowMediator"},
    {BANK, "BANKWINDOW", "BankWindowMediator"},
    {LOADING, "LOADINGWINDOW", "LoadingMediator", WITHOUT_BACKGROUND},
    {LEVEL_GOAL, "LEVELGOALSPOPUP", "LevelGoalWindowMediator", WITHOUT_BACKGROUND},
    {CHANGE_EPISODE, "CHANGEEPISODEWINDOW", "ChangeEpisodeWindowMediator"},
    {EPISODE_COMPLETED, "EPISODECOMPLETEDWINDOW", "EpisodeCompletedMediator"},
    {INFO_POINT_LEFT, "INFOPOINTWINDOWLEFTSIDE", "InfoPointWindowLeftSideMediator", WITHOUT_BACKGROUND_AND_HUD},
    {INFO_POINT_RIGHT, "INFOPOINTWINDOWRIGHTSIDE", "InfoPointWindowRightSideMediator", WITHOUT_BACKGROUND_AND_HUD},
    {CONFIRMATION, "CONFIRMATIONPOPUP", "ConfirmationWindowMediator", ONLY_DARK_BACK, DIALOG},
    {CONFIRMATION_OVERLAY, "CONFIRMATIONPOPUPOVERLAY", "ConfirmationOverlayWindowMediator", ONLY_DARK_BACK, DIALOG},
    {ACHIEVE_REWARD, "ACHIEVEREWARDSWINDOW", "AnimateAchieveRewardWindowMediator", WITHOUT_BACKGROUND},
    {POSTCARD_STORAGE, "POSTCARDWINDOW", "PostcardStorageWindowMediator"},
    {POSTCARD_DETAILS, "VIEWPOSTCARDWINDOW", "PostcardDetailsWindowMediator"},
    {NEW_POSTCARD, "NEWPOSTCARDWINDOW", "NewPostcardWindowMediator"},
    {MORE_LIVES, "MORELIVESWINDOW", "MoreLivesWindowMediator"},
    {HILL_CLIMB_RULES, "HILLCLIMBRULESWINDOW", "HillClimbRulesWindowMediator"},
    {LEVEL_SETTINGS, "LEVELSETTINGSPOPUP", "LevelSettingsWindowMediator"},
    {HILL_CLIMB_LEVEL_START, "HILLCLIMBLEVELSTARTWINDOW", "HillClimbLevelStartMediator"},
    {MORE_HILL_CLIMB_LIVES, "MOREHILLCLIMBLIVESWINDOW", "MoreHillClimbLivesMediator"},
    {HILL_CLIMB_LEVEL_COMPLETE, "HILLCLIMBLEVELCOMPLETEWINDOW", "HillClimbLevelCompleteWindowMediator"},
    {HILL_CLIMB_LEVEL_QUIT, "HILLCLIMBQUITWINDOW", "HillClimbLevelQuitWindowMediator"},
    {STARTER_PACK, "STARTERPACKWINDOW", "StarterPackWindowMediator"},
    {PROMO_PACK, "PROMOPACKWINDOW", "PromoPackWindowMediator"},
    {GAME_LOGO, "GAMELOGOWINDOW", "GameLogoWindowMediator", WITHOUT_BACKGROUND},
    {QUIT, "QUITWINDOW", "QuitWindowMediator"},
    {CLANS, "CLANSYSTEMWINDOW", "ClanSystemWindowMediator"},
    {SYSTEM_REWARD, "SYSTEMREWARDWINDOW", "SystemRewardWindowMediator"},
    {TOPSCORES_WELCOME, "WELCOMEGTWINDOW", "TopScoresWelcomeWindowMediator"},
    {TOPSCORES_LEADERBOARD, "GTLEADERBOARDWINDOW", "TopScoresLeaderBoardWindowMediator"},
    {TOPSCORES_RULES, "GTRULESWINDOW", "TopScoresRulesWindowMediator"},
    {TOPSCORES_RESULTS, "GTREWARDCOLLECTWINDOW", "TopScoresResultsWindowMediator"},
    {WHEEL_OF_FORTUNE, "WHEELOFFORTUNEWINDOW", "WheelOfFortuneWindowMediator"},
    {MORE_GAMES, "MOREGAMESWINDOW", "MoreGamesWindowMediator"},
    {MULTI_OFFER, "MULTIOFFERS", "MultiOfferWindowMediator"},
    {CHOOSE_PLAYER_NAME, "CHOOSENAMEWINDOW", "ChooseNameWindowMediator"},
    {SPINNER, "SPINNERWINDOW", "SpinnerWindowMediator", ONLY_DARK_BACK, DIALOG},
    {ACHIEVE_REWARD_OVERLAY, "ACHIEVEREWARDOVERLAYWINDOW", "AchieveRewardOverlayWindowMediator", ONLY_DARK_BACK,
     DIALOG},
    {BANK_PURCHASE_COMPLETE, "BANKPURCHASECOMPLETEWINDOW", "BankPurchaseCompleteWindowMediator", ONLY_DARK_BACK,
     DIALOG},
    {DAYLY_TASK, "DAILYTASKWINDOW", "DailyTaskWindowMediator"},
    {TOPTEAM_WELCOME, "TOURNAMENTSTARTTEAMWINDOW", "TopTeamWelcomeWindowMediator"},
    {TOPTEAM_LEADERBOARD, "TOURNAMENTTEAMWINDOW", "TopTeamLeaderboardWindowMediator"},
    {TOPTEAM_RULES, "TOURNAMENTRULESWINDOW", "TopTeamRulesWindowMediator"},
    {TOPTEAM_LEAGUE_RULES, "TOURNAMENTRULESTEAMWINDOW", "TopTeamLeagueRulesWindowMediator"},
    {TOPTEAM_LEAGUE_CHANGE, "TOURNAMENTSLEAGUEWINDOW", "TopTeamLeagueChangeWindowMediator"},
    {FIRST_ATTEMPT, "FIRSTATTEMPTEVENTWINDOW", "FirstAttemptWindowMediator"},
    {ROYALRUSH_WELCOME, "WELCOMEROYALRUSHWINDOW", "RoyalRushWelcomeWindowMediator"},
    {ROYALRUSH_LEADERBOARD, "TOURNAMENTROYALRUSHWINDOW", "RoyalRushLeaderboardWindowMediator"},
    {ROYALRUSH_RULES, "TOURNAMENTROYALRULESWINDOW", "RoyalRushRulesWindowMediator"},
    {ADS_OFFER, "ADSOFFERPOPUP", "AdsOfferWindowMediator", ONLY_DARK_BACK, DIALOG},
    {FORCE_UPDATE_REQUIRED, "FORCEUPDATEREQUIREDWINDOW", "ForceUpdateRequiredWindowMediator"},
    {FORCE_UPDATE_COMPLETED, "FORCEUPDATECOMPLETEDWINDOW", "ForceUpdateCompletedWindowMediator"},
    {DOWNLOAD, "DOWNLOADINGUPDATEPOPUP", "DownloadWindowMediator", ONLY_DARK_BACK, DIALOG},
    {WELCOME_BACK, "WELCOMEBACKPOUP", "WelcomeBackWindowMediator"},
    {PRELOAD_CONFIGURATION, "PRELOADBUILDCONFIGURATIONWINDOW", "PreloadBuildConfigurationWindowMediator"},
    {CORVELLA_ID_CONNECT, "CONNECTCORVELLAIDPOUP", "ConnectCorvellaIDWindowMediator"},
    {DAILY_BONUS_EVENT, "DAILYBONUSWINDOW", "DailyBonusWindowMediator"},
    {CLAN_JOIN_TUTORIAL, "CLANJOINTUTORIALWINDOW", "ClanJoinTeamTutorialWindowMediator"},
    {ADS_FREE_POPUP, "ADSFREEPOPUP", "AdsFreeWindowMediator"},
    {RATE_US, "RATEUSWINDOW", "RateUsWindowMediator"},
    {IDFA_PERMISSION, "IDFAPERMISSIONFLOWPOPUP", "IdfaPermissionWindowMediator"},
};

/// Filled before main and only read afterwards.
StringMap<WindowTable::SampleMaker>& SampleMakers() {
    // Built on the first call, so an Enrol that runs while another source file's statics are
    // initialised finds a constructed map, whatever order the files are initialised in.
    static StringMap<WindowTable::SampleMaker> makers;
    return makers;
}

}  // namespace

// The span points at static storage, so it and the rows reached through it stay valid for the
// whole run.
std::span<const WindowRow> WindowTable::All() { return Rows; }

const WindowRow* WindowTable::Find(WindowId id) {
    // A linear search in table order; the pointer leads into the table itself, so the caller must
    // not free it, and must expect null for an id without a row.
    const WindowRow* row = std::ranges::find(Rows, id, &WindowRow::Id);
    return row == std::end(Rows) ? nullptr : row;
}

bool WindowTable::Enrol(std::string_view name, const shell::MediatorClass& mediator, SampleMaker sample) {
    // The name must match the row's Mediator text exactly, or SampleData will not find the maker.
    // Without a maker nothing is stored, which later reads as no sample. The bool result allows a
    // call to stand as the initialiser of a static, and so to run before main.
    if (sample) SampleMakers().emplace(name, sample);
    return shell::MediatorClasses::Add(name, mediator);
}

WindowDataPtr WindowTable::SampleData(const WindowRow& row, IInjector& injector) {
    // The maker runs anew at each call, with the caller's injector. A null result can mean that no
    // maker was enrolled under the name or that the maker itself gave null.
    const auto maker = SampleMakers().find(row.Mediator);
    return maker == SampleMakers().end() ? nullptr : maker->second(injector);
}

}  // namespace hv::ui
