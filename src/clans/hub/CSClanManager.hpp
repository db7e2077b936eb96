#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/hub/CSAnalytics.hpp"
#include "clans/hub/ClanLivesAndCoins.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/hub/IClanWindow.hpp"
#include "clans/models/ClanModels.hpp"
#include "clans/net/ClanTransport.hpp"
#include "contracts/clans/IClanManager.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/game/LocalesCategory.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::persistence {
class IOutbox;
struct OutboxEntry;
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::services {
class IPlayerManager;
class ISocialServiceConnection;
class IAnalyticManager;
}  // namespace hv::services
namespace hv::events {
class ITopTeamManager;
}
namespace hv::shell {
class ISpriteManager;
}
namespace hv::system {
class ISocialService;
}
namespace hv::services {
class ISocialManager;
}
namespace hv::game {
class IHVLocalizationManager;
}
namespace hv::tutorials {
class IHintManager;
class IMapTutorialManager;
enum class TutorialIDS;
}  // namespace hv::tutorials
namespace hv::game {
class IGameManager;
}

namespace hv::clans {

/// The stored team of the player.
struct ClanSystemSaveDTO : persistence::ManagerSaveDTOBase {
    int ClanId = 0;
    int TeamSize = 0;
};
HV_RECORD(ClanSystemSaveDTO, (), (ClanId, TeamSize))

/// The one way to the clan feature, for the game and for the clan window: the player's team, the clan server's
/// requests, names and chat lines checked against forbidden words, and the saved team.
///
/// Pages, commands and models reach it through `Instance()`, which is null until a hub exists in this run, and the
/// open team window through `OpenTeamWindow()`. The texts that they share are in `ClanTexts.hpp` and the flows of
/// lives and coins in `ClanLivesAndCoins.hpp`; the hub answers for both under the names that callers know.
class CSClanManager final : public IClanManager,
                            public game::IInitializeManager,
                            public ClanTransportHost,
                            public Tracked {
public:
    static constexpr int CREATE_CLAN_PRICE = 100;
    static constexpr int PRICE_DONATE_ENERGY = 5;
    static constexpr int MIN_SIZE_CHOOSE_PLAYER_NAME = 3;
    static constexpr int MIN_SIZE_CLAN_NAME = 3;
    static constexpr int MIN_NECESSARY_LEVEL_CREATE_CLAN = 0;
    static constexpr int ENERGY_DONAT = 1;
    /// Labels shorter than this take the small pop-up button.
    static constexpr int MAX_TEXT_SIZE_SMALL_POPUP_BUTTON = 30;
    static constexpr char TUTORIAL_WAS_SHOWN[] = "TutorialWasShown";
    static constexpr char JOIN_CLOSED_CLAN_WAS_SHOWN[] = "JoinClosedClanWasShown";

    CSClanManager();
    ~CSClanManager() override;

    /// Null until a hub exists; the clan pages and commands reach it so.
    static CSClanManager* Instance();
    /// The team window that the hub sees open, or null (no hub, or no window).
    static IClanWindow* OpenTeamWindow();
    /// Makes this hub the one that `Instance` names, for a process that holds several players' games.
    void MakeInstance();

    // The forbidden-word filter.
    static bool IsGoodWord(std::string_view toCheck);
    static std::vector<std::string> IsGoodPhrase(std::string_view text);

    // IClanManager
    int64_t TeamID() const override;
    bool PlayerHasTeam() const override;
    int PlayerTeamSize() const override;
    void FollowTeam() override;
    int WaitingJoinRequests() const override { return _waitingJoinRequests; }
    void CheckJoinRequests() override;
    void ClearCachedNewClan() override { _cachedNewClan.reset(); }
    void ClearLog() override { _requestManager.ClearLog(); }
    std::string TextSummary() const override;
    void SendLifeAskAvailableEvent() override;
    std::string GetClanIcon(int id) const override;
    shell::AsyncSpritePtr GetClanIconAsync(int id) const override;
    std::string ClanWindowTitleForAnalytic() const override;
    bool EnableAskLife() const override { return _chatModel->EnableAskLife(); }
    TimeSpan NextAskLifeTimeSpan() const override { return _chatModel->NextAskLifeTimeSpan(); }
    bool NeedGiveReward() const override { return _livesAndCoins.NeedGiveReward(); }
    void TryGiveFirstTeamJoinReward() override { _livesAndCoins.TryGiveFirstTeamJoinReward(); }
    bool ShowMoreLives() const override { return _showMoreLives; }
    void SetShowMoreLives(bool value) override { _showMoreLives = value; }
    persistence::RewardItem RewardForTeamJoin() const override;

    // IHandleNickNameManager
    std::string IsNickNameValid(const std::string& name) override;
    /// `name` is in Base64, as the player manager gives it.
    void SetNickName(const std::string& name) override;
    /// Sends the game's nickname, in Base64, when the clan server holds another; false when the player has none.
    bool CheckPlayerName();

    // IInitializeManager: sends again what the outbox holds of the team's grants (`CSClanManagerOutbox.cpp`).
    void Init() override;

    // ISavableManager
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    /// True, with the message shown (over `pointAt`, the field's top in screen pixels, where given), when the chat
    /// line holds forbidden words.
    bool CheckBadWords(const std::string& text, std::optional<Vec2> pointAt = {});
    /// The forbidden words, quoted in red and joined, or empty for none.
    static std::string BadWordsText(const std::vector<std::string>& words);

    // Gates and stored settings.
    /// Runs `success` at once, or after the map's lesson on teams when that is the one running.
    void CheckTutorialComplete(std::function<void()> success);
    bool IsEnableClanSystem() const { return ClanSystemStart(); }
    bool IsDisableClanSystem() const { return !ClanSystemStart(); }
    std::string ClanSystemStartLevel() const;
    void ShowMessageClansSystemIsDisable();
    /// Set once the player has gone through the team lesson page.
    static bool TutorialWasShown();
    static void SetTutorialWasShown();
    /// Cleared whenever the player asks to join a closed team; the chat explains the wait once.
    static bool MessageJoinToClosedClanWasShown();
    static void SetMessageJoinToClosedClanWasShown(bool shown);
    /// While the team tournament runs, leaving a team costs its points: the leave page warns.
    bool ShowWarningOnLeave() const;

    // The player, for the pages.
    std::string UserId() const;
    int64_t DeviceId() const;
    /// The level shown on the map, and the level's index.
    int CurrentPlayerDay() const;
    int CurrentPlayerDayIndex() const;
    int MaxLevelInGame() const;
    int LivesCount() const { return _livesAndCoins.LivesCount(); }
    bool IsFullLives() const { return _livesAndCoins.IsFullLives(); }
    bool IsInfinityLives() const { return _livesAndCoins.IsInfinityLives(); }
    bool IsUnlimitedEnergy() const { return IsInfinityLives(); }
    int64_t FacebookCurrentPlayerId() const;
    bool IsFacebookConnect() const;
    bool IsFacebookCached() const { return _cachedFriends != nullptr; }
    /// The account overlay of the social network, over the team window.
    void ConnectToFacebook();
    void OnFailConnect();
    void SubscribeCorvellaIDOnConnectError(std::function<void()> action) { _onFailCallback = std::move(action); }
    void UnSubscribeCorvellaIDOnConnectError() { _onFailCallback = {}; }
    services::ISocialServiceConnection& SocialConnection() const;

    // Lives and coins (`ClanLivesAndCoins`).
    void AddEnergy(int energy) { _livesAndCoins.AddEnergy(energy); }
    void PayRewardForAskLifeHelp() { _livesAndCoins.PayRewardForAskLifeHelp(); }
    void RefillLives() { _livesAndCoins.RefillLives(); }
    int GetAdLives() const { return _livesAndCoins.GetAdLives(); }
    void UseAdsLife() { _livesAndCoins.UseAdsLife(); }
    void RecieveAdsLife() { _livesAndCoins.RecieveAdsLife(); }
    std::string NextLifeDelayToString() const { return _livesAndCoins.NextLifeDelayToString(); }
    std::string UnlimLivesDelayToString() const { return _livesAndCoins.UnlimLivesDelayToString(); }
    int CreateClanPrice() const { return _livesAndCoins.CreateClanPrice(); }
    bool CanPayForCreateClan() const { return _livesAndCoins.CanPayForCreateClan(); }
    void PayForClanCreation() { _livesAndCoins.PayForClanCreation(); }
    void CheckCoinsForClanCreation(const std::function<void()>& success) {
        _livesAndCoins.CheckCoinsForClanCreation(success);
    }
    void ShowBankWindow() { _livesAndCoins.ShowBankWindow(); }
    /// The game's nickname, plain.
    std::string GameNickname() const;
    /// The name that the player chose on the team window becomes the game's, from the source Clan.
    void SetGameNickname(const std::string& plainName);
    /// Renames the player on the server, once the feature has started.
    void ChangePlayerName(const std::string& newName);

    // Team state.
    const PlayerPtr& Player() const { return _player; }
    void SetPlayer(PlayerPtr player);
    /// After a successful leave: the player is in no team, in the model and in the chat.
    void LeaveClan();
    void Clear();
    void Update() { _requestManager.Sweep(); }
    bool ClanSystemStart() const;
    bool HasConnection() const override;
    void CheckConnection(const std::function<void()>& success, const std::function<void()>& fail) const;
    int64_t GetCurrentServerTime() const { return texts::CurrentServerTime(); }
    DateTime LongToTime(int64_t ms) const { return texts::LongToTime(ms); }
    std::string TimeToString(int64_t ms) const { return texts::TimeToString(ms); }
    /// The clan language of the interface's: English 1, Russian 2, French 3, Spanish 4, Italian 5, Japanese 6,
    /// German 7, any other 1.
    int CurrentLanguage() const;
    std::string Localize(std::string_view key, game::LocalesCategory category = game::LocalesCategory::Teams) const {
        return texts::Localize(&*_localization, key, category);
    }
    std::string LocalizeCount(std::string_view key, int64_t count,
                              game::LocalesCategory category = game::LocalesCategory::Teams) const {
        return texts::LocalizeCount(&*_localization, key, count, category);
    }
    /// A bubble of the text, over `pointAt` (a point in screen pixels, the top of what it explains) where given.
    void ShowHintMessage(const std::string& text, float seconds = 1.5F, std::optional<Vec2> pointAt = {});
    std::string TimeChatToString(int64_t ms) const { return texts::TimeChatToString(&*_localization, ms); }
    static std::string TimeSpanToMinSecString(TimeSpan span) { return texts::TimeSpanToMinSecString(span); }
    static std::string HiddenItemToString(int64_t count) { return texts::HiddenItemToString(count); }
    static std::string NumberToString(int64_t value) { return texts::NumberToString(value); }

    /// Takes a name from the servers for a player model, with the social network's name for the own player.
    void SetPlayerName(CSPlayerModel& player, std::string_view name);
    /// The stored team changes only where the server says so.
    void CacheTeam(int clanId, int teamSize);
    /// The member count of the player's own team, the player included, as the server or the leader's answer has it.
    void SetTeamSize(int size);
    void SetWaitingJoinRequests(int count);

    // Requests: each calls back later, with a model or a failure. Those that need the player do nothing without one.
    void RequestRegisterOrCheckPlayer(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                      const std::string& name);
    void RequestGetPlayerInfo(SuccessAction success, FailAction fail, const PlayerPtr& player);
    void RequestEditPlayer(SuccessAction success, FailAction fail, const PlayerPtr& player, const std::string& name);
    void RequestRemovePlayerFromClanSystem();
    void RequestTop100Players(SuccessAction success, FailAction fail);
    void RequestTop100Clans(SuccessAction success, FailAction fail);
    void RequestClanDetail(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestClanDetailLight(SuccessAction success, FailAction fail, const ClanPtr& clan);
    struct SearchParams {
        std::optional<std::string> searchKey;
        int necessaryLevel = 0;
        int languageType = 0;
        bool showFilledClans = true;
        int openCloseType = 0;
        int sortType = 2;
    };
    void RequestSearchClans(SuccessAction success, FailAction fail, const SearchParams& params);
    void RequestCreateClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestEditClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestJoinToClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestJumpFromClanToClan(SuccessAction success, FailAction fail, int newClanId);
    void RequestJoinToClosedClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestApproveJoinToClosedClan(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                        const ClanPtr& clan, int64_t newPlayerId, bool accept);
    void RequestLeaveClan(SuccessAction success, FailAction fail, const ClanPtr& clan);
    void RequestKickPlayer(SuccessAction success, FailAction fail, int clanId, int64_t playerId);
    void RequestChatHistory(SuccessAction success, FailAction fail);
    void RequestAskLife(SuccessAction success, FailAction fail, const PlayerPtr& player, int clanId);
    void RequestSendLife(SuccessAction success, FailAction fail, const PlayerPtr& player, const CSAskLifeModel& ask);
    void RequestUseLife(SuccessAction success, FailAction fail, const PlayerPtr& player, const CSDonateLifeModel& life);
    void RequestLifeList(SuccessAction success, FailAction fail, const PlayerPtr& player);
    void RequestAskLifeTimeOut(SuccessAction success, FailAction fail);
    void RequestGetTextChatToken(SuccessAction success, FailAction fail);
    void RequestGetTextChatHistory(SuccessAction success, FailAction fail, const std::shared_ptr<CSChatModel>& chat);
    void RequestSendChatMessage(SuccessAction success, FailAction fail, const std::string& message);
    void RequestFacebookFriendsList(SuccessAction success, FailAction fail, const PlayerPtr& player,
                                    const std::vector<int64_t>& friendIds);
    void RequestSendInvite(SuccessAction success, FailAction fail, int64_t invitedPlayerId);
    void RequestGetInviteQueue(SuccessAction success, FailAction fail);
    void RequestClearInviteQueue(SuccessAction success, FailAction fail);
    /// The social friends who play, with the player, from the clan server; kept until the cache is cleared.
    void GetFacebookFriends(const std::function<void(const std::shared_ptr<CSPlayerListModel>&)>& success);
    void ClearFBCache() { _cachedFriends.reset(); }
    /// The chat token into the own player.
    void GetChatToken(std::function<void()> success, std::function<void(const std::string&)> fail);

    // The flows of the clan window, as commands run them.
    /// Registers the player (idempotent on the server) and fetches the player's team.
    void CheckRegistration(const std::function<void()>& done, const FailAction& fail = {});
    /// Pays the shop price after the server has made the team.
    void CreateClan(const ClanPtr& clan, const std::function<void()>& done, const FailAction& fail = {});
    void JoinClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail = {});
    void AskToJoinClosedClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail = {});
    /// Whether the player, in no team, has asked a closed team in this run and its leader may still let them in.
    bool AwaitsJoinAnswer() const;
    /// Once true after the server told of no team where the game knew one (a leader's removal, while the player
    /// looked on or was away), and false again once asked: the team tab says so.
    bool TakeTeamLost();
    /// Asks the server whether a leader has let the player in meanwhile; if one has, the team becomes the player's
    /// as at a join, and `admitted` gets it. If the leader has said no, the wait ends and `refused` gets the team.
    void CheckJoinAnswer(const std::function<void(const ClanPtr&)>& admitted,
                         const std::function<void(const ClanPtr&)>& refused = {});
    /// Moves the player from the own team to an open one in one request.
    void JumpToClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail = {});
    /// After the server has made the team: pays, and makes it the player's.
    void ApplyCreatedClan(const ClanPtr& clan, const CSClanModel& created);
    /// After the server has taken the player into an open team.
    void ApplyJoin(const CSClanModel& clan);
    /// What the player model knows of the own team.
    CSClanModel OwnClan() const;
    /// The leader's team follows the leader's language.
    void CheckClanLanguage(const ClanPtr& clan);
    /// The leader's answer to a join request; it changes the leader's own team in nothing.
    void AnswerJoinRequest(const CSAskJoinToClosedClanModel& request, bool accept, const std::function<void()>& done,
                           FailAction fail = {});
    void LeaveOwnTeam(const std::function<void()>& done, FailAction fail = {});
    void RemoveMember(int64_t playerId, const std::function<void()>& done, FailAction fail = {});
    /// Asks the team for lives; false when the player has no team.
    bool AskLives(const std::function<void()>& done, FailAction fail = {});
    /// Gives one life to a team mate's ask and earns coins for it, even if the page has closed meanwhile.
    void DonateLife(const CSAskLifeModel& ask, const std::function<void()>& done, FailAction fail = {});
    /// Takes a donated life; refused while lives, with those being collected, are full.
    bool CollectLife(const CSDonateLifeModel& life, const std::function<void()>& done, const FailAction& fail = {});
    /// One poll of the chat: the clan server's asks and join requests, then the chat server's lines since the last.
    void PollChat(const std::function<void()>& done, const FailAction& fail = {});
    /// Sends a chat line unless it holds forbidden words; false when refused, with the refusal over `pointAt`.
    bool SendChatLine(const std::string& text, const std::function<void()>& done, const FailAction& fail = {},
                      std::optional<Vec2> pointAt = {});

    // ClanTransportHost
    bool ShowNoConnectionPage() override {
        IClanWindow* window = OpenWindow();
        if (window) window->ShowNoConnection();
        return window != nullptr;
    }
    void Post(const std::string& url, std::string json,
              std::function<void(int status, const std::string&)> onDone) override;
    ModelPtr BuildResult(RequestKind kind, const Value& reply, const ModelPtr& objectData) override;
    void LogError(const std::string& message) override;
    DateTime Now() const override;

    /// The hub's join and leave events, as the analytics reports raise them.
    void OnJoinTeam();
    void OnLeaveTeam() { LeaveTeam.Invoke(); }
    services::IAnalyticManager& Analytic() const { return *_analytics; }
    /// Shows a text, already in the player's language, as a bubble for 1.5 s.
    void ShowMessage(const std::string& text) { ShowHintMessage(text); }

    CSRequestManager& RequestManager() { return _requestManager; }
    const CSRequestManager& RequestManager() const { return _requestManager; }
    CSAnalytics& Analytics() { return _clanAnalytics; }
    /// The team window that a test sets, which stands before the open one while it lasts.
    void SetWindow(Handle<IClanWindow> window) { _window = window; }
    /// The team window: the one set, else the open one, else null.
    IClanWindow* OpenWindow() const;
    CSPlayerPool& PlayerPool() { return _playerPool; }
    /// Lives as long as the hub, cleared and never replaced.
    const std::shared_ptr<CSChatModel>& ChatModel() const { return _chatModel; }
    CSPlayerAttributeHolder<std::string>& PlayerNameHolder() { return _playerNameHolder; }
    /// The social pictures that list rows have loaded, by social id.
    CSPlayerAttributeHolder<Sprite>& PlayerIconHolder() { return _playerIconHolder; }
    /// The team being composed, kept across a visit to the bank; null when none is.
    const ClanPtr& CachedNewClan() const { return _cachedNewClan; }
    void SetCachedNewClan(ClanPtr clan) { _cachedNewClan = std::move(clan); }
    /// Set when the player comes back from the bank opened for a creation: the window opens on the create page.
    bool ShowCreateOrEditClan() const { return _showCreateOrEditClan; }
    void SetShowCreateOrEditClan(bool show) { _showCreateOrEditClan = show; }
    /// Set by `SetPlayer`; cleared at each opening of the window.
    bool IsPlayerInit() const { return _isPlayerInit; }
    void SetPlayerInit(bool init) { _isPlayerInit = init; }
    /// The player's team as last known (0 for none), and its size: saved.
    int CachedClanID() const { return _cachedClanId; }
    int CachedTeamSize() const { return _cachedTeamSize; }

