#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/hub/CSAnalytics.hpp"
#include "clans/hub/ClanGamePlayer.hpp"
#include "clans/hub/ClanLivesAndCoins.hpp"
#include "clans/hub/ClanPlayerTeam.hpp"
#include "clans/hub/ClanRequests.hpp"
#include "clans/hub/IClanWindow.hpp"
#include "clans/models/ClanModels.hpp"
#include "contracts/clans/IClanManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IPlayerManager;
}  // namespace hv::services
namespace hv::events {
class ITopTeamManager;
}
namespace hv::shell {
class ISpriteManager;
}
namespace hv::game {
class IHVLocalizationManager;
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

/// The one way to the clan feature, for the game and for the clan window: the player's team and its flows, names and
/// chat lines checked against forbidden words, the gates of the feature and the saved team.
///
/// Pages, commands and models reach it through `Instance()`, which is null until a hub exists in this run, and the
/// parts that it holds through it: the game's player (`GamePlayer()`), the player's team (`Team()`), the requests
/// (`Requests()`), the lives and coins
/// (`LivesAndCoins()`) and the analytics (`Analytics()`). The texts that the pages share are in `ClanTexts.hpp`.
class CSClanManager final : public IClanManager, public game::IInitializeManager, public Tracked {
public:
    static constexpr int CREATE_CLAN_PRICE = ClanLivesAndCoins::CREATE_CLAN_PRICE;
    static constexpr int PRICE_DONATE_ENERGY = ClanLivesAndCoins::PRICE_DONATE_ENERGY;
    static constexpr int MIN_SIZE_CHOOSE_PLAYER_NAME = 3;
    static constexpr int MIN_SIZE_CLAN_NAME = 3;
    static constexpr int MIN_NECESSARY_LEVEL_CREATE_CLAN = 0;
    static constexpr int ENERGY_DONAT = ClanLivesAndCoins::ENERGY_DONAT;
    /// Labels shorter than this take the small pop-up button.
    static constexpr int MAX_TEXT_SIZE_SMALL_POPUP_BUTTON = 30;

    CSClanManager();
    ~CSClanManager() override;

    /// Null until a hub exists; the clan pages and commands reach it so.
    static CSClanManager* Instance();
    /// Makes this hub the one that `Instance` names, for a process that holds several players' games.
    void MakeInstance();

    ClanGamePlayer& GamePlayer() { return _gamePlayer; }
    const ClanGamePlayer& GamePlayer() const { return _gamePlayer; }
    ClanPlayerTeam& Team() { return _team; }
    const ClanPlayerTeam& Team() const { return _team; }
    ClanRequests& Requests() { return _requests; }
    const ClanRequests& Requests() const { return _requests; }
    ClanLivesAndCoins& LivesAndCoins() { return _livesAndCoins; }
    const ClanLivesAndCoins& LivesAndCoins() const { return _livesAndCoins; }
    CSAnalytics& Analytics() { return _clanAnalytics; }
    /// Lives as long as the hub, cleared and never replaced.
    const std::shared_ptr<CSChatModel>& ChatModel() const { return _chatModel; }

    // IClanManager
    int64_t TeamID() const override;
    bool PlayerHasTeam() const override;
    int PlayerTeamSize() const override;
    void FollowTeam() override;
    int WaitingJoinRequests() const override { return _team.WaitingJoinRequests(); }
    void CheckJoinRequests() override;
    void ClearCachedNewClan() override { _cachedNewClan.reset(); }
    void ClearLog() override { _requests.Manager().ClearLog(); }
    std::string TextSummary() const override;
    void SendLifeAskAvailableEvent() override;
    std::string GetClanIcon(int id) const override;
    shell::AsyncSpritePtr GetClanIconAsync(int id) const override;
    std::string ClanWindowTitleForAnalytic() const override;
    bool EnableAskLife() const override { return _chatModel->EnableAskLife(); }
    TimeSpan NextAskLifeTimeSpan() const override { return _chatModel->NextAskLifeTimeSpan(); }
    bool NeedGiveReward() const override { return _livesAndCoins.NeedGiveReward(); }
    void TryGiveFirstTeamJoinReward() override { _livesAndCoins.TryGiveFirstTeamJoinReward(); }
    bool ShowMoreLives() const override { return _livesAndCoins.ShowMoreLives(); }
    void SetShowMoreLives(bool value) override { _livesAndCoins.SetShowMoreLives(value); }
    persistence::RewardItem RewardForTeamJoin() const override { return ClanLivesAndCoins::RewardForTeamJoin(); }

    // IHandleNickNameManager
    std::string IsNickNameValid(const std::string& name) override;
    /// `name` is in Base64, as the player manager gives it.
    void SetNickName(const std::string& name) override;
    /// Sends the game's nickname, in Base64, when the clan server holds another; false when the player has none.
    bool CheckPlayerName();

    // IInitializeManager: sends again what the outbox holds of the team's grants.
    void Init() override { _livesAndCoins.ResumeGrants(); }

