#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clans/models/ClanModels.hpp"
#include "clans/net/ClanTransport.hpp"
#include "contracts/clans/IClanManager.hpp"
#include "contracts/game/LocalesCategory.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::services {
class IPlayerManager;
class ISocialServiceConnection;
class IAnalyticManager;
}  // namespace hv::services
namespace hv::map {
class ILivesManager;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IHVLocalizationManager;
}
namespace hv::ui {
class IWindowsManager;
}
namespace hv::tutorials {
class IHintManager;
class IMapTutorialManager;
}  // namespace hv::tutorials

namespace hv::clans {

/// The stored team of the player.
struct ClanSystemSaveDTO : persistence::ManagerSaveDTOBase {
    int ClanId = 0;
    int TeamSize = 0;
};
HV_RECORD(ClanSystemSaveDTO, (), (ClanId, TeamSize))

/// The one way to the clan feature, for the game and for the clan window: the player's team, the clan server's
/// requests, names and chat lines checked against forbidden words, and the saved team.
class CSClanManager final : public IClanManager, public ClanTransportHost, public Tracked {
public:
    static constexpr int CREATE_CLAN_PRICE = 100;
    static constexpr int PRICE_DONATE_ENERGY = 5;
    static constexpr int MIN_SIZE_CHOOSE_PLAYER_NAME = 3;
    static constexpr char TUTORIAL_WAS_SHOWN[] = "TutorialWasShown";
    static constexpr char JOIN_CLOSED_CLAN_WAS_SHOWN[] = "JoinClosedClanWasShown";

    CSClanManager();
    ~CSClanManager() override;

    /// Null until a hub exists; the clan pages and commands reach it so.
    static CSClanManager* Instance();

    // The forbidden-word filter.
    static bool IsGoodWord(std::string_view toCheck);
    static std::vector<std::string> IsGoodPhrase(std::string_view text);

    // IClanManager
    int64_t TeamID() const override;
    bool PlayerHasTeam() const override;
    int PlayerTeamSize() const override;
    void ClearCachedNewClan() override { CachedNewClan.reset(); }
    void ClearLog() override { RequestManager.ClearLog(); }
    std::string TextSummary() const override;
    void SendLifeAskAvailableEvent() override;
    std::string GetClanIcon(int id) const override;
    std::string ClanWindowTitleForAnalytic() const override;
    bool EnableAskLife() const override { return ChatModel->EnableAskLife(); }
    TimeSpan NextAskLifeTimeSpan() const override { return ChatModel->NextAskLifeTimeSpan(); }
    bool NeedGiveReward() const override;
    void TryGiveFirstTeamJoinReward() override;
    bool ShowMoreLives() const override { return _showMoreLives; }
    void SetShowMoreLives(bool value) override { _showMoreLives = value; }
    persistence::RewardItem RewardForTeamJoin() const override;

    // IHandleNickNameManager
    std::string IsNickNameValid(const std::string& name) override;
    /// `name` is in Base64, as the player manager gives it.
    void SetNickName(const std::string& name) override;
    /// Sends the game's nickname when the clan server holds another.
    void CheckPlayerName();

    // ISavableManager
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    /// True, with the message shown, when the chat line holds forbidden words.
    bool CheckBadWords(const std::string& text);
    /// The forbidden words, quoted in red and joined, or empty for none.
    static std::string BadWordsText(const std::vector<std::string>& words);

    // Team state.
    const PlayerPtr& Player() const { return _player; }
    void SetPlayer(PlayerPtr player);
    /// After a successful leave: the player is in no team, in the model and in the chat.
    void LeaveClan();
    void Clear();
    void Update() { RequestManager.Sweep(); }
    bool ClanSystemStart() const;
    bool HasConnection() const override;
    void CheckConnection(const std::function<void()>& success, const std::function<void()>& fail) const;
    int64_t GetCurrentServerTime() const;
    /// The clan language of the interface's: English 1, Russian 2, French 3, Spanish 4, Italian 5, Japanese 6,
    /// German 7, any other 1.
    int CurrentLanguage() const;
    std::string Localize(std::string_view key, game::LocalesCategory category = game::LocalesCategory::Teams) const;
    void ShowHintMessage(const std::string& text, float seconds = 1.5F);
    /// "N min ago" and the like for a chat line's time.
    std::string TimeChatToString(int64_t ms) const;
    static std::string TimeSpanToMinSecString(TimeSpan span);
    static std::string HiddenItemToString(int64_t count);
    /// Grouped with thin spaces.
    static std::string NumberToString(int64_t value);

