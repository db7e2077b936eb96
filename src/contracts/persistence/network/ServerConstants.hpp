/*
 * Holds the game's routes as compile-time constants, each a server and a path instead of a
 * finished address. An Endpoint becomes a string only when it is used, so the host can follow the
 * settings and the server type chosen at run time. Select the type before making an address,
 * because a string already made does not change. The constants cover game calls, editor calls and
 * files, and share the base paths kept with the server table.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/device/Device.hpp"

namespace hv::persistence {

// The values index the Deployments table in ServerConstants.cpp, so a new server needs a row at
// the same position there.
enum class Server { Game, Chat, ABRules, MakerApi, MakerContent, PublicSite };

/// A path on one of the servers. It turns into its address by itself, for the server type chosen at that moment.
struct Endpoint {
    Server server;
    // A view that does not own its text, so the text must outlive the endpoint; the literals below
    // last for the whole run. It has no leading "/", because the base address already ends in one.
    std::string_view path;

    std::string Url() const;
    // Implicit, so an endpoint can be passed where a std::string is expected, such as the url of
    // SendRequest. Joining with + does not trigger the conversion, because the string operators
    // are templates; call Url() there.
    operator std::string() const { return Url(); }
    /// From the root of the host, beginning with "/".
    std::string FullPath() const;
};

/// Every address that the game uses. The hosts are settings; see docs/settings.md.
namespace ServerConstants {

// These three texts are the keys of Hosts and ChatHosts. In lower case they also end the name of a
// setting, so DEV leads to "server.game.dev".
inline constexpr char DEV[] = "DEV";
inline constexpr char PREDPROD[] = "PREDPROD";
inline constexpr char PROD[] = "PROD";

/// The server types in use, PROD at first.
std::string HostName();
// Applies to every server except Chat.
void SetHostName(std::string serverType);
std::string ChatHostName();
// Applies to Chat alone, so moving the whole game to another type takes both setters.
void SetChatHostName(std::string serverType);

/// Base addresses by server type.
std::map<std::string, std::string> Hosts();
// Reads the settings anew on each call and has an entry for each of the three types.
std::map<std::string, std::string> ChatHosts();

/// A query that bypasses caches, the same for the whole run.
std::string ServerCacheVersion();

// POSTCARDS_PATH spells this number out and is not built from it, so change both together.
inline constexpr int POSTCARDS_VERSION = 5;
// Also written out in ASSET_BUNDLES_PATH and ASSET_BUNDLES_MANIFEST, which do not follow a change
// made here.
inline constexpr int ASSET_BUNDLES_VERSION = 1;
// The bundle paths, local and remote, contain "Android" as plain text, so changing this alone does
// not move them.
inline constexpr RuntimePlatform BundlesPlatform = RuntimePlatform::Android;
/// Seconds for which a fetched league is kept.
inline constexpr int TOP_SCORES_CACHE_DURATION = 15;
// A plain path without a server. It begins with "/", unlike the paths of endpoints, so appending
// it to a base address would double the slash.
inline constexpr char BONUSES_CONFIG[] = "/assets/Bonuses/UserBonusesConfig.json";
// Gives a local file address, so neither the server type nor the host settings affect it.
std::string ASSET_BUNDLE_PATH_NEWMAP();
/// The game's name on the server; nothing reads it.
inline constexpr char _nameGameNewMap[] = "halvane";

// With an empty path, this gives the bare base address, ending in "/", to which a route can be
// appended.
inline constexpr Endpoint Host{Server::Game, ""};
inline constexpr Endpoint ChatHost{Server::Chat, ""};
// This and the next three are version prefixes for building routes. The routes below spell out
// their own version, so changing a prefix moves none of them.
inline constexpr Endpoint HOST_SERVER{Server::Game, "v1/"};
inline constexpr Endpoint HOST_SERVER_101{Server::Game, "v1.0.1/"};
inline constexpr Endpoint HOST_SERVER_103{Server::Game, "v1.0.3/"};
inline constexpr Endpoint AB_HOST_SERVER{Server::ABRules, "v1/"};

inline constexpr Endpoint TIME{Server::Game, "v1/time"};
inline constexpr Endpoint USER_CREATE{Server::Game, "v1/user/create"};
// Differs from USER_CREATE only in the version part of the path.
inline constexpr Endpoint USER_CREATE_V2{Server::Game, "v1.0.1/user/create"};
inline constexpr Endpoint CONNECT_SOCIAL{Server::Game, "v1/user/social/add"};
inline constexpr Endpoint CONFLICT_DECISION{Server::Game, "v1/user/conflict/solve"};
inline constexpr Endpoint REAL_PURCHASE_101{Server::Game, "v1.0.1/purchase/realbuy"};
inline constexpr Endpoint REAL_PURCHASE_103{Server::Game, "v1.0.1/purchase/realbuy"};
inline constexpr Endpoint GET_ALL_PROGRESS{Server::Game, "v1/progress/all/get"};
inline constexpr Endpoint SEND_ALL_PROGRESS{Server::Game, "v1/progress/all/replace"};
// This path ends in merge and that of SEND_ALL_PROGRESS in replace, under different versions, so
// do not swap one for the other.
inline constexpr Endpoint SEND_OFFLINE_DATA{Server::Game, "v1.0.1/progress/all/merge"};
inline constexpr Endpoint COMPLETE_LEVEL{Server::Game, "v1.0.3/progress/levels/put"};
inline constexpr Endpoint OPEN_STAR_CHEST{Server::Game, "v1.0.1/user/chest/open"};
inline constexpr Endpoint LIFES_CHANGED{Server::Game, "v1/user/life"};
inline constexpr Endpoint RECIVED_UNLIMITED_LIFES{Server::Game, "v1/user/life/inf"};
inline constexpr Endpoint SET_CROWNRUSH{Server::Game, "v1/reward/crownrush/week/set"};
inline constexpr Endpoint GET_CROWNRUSH{Server::Game, "v1/reward/crownrush/get"};
inline constexpr Endpoint CROWNRUSH_LEVEL{Server::Game, "v1/reward/crownrush/userlevel/set"};
// Goes to the game server, although the editor routes after it go to ABRules. Its "dm/" is part of
// the path here, whereas for ABRules it comes from the base path.
inline constexpr Endpoint AB_GAME_CHECK_ME{Server::Game, "v1/dm/group"};
// With the base path of ABRules, the full path is "/dm/v1/rule/insert".
inline constexpr Endpoint AB_EDITOR_SET{Server::ABRules, "v1/rule/insert"};
inline constexpr Endpoint AB_EDITOR_GET{Server::ABRules, "v1/rule/get/all"};
inline constexpr Endpoint AB_EDITOR_UPDATE{Server::ABRules, "v1/rule/update"};
inline constexpr Endpoint SET_TRESURE_CHEST_DAYS{Server::Game, "v1/reward/treasurechest/week/set"};
inline constexpr Endpoint GET_TREASURE_CHEST{Server::Game, "v1/reward/treasurechest/get"};
inline constexpr Endpoint TR_CHEST_LEVEL{Server::Game, "v1/reward/treasurechest/userlevel/set"};
inline constexpr Endpoint GET_FRIENDS_SCORES{Server::Game, "v1/progress/fb/scores"};
inline constexpr Endpoint GET_UID_PROFILE{Server::Game, "v1/profile/help/uid"};
inline constexpr Endpoint GET_MY_PROFILE{Server::Game, "v1/profile/me"};
inline constexpr Endpoint GET_OTHER_USER_PROFILE{Server::Game, "v1/profile/u/44"};
inline constexpr Endpoint TOP_SCORES_GET_PROGRESS{Server::Game, "v1/tsevent/active/get"};
inline constexpr Endpoint TOP_SCORES_INSERT_PROGRESS{Server::Game, "v1/tsevent/tickets/put"};
inline constexpr Endpoint TOP_SCORES_GET_LEAGUES{Server::Game, "v1/tsevent/league/get"};
inline constexpr Endpoint TOP_SCORES_GET_REWARDS{Server::Game, "v1/tsevent/rewards/status/get"};
inline constexpr Endpoint TOP_SCORES_SET_REWARDS{Server::Game, "v1/tsevent/rewards/status/set"};
// Despite their prefix, this route and the two tutorial routes after it lie outside "v1/tsevent/".
inline constexpr Endpoint TOP_SCORES_SET_NICKNAME{Server::Game, "v1/user/name/set"};
inline constexpr Endpoint TOP_SCORES_GET_TUTORIAL_PROGRESS{Server::Game, "v1/tutorial/get"};
inline constexpr Endpoint TOP_SCORES_SET_TUTORIAL_PROGRESS{Server::Game, "v1/tutorial/put"};
// The two SERVER routes are under "v1/editor/", while the two after them are the event's routes
// outside the editor.
inline constexpr Endpoint HILL_CLIMB_SERVER_SET{Server::Game, "v1/editor/hcevent/set"};
inline constexpr Endpoint HILL_CLIMB_SERVER_GET{Server::Game, "v1/editor/hcevent/get"};
inline constexpr Endpoint HILL_CLIMB_GET_ACTIVITY{Server::Game, "v1/hcevent/active/get"};
inline constexpr Endpoint HILL_CLIMB_SET_PROGRESS{Server::Game, "v1/hcevent/set"};
inline constexpr Endpoint CLAN_SYSTEM_GET_CLANS_LIST{Server::Game, "v1/cns/clan/get"};
inline constexpr Endpoint GET_PRESONAL_REWARD{Server::Game, "v1/editor/reward/get"};
inline constexpr Endpoint ADD_PRESONAL_REWARD{Server::Game, "v1/editor/reward/add"};
inline constexpr Endpoint DELTE_PRESONAL_REWARD{Server::Game, "v1/editor/reward/delete"};
inline constexpr Endpoint TOP_TEAM_EDITOR_GET_PROGRESS{Server::Game, "v1/editor/topteam/get"};
inline constexpr Endpoint TOP_TEAM_EDITOR_INSERT_PROGRESS{Server::Game, "v1/editor/topteam/add"};
inline constexpr Endpoint TOP_TEAM_EDITOR_UPDATE_PROGRESS{Server::Game, "v1/editor/topteam/update"};
inline constexpr Endpoint TOP_TEAM_EDITOR_RECALCULATE_PROGRESS{Server::Game, "v1/editor/topteam/recalculate"};
inline constexpr Endpoint TOP_TEAM_REWARD_STATUS_GET{Server::Game, "v1/topteam/rewards/status/get"};
inline constexpr Endpoint TOP_TEAM_REWARD_STATUS_SET{Server::Game, "v1/topteam/rewards/status/set"};
inline constexpr Endpoint TOP_TEAM_EVENT_ACTIVE{Server::Game, "v1/topteam/active/get"};
inline constexpr Endpoint TOP_TEAM_ITEMS_PUT{Server::Game, "v1/topteam/items/put"};
inline constexpr Endpoint TOP_TEAM_TOURNAMENT_GET{Server::Game, "v1/topteam/tournament/get"};
inline constexpr Endpoint TOP_TEAM_LEAGUE_GET{Server::Game, "v1/topteam/league/get"};
// Lies under "v1/cns/" like CLAN_SYSTEM_GET_CLANS_LIST, not under "v1/topteam/". Both go to the
// game server and so follow HostName, not ChatHostName.
inline constexpr Endpoint TOP_TEAM_CNS_INFO{Server::Game, "v1/cns/system/info"};
inline constexpr Endpoint ROYAL_RUSH_EDITOR_GET_PROGRESS{Server::Game, "v1/editor/royalrush/get"};
inline constexpr Endpoint ROYAL_RUSH_EDITOR_INSERT_PROGRESS{Server::Game, "v1/editor/royalrush/add"};
inline constexpr Endpoint ROYAL_RUSH_EDITOR_UPDATE_PROGRESS{Server::Game, "v1/editor/royalrush/update"};
inline constexpr Endpoint ROYAL_RUSH_EVENT_ACTIVE{Server::Game, "v1/royalrush/status/get"};
inline constexpr Endpoint ROYAL_RUSH_ITEMS_PUT{Server::Game, "v1/royalrush/items/put"};
inline constexpr Endpoint ROYAL_RUSH_GET_LEADERBOARD{Server::Game, "v1/royalrush/leaderboard/get"};
inline constexpr Endpoint ROYAL_RUSH_REWARD_STATUS_SET{Server::Game, "v1/royalrush/rewards/status/set"};
inline constexpr Endpoint ROYAL_RUSH_POSITION_GET{Server::Game, "v1/royalrush/position/get"};
// This and CLAIM_REWARD differ only in the last word, get against set. The editor's reward routes
// lie apart, under "v1/editor/reward/".
inline constexpr Endpoint CHECK_REWARD{Server::Game, "v1/reward/event/personal/get"};
inline constexpr Endpoint CLAIM_REWARD{Server::Game, "v1/reward/event/personal/set"};

// Files. "{0}" becomes the application's version; the numbers are the two folder versions above.
inline constexpr Endpoint CDN_MANIFEST_PATH{Server::Game, "assets/CDN/{0}/manifest.json"};
// Ends in "/", so a file name can be appended to its address. Version 1.2 gives "assets/CDN/1.2/".
inline constexpr Endpoint CDN_PATH{Server::Game, "assets/CDN/{0}/"};
// Has no "{0}", so every version of the application asks for the same file.
inline constexpr Endpoint FORCE_UPDATE_ROUTE{Server::Game, "assets/force_update.json"};
inline constexpr Endpoint EXTERNAL_GAMES_IMAGES_PATH{Server::Game, "assets/ExternalGames/"};
inline constexpr Endpoint ASSET_BUNDLES_PATH{Server::Game, "assets/AssetBundles/1/Android/HD/"};
// Repeats the folder of ASSET_BUNDLES_PATH in full, so the two must change together.
inline constexpr Endpoint ASSET_BUNDLES_MANIFEST{Server::Game,
                                                 "assets/AssetBundles/1/Android/HD/AssetBundlesManifest.json"};
/// Stands in for the social network's picture service, unless the setting `server.pictures` names one.
inline constexpr Endpoint USER_PICTURES{Server::Game, "graph/"};
/// Compensates players whose progress of an earlier version was reset.
inline constexpr Endpoint RESET_REWARD{Server::Game, "assets/Bonuses/ResetReward.json"};
// The folder's number is the text of POSTCARDS_VERSION, written by hand.
inline constexpr Endpoint POSTCARDS_PATH{Server::Game, "assets/Postcards/5/"};
// Lacks the "CDN/" folder that CDN_MANIFEST_PATH has, so the two lead to different files.
inline constexpr Endpoint manifest{Server::Game, "assets/{0}/manifest.json"};

// MakerApi has an empty base path, so this path follows the host's "/" directly.
inline constexpr Endpoint ADVERTISE_INIT{Server::MakerApi, "api/v1/advertise.init"};
inline constexpr Endpoint CROSS_PROMO_CONFIG_PATH{Server::MakerContent, "ads/icons.json"};
// Path and base path are both empty, which leaves the root of the host.
inline constexpr Endpoint PING_SERVER{Server::PublicSite, ""};

}  // namespace ServerConstants

}  // namespace hv::persistence