    // ISavableManager
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    /// True, with the message shown (over `pointAt`, the field's top in screen pixels, where given), when the chat
    /// line holds forbidden words.
    bool CheckBadWords(const std::string& text, std::optional<Vec2> pointAt = {});

    // Gates.
    /// Whether the feature has started for the player: the configured level is reached.
    bool ClanSystemStart() const;
    /// Runs `success` at once, or after the map's lesson on teams when that is the one running.
    void CheckTutorialComplete(std::function<void()> success);
    std::string ClanSystemStartLevel() const;
    void ShowMessageClansSystemIsDisable();
    /// While the team tournament runs, leaving a team costs its points: the leave page warns.
    bool ShowWarningOnLeave() const;
    void CheckConnection(const std::function<void()>& success, const std::function<void()>& fail) const;

    /// Renames the player on the server, once the feature has started.
    void ChangePlayerName(const std::string& newName);
    /// The clan language of the interface's: English 1, Russian 2, French 3, Spanish 4, Italian 5, Japanese 6,
    /// German 7, any other 1.
    int CurrentLanguage() const;
    /// A bubble of the text, over `pointAt` (a point in screen pixels, the top of what it explains) where given.
    void ShowHintMessage(const std::string& text, float seconds = 1.5F, std::optional<Vec2> pointAt = {});

    // Team state.
    void SetPlayer(PlayerPtr player);
    /// After a successful leave: the player is in no team, in the model and in the chat.
    void LeaveClan();
    /// Silences every pending reply and empties the chat.
    void Clear();
    /// The team being composed, kept across a visit to the bank; null when none is.
    const ClanPtr& CachedNewClan() const { return _cachedNewClan; }
    void SetCachedNewClan(ClanPtr clan) { _cachedNewClan = std::move(clan); }

    // The flows of the clan window, as commands run them.
    /// Registers the player (idempotent on the server) and fetches the player's team.
    void CheckRegistration(const std::function<void()>& done, const FailAction& fail = {});
    /// Pays the shop price after the server has made the team.
    void CreateClan(const ClanPtr& clan, const std::function<void()>& done, const FailAction& fail = {});
    void JoinClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail = {});
    void AskToJoinClosedClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail = {});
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
    /// The leader's team follows the leader's language.
    void CheckClanLanguage(const ClanPtr& clan);
    /// The leader's answer to a join request; it changes the leader's own team in nothing.
    void AnswerJoinRequest(const CSAskJoinToClosedClanModel& request, bool accept, const std::function<void()>& done,
                           FailAction fail = {});
    void LeaveOwnTeam(const std::function<void()>& done, FailAction fail = {});
    void RemoveMember(int64_t playerId, const std::function<void()>& done, FailAction fail = {});
    /// One poll of the chat: the clan server's asks and join requests, then the chat server's lines since the last.
    void PollChat(const std::function<void()>& done, const FailAction& fail = {});
    /// Sends a chat line unless it holds forbidden words; false when refused, with the refusal over `pointAt`.
    bool SendChatLine(const std::string& text, const std::function<void()>& done, const FailAction& fail = {},
                      std::optional<Vec2> pointAt = {});

    /// The team window lends what it does for the hub's flows at its opening, and takes it back at its close: the
    /// hub keeps it for its own flows and parts and hands it to no one.
    void SetWindow(Handle<IClanWindow> window) { _window = window; }
    /// Forgets `window` when it is the one lent.
    void TakeBackWindow(const IClanWindow& window);

private:
    /// The team window lent, while it lasts, or null.
    IClanWindow* OpenWindow() const { return _window.Get(); }
    /// The name page of the open team window, when the player has no name on the clan server yet.
    void AskPlayerNameIfMissing();
    /// Whether the leader of the closed team asked has said no.
    void CheckJoinRefusal(const std::function<void(const ClanPtr&)>& refused);

    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<tutorials::IHintManager> _hints{this};
    Inject<tutorials::IMapTutorialManager> _mapTutorials{this};
    Inject<shell::ISpriteManager> _sprites{this};
    Inject<events::ITopTeamManager> _topTeam{this};

    ClanGamePlayer _gamePlayer{*this};
    ClanPlayerTeam _team{*this, JoinRequestsChanged};
    ClanRequests _requests{*this, _team, [this] { return OpenWindow(); }};
    CSAnalytics _clanAnalytics{*this,
                               [this] {
                                   JoinTeam.Invoke();
                                   TryGiveFirstTeamJoinReward();
                               },
                               [this] { LeaveTeam.Invoke(); }};
    std::shared_ptr<CSChatModel> _chatModel = std::make_shared<CSChatModel>();
    ClanLivesAndCoins _livesAndCoins{*this,
                                     _clanAnalytics,
                                     _team,
                                     _requests,
                                     _chatModel,
                                     [this] { return OpenWindow(); },
                                     [this](const std::string& text) { ShowHintMessage(text); }};
    Handle<IClanWindow> _window;
    ClanPtr _cachedNewClan;
    std::function<void()> _tutorialCallback;
    Tracked _tutorialWatch;
};

}  // namespace hv::clans