    /// Takes a name from the servers for a player model, with the social network's name for the own player.
    void SetPlayerName(CSPlayerModel& player, std::string_view name);
    /// The stored team changes only where the server says so.
    void CacheTeam(int clanId, int teamSize);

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
    void CheckRegistration(std::function<void()> done, FailAction fail = {});
    /// Pays the shop price after the server has made the team.
    void CreateClan(const ClanPtr& clan, std::function<void()> done, FailAction fail = {});
    void JoinClan(const ClanPtr& clan, std::function<void()> done, FailAction fail = {});
    void AskToJoinClosedClan(const ClanPtr& clan, std::function<void()> done, FailAction fail = {});
    /// Moves the player from the own team to an open one in one request.
    void JumpToClan(const ClanPtr& clan, std::function<void()> done, FailAction fail = {});
    /// The leader's team follows the leader's language.
    void CheckClanLanguage(const ClanPtr& clan);
    /// The leader's answer to a join request; it changes the leader's own team in nothing.
    void AnswerJoinRequest(const CSAskJoinToClosedClanModel& request, bool accept, std::function<void()> done,
                           FailAction fail = {});
    void LeaveOwnTeam(std::function<void()> done, FailAction fail = {});
    void RemoveMember(int64_t playerId, std::function<void()> done, FailAction fail = {});
    /// Asks the team for lives; false when the player has no team.
    bool AskLives(std::function<void()> done, FailAction fail = {});
    /// Gives one life to a team mate's ask and earns coins for it, even if the page has closed meanwhile.
    void DonateLife(const CSAskLifeModel& ask, std::function<void()> done, FailAction fail = {});
    /// Takes a donated life; refused while lives, with those being collected, are full.
    bool CollectLife(const CSDonateLifeModel& life, std::function<void()> done, FailAction fail = {});
    /// One poll of the chat: the clan server's asks and join requests, then the chat server's lines since the last.
    void PollChat(std::function<void()> done, FailAction fail = {});
    /// Sends a chat line unless it holds forbidden words; false when refused.
    bool SendChatLine(const std::string& text, std::function<void()> done, FailAction fail = {});

    // ClanTransportHost
    bool ShowNoConnectionPage() override { return false; }
    void Post(const std::string& url, std::string json,
              std::function<void(int status, const std::string&)> onDone) override;
    ModelPtr BuildResult(RequestKind kind, const Value& reply, const ModelPtr& objectData) override;
    void LogError(const std::string& message) override;
    DateTime Now() const override;

    CSRequestManager RequestManager{*this};
    CSPlayerPool PlayerPool;
    std::shared_ptr<CSChatModel> ChatModel = std::make_shared<CSChatModel>();
    CSPlayerAttributeHolder<std::string> PlayerNameHolder{"unknown"};
    ClanPtr CachedNewClan;
    bool ShowCreateOrEditClan = false;
    bool IsPlayerInit = false;
    int CachedClanID = 0;
    int CachedTeamSize = 0;

private:
    using Record = Value;
    Record Header(const CSPlayerModel& player) const;
    Record OwnHeader() const { return Header(*_player); }
    void Send(RequestKind kind, Record record, SuccessAction success, FailAction fail, ModelPtr objectData = {});
    void RaiseJoinTeam();
    void RaiseLeaveTeam();

    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<map::ILivesManager> _lives{this};
    Inject<services::ISocialServiceConnection> _social{this};
    Inject<persistence::INetworkManager> _network{this};
    Inject<economy::IInventoryManager> _inventory{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<ui::IWindowsManager> _windows{this};
    Inject<tutorials::IHintManager> _hints{this};
    Inject<services::IAnalyticManager> _analytics{this};

    PlayerPtr _player;
    bool _showMoreLives = false;
    std::shared_ptr<CSPlayerListModel> _cachedFriends;
    std::optional<bool> _lastAskAvailable;
    /// Collects sent and not yet answered, which the full-lives test counts.
    int _collectsInFlight = 0;
};

}  // namespace hv::clans