private:
    using Record = Value;
    Record Header(const CSPlayerModel& player) const;
    Record OwnHeader() const { return Header(*_player); }
    void Send(RequestKind kind, Record record, SuccessAction success, FailAction fail, ModelPtr objectData = {});
    /// A request that grants (a life collected, the coins of a life given) goes through the outbox: `success` runs
    /// once its grant is made and saved.
    void PostGrant(RequestKind kind, Record record, SuccessAction success, FailAction fail);
    void SendGrant(RequestKind kind, const persistence::OutboxEntry& entry, SuccessAction success, FailAction fail);
    void Grant(RequestKind kind);
    /// Whether the leader of the closed team asked has said no.
    void CheckJoinRefusal(const std::function<void(const ClanPtr&)>& refused);

    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::ISocialServiceConnection> _social{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<persistence::IOutbox> _outbox{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<tutorials::IHintManager> _hints{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<tutorials::IMapTutorialManager> _mapTutorials{this};
    Inject<shell::ISpriteManager> _sprites{this};
    Inject<events::ITopTeamManager> _topTeam{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<system::ISocialService> _socialService{this};
    Inject<services::ISocialManager> _socialManager{this};

    CSRequestManager _requestManager{*this};
    CSAnalytics _clanAnalytics{*this};
    ClanLivesAndCoins _livesAndCoins{*this};
    Handle<IClanWindow> _window;
    CSPlayerPool _playerPool;
    std::shared_ptr<CSChatModel> _chatModel = std::make_shared<CSChatModel>();
    CSPlayerAttributeHolder<std::string> _playerNameHolder{"unknown"};
    CSPlayerAttributeHolder<Sprite> _playerIconHolder{Sprite()};
    ClanPtr _cachedNewClan;
    bool _showCreateOrEditClan = false;
    bool _isPlayerInit = false;
    int _cachedClanId = 0;
    int _cachedTeamSize = 0;

    PlayerPtr _player;
    /// The closed teams asked in this run, by id, until the player is in a team.
    std::map<int, ClanPtr> _askedClosedClans;
    bool _teamLost = false;
    int _waitingJoinRequests = 0;
    bool _showMoreLives = false;
    std::shared_ptr<CSPlayerListModel> _cachedFriends;
    /// Collects sent and not yet answered, which the full-lives test counts.
    int _collectsInFlight = 0;
    /// Set while the start's report of asks for lives sends: its calls outlast a `Clear` of the window's.
    bool _spareFromClear = false;
    std::function<void()> _tutorialCallback;
    std::function<void()> _onFailCallback;
    Tracked _tutorialWatch;
};

}  // namespace hv::clans
