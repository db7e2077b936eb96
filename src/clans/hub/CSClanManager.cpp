/*
 * Carries the player's team membership from registration through creating, joining, changing and
 * leaving a team, and with it the team chat, join requests and the checks on names and words. A
 * flow sends a request through `_requests` and applies the answer in a callback: first to the
 * player record in `_team` and the chat model, then to analytics, and last to the caller's `done`,
 * while errors go to `fail`. CheckRegistration installs the player that flows such as CreateClan,
 * PollChat and LeaveOwnTeam need before they do anything. Answers arrive later, so callbacks look
 * at the current player again before they change it.
 */
#include "clans/hub/CSClanManager.hpp"

#include <utility>

#include "clans/hub/ClanStoredSettings.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "contracts/clans/filter/ReadableText.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::clans {

namespace {

/// The hub of this run.
PerRun<CSClanManager*> instance;

}  // namespace

CSClanManager::CSClanManager() { MakeInstance(); }

CSClanManager::~CSClanManager() {
    // Another hub may have taken the place of this one since; its registration and its
    // localization must then stay.
    if (CSClanManager** current = instance.IfCreated(); current && *current == this) {
        *current = nullptr;
        // The lookup given in MakeInstance captures this object, so it has to be replaced before
        // the object is gone.
        texts::UseLocalization({});
    }
}

CSClanManager* CSClanManager::Instance() {
    // Null once the current hub has been destroyed, so callers have to check the result.
    CSClanManager** current = instance.IfCreated();
    return current ? *current : nullptr;
}

void CSClanManager::TakeBackWindow(const IClanWindow& window) {
    // Only the window now held is let go, so a late call from a replaced window does not detach
    // its successor.
    if (_window.Get() == &window) _window = {};
}

void CSClanManager::MakeInstance() {
    *instance = this;
    texts::UseLocalization([this] { return _localization.Get(); });
}

// The cached team is not consulted here: before SetPlayer this is 0 even when PlayerHasTeam is
// already true.
int64_t CSClanManager::TeamID() const { return _team.Player() ? _team.Player()->ClanId : 0; }

bool CSClanManager::PlayerHasTeam() const {
    // The id cached from the save answers while the server's player is not yet known.
    return (_team.Player() && _team.Player()->ClanId != 0) || _team.CachedClanID() != 0;
}

int CSClanManager::PlayerTeamSize() const { return _team.Player() ? _team.Player()->ClanSize : _team.CachedTeamSize(); }

// Refreshes only the team's size, from the length of the server's member list. Without a team or a
// connection nothing is sent.
void CSClanManager::FollowTeam() {
    if (!_team.Player() || _team.Player()->ClanId == 0 || !_requests.HasConnection()) return;
    auto team = std::make_shared<CSClanModel>();
    team->ClanId = _team.Player()->ClanId;
    // Kept by value, so that the answer can be matched to the player who asked and not to whoever
    // is set by then.
    const int64_t self = _team.Player()->PlayerId;
    // No page waits for it: a window's clear does not silence it.
    _requests.Spared([&] {
        _requests.RequestClanDetailLight(
            [this, team, self](const ModelPtr& model) {
                const auto members = std::dynamic_pointer_cast<CSPlayerListModel>(model);
                // Only for the team asked about while the player is still in it: a join or a leave meanwhile holds.
                if (!members || !_team.Player() || _team.Player()->PlayerId != self ||
                    _team.Player()->ClanId != team->ClanId)
                    return;
                // A list without the player describes a team that no longer counts them, so its
                // length is not taken as their team's size.
                if (std::ranges::none_of(members->List,
                                         [self](const PlayerPtr& p) { return p && p->PlayerId == self; }))
                    return;
                _team.SetTeamSize(static_cast<int>(members->List.size()));
            },
            {}, team);
    });
}

// Counts the waiting join requests while no window is open. PollChat sets the same count from the
// chat model, which this method leaves untouched.
void CSClanManager::CheckJoinRequests() {
    if (!_team.Player() || _team.Player()->ClanId == 0 || !_requests.HasConnection() || OpenWindow()) return;
    const int team = _team.Player()->ClanId;
    _requests.Spared([&] {
        _requests.RequestChatHistory(
            [this, team](const ModelPtr& model) {
                const auto history = std::dynamic_pointer_cast<CSChatModel>(model);
                // The player may have changed teams while the request was under way; the count of
                // the former team is then dropped.
                if (!history || !_team.Player() || _team.Player()->ClanId != team) return;
                _team.SetWaitingJoinRequests(static_cast<int>(history->JoinPrivateClanList.size()));
            },
            {});
    });
}

std::string CSClanManager::TextSummary() const {
    std::string text;
    for (const auto& [id, name] : _team.PlayerNameHolder().Entries())
        text += fmt::format("{}: {}\n", id, DisplayName(name));
    text += fmt::format("HasConnection: {}\n", _requests.HasConnection() ? "True" : "False");
    return text + _requests.Manager().ToString();
}

std::string CSClanManager::GetClanIcon(int id) const {
    // Ids run from 0 to 8 and the icon names from 01 to 09: 0 gives BADGE_ICON_01, and both 8 and
    // 12 give BADGE_ICON_09.
    return fmt::format("BADGE_ICON_{:02}", std::clamp(id, 0, 8) + 1);
}

shell::AsyncSpritePtr CSClanManager::GetClanIconAsync(int id) const {
    if (!_sprites.Get()) return nullptr;
    return _sprites->GetSprite(GetClanIcon(id));
}

std::string CSClanManager::ClanWindowTitleForAnalytic() const {
    // CheckRegistration drops this flag once teams are open to the player, so a title read after
    // that no longer says MORE_LIVES.
    if (_livesAndCoins.ShowMoreLives()) return "MORE_LIVES";
    return ClanSystemStart() ? "Community" : "pre-Community";
}

// Gives the text to show the player, or an empty one when the name is good. A name is too short
// when cutting it to one unit below the minimum changes nothing: were the minimum 3, "ab" would
// survive a cut to 2 and be refused, while "abc" would not survive it and would go on to the word
// filter.
std::string CSClanManager::IsNickNameValid(const std::string& name) {
    // Counted in UTF-16 units, as the name field counts.
    if (CutUtf16(name, MIN_SIZE_CHOOSE_PLAYER_NAME - 1) == name)
        return texts::Localize("TXT_NOT_ENOUGH_CHARACTERS", game::LocalesCategory::Teams);
    const std::vector<std::string> words = WordFilter::BuiltIn().IsGoodPhrase(name, _requests.SenderLanguage());
    if (words.empty()) return {};
    return ReplaceAll(texts::Localize(words.size() == 1 ? "TXT_NAME_CANNOT_USED_S" : "TXT_NAME_CANNOT_USED_P",
                                      game::LocalesCategory::Teams),
                      "{0}", texts::BadWordsText(words));
}

// Expects the name already in Base64, as CheckPlayerName passes it. Registration goes first and
// the edit is sent from its answer; offline the call does nothing.
void CSClanManager::SetNickName(const std::string& name) {
    if (!_requests.HasConnection()) return;
    auto player = std::make_shared<CSPlayerModel>(_gamePlayer.UserId(), _gamePlayer.DeviceId());
    _team.PlayerPool().AddPlayer(player);
    _requests.RequestRegisterOrCheckPlayer(
        [this, name](const ModelPtr& model) {
            const auto registered = std::dynamic_pointer_cast<CSPlayerModel>(model);
            if (!registered) return;
            // The edit works on a copy, so the player in `_team` keeps the old name until the
            // server has accepted the new one.
            const PlayerPtr copy = registered->HeaderCopy();
            _requests.RequestEditPlayer(
                [this, copy](const ModelPtr&) {
                    // The player is looked up again, since another may have been set, or none,
                    // between the two answers.
                    if (_team.Player()) _team.Player()->SetName(copy->Name);
                },
                {}, copy, name);
        },
        {}, player, DEFAULT_PLAYER_NAME);
}

// Tells whether the player has a name to go by. With a name of their own in the game the result is
// true at once, even if sending it to the team server has only just begun.
bool CSClanManager::CheckPlayerName() {
    if (!_team.Player()) return false;
    if (!_playerManager->IsNameDefault()) {
        // Names are compared as the player reads them, and sent only in Base64.
        const std::string nickname = _playerManager->Name();
        // Only the part within the size limit is compared, so characters beyond it do not cause
        // another rename at each check.
        if (DisplayName(_team.Player()->Name) != CutUtf16(nickname, MAX_SIZE_PLAYER_NAME)) {
            SetNickName(CryptoHelper::ToBase64(nickname));
        }
        return true;
    }
    return !_team.Player()->IsNameEmpty();
}

// True means that bad words were found and the player has been shown them, so the caller has only
// to drop the text, as SendChatLine does.
bool CSClanManager::CheckBadWords(const std::string& text, std::optional<Vec2> pointAt) {
    const std::vector<std::string> words = WordFilter::BuiltIn().IsGoodPhrase(text, _requests.SenderLanguage());
    if (words.empty()) return false;
    ShowHintMessage(ReplaceAll(texts::Localize(words.size() == 1 ? "TXT_CHAT_CANNOT_USED_S" : "TXT_CHAT_CANNOT_USED_P",
                                               game::LocalesCategory::Teams),
                               "{0}", texts::BadWordsText(words)),
                    1.5F, pointAt);
    return true;
}

// Empties only the cached id and size, which GetSaveDTO writes out; the player record and the chat
// stay.
void CSClanManager::Reset() { _team.CacheTeam(0, 0); }

persistence::SaveRecord CSClanManager::GetSaveDTO() {
    return ClanSystemSaveDTO{{}, _team.CachedClanID(), _team.CachedTeamSize()};
}

void CSClanManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<ClanSystemSaveDTO>();
    // Without a record of this type the cache is set to no team, so nothing of an earlier save
    // lingers.
    _team.CacheTeam(record ? record->ClanId : 0, record ? record->TeamSize : 0);
}

void CSClanManager::SetPlayer(PlayerPtr player) {
    // Requests and chat of the former player go before the new one is set, so a late answer is not
    // applied to the wrong player.
    Clear();
    _team.AskedClosedClans().clear();
    _team.SetPlayer(std::move(player));
}

// The local half of leaving: it sends nothing. LeaveOwnTeam calls it once the server has agreed.
void CSClanManager::LeaveClan() {
    if (!_team.Player()) return;
    _team.Leave();
    _chatModel->Clear();
}

void CSClanManager::Clear() {
    // Silences the pending requests except those sent through Spared, so flows that must outlast a
    // window are sent that way.
    _requests.Manager().Clear();
    _chatModel->Clear();
}

bool CSClanManager::ClanSystemStart() const {
    // The configured level is one above the value compared: with 20 configured, a Level() of 19
    // already opens teams. The hint text shows the configured number itself.
    return _playerManager->Level() >= _localData->Config().clanSystemStartLevel - 1;
}

void CSClanManager::CheckConnection(const std::function<void()>& success, const std::function<void()>& fail) const {
    const auto& action = _requests.HasConnection() ? success : fail;
    if (action) action();
}

// These numbers are what a team's Language field holds and what CheckClanLanguage sends to the
// server, so renumbering them would change the meaning of teams that already exist. Languages not
// listed share 1.
int CSClanManager::CurrentLanguage() const {
    switch (_localization->Language()) {
        case SystemLanguage::Russian: return 2;
        case SystemLanguage::French: return 3;
        case SystemLanguage::Spanish: return 4;
        case SystemLanguage::Italian: return 5;
        case SystemLanguage::Japanese: return 6;
        case SystemLanguage::German: return 7;
        default: return 1;
    }
}

void CSClanManager::ShowHintMessage(const std::string& text, float seconds, std::optional<Vec2> pointAt) {
    tutorials::HintData hint;
    hint.pointAt = pointAt;
    // A bubble over what it explains goes at a tap, so that it holds back no tap on what lies beside.
    hint.closeByClickAvailable = pointAt.has_value();
    hint.type = tutorials::HintType::Bubble;
    // Already in the player's language, with the player's words in it as they were typed.
    hint.additionalText = text;
    hint.showTime = seconds;
    hint.localeCategory = game::LocalesCategory::Teams;
    _hints->Notify(std::move(hint));
}

// ---------------------------------------------------------------------------------------------------------------
// Gates

void CSClanManager::CheckTutorialComplete(std::function<void()> success) {
    // Without the team tutorial running there is nothing to wait for, and the callback runs before
    // this method returns.
    if (!_mapTutorials.Get() || _mapTutorials->GetCurrentTutorial() != tutorials::TutorialIDS::Team) {
        if (success) success();
        return;
    }
    // One callback waits at a time: a second call during the tutorial replaces the first.
    _tutorialCallback = std::move(success);
    // Removing the former watch first keeps repeated calls from adding up to several handlers.
    _mapTutorials->OnTutorialComplete.RemoveAll(&_tutorialWatch);
    _mapTutorials->OnTutorialComplete.Add(&_tutorialWatch, [this](tutorials::TutorialIDS) {
        _mapTutorials->OnTutorialComplete.RemoveAll(&_tutorialWatch);
        auto callback = std::move(_tutorialCallback);
        // Emptied before the call, so that a callback which starts a new wait does not have it
        // wiped afterwards.
        _tutorialCallback = {};
        if (callback) callback();
    });
}

std::string CSClanManager::ClanSystemStartLevel() const {
    return std::to_string(_localData->Config().clanSystemStartLevel);
}

void CSClanManager::ShowMessageClansSystemIsDisable() {
    ShowHintMessage(ReplaceAll(texts::Localize("TXT_TEAM_REACH_LEVEL", game::LocalesCategory::Teams),
                               "{ClanSystemLevel}", ClanSystemStartLevel()));
}

bool CSClanManager::ShowWarningOnLeave() const {
    // The warning is for a top-team event still under way; without one, or after it has expired,
    // leaving needs none.
    return _topTeam.Get() && !events::ManagerHelper::IsExpired(*_topTeam);
}

void CSClanManager::ChangePlayerName(const std::string& newName) {
    // Below the start level the rename stays out of the team server. Unlike SetNickName, this
    // sends the edit straight away, with no registration before it.
    if (!ClanSystemStart()) return;
    auto player = std::make_shared<CSPlayerModel>(_gamePlayer.UserId(), 0);
    _requests.RequestEditPlayer(
        [this, newName](const ModelPtr&) {
            if (_team.Player()) _team.Player()->SetName(newName);
        },
        {}, player, newName);
}

// ---------------------------------------------------------------------------------------------------------------
// Flows

void CSClanManager::CheckRegistration(const std::function<void()>& done, const FailAction& fail) {
    // One player object goes through both requests and is then installed by SetPlayer. Until the
    // second answer `_team` keeps its former player, so a failure on the way changes nothing
    // there.
    auto player = std::make_shared<CSPlayerModel>(_gamePlayer.UserId(), _gamePlayer.DeviceId());
    _team.PlayerPool().AddPlayer(player);
    _requests.RequestRegisterOrCheckPlayer(
        [this, player, done, fail](const ModelPtr&) {
            _requests.RequestGetPlayerInfo(
                [this, player, done](const ModelPtr&) {
                    // Has to come before `done`: it clears the pending requests, and would silence
                    // any that `done` had sent.
                    SetPlayer(player);
                    if (ClanSystemStart()) {
                        // The name is asked after the map's lesson on teams, if that is what runs.
                        if (!_livesAndCoins.ShowMoreLives())
                            CheckTutorialComplete([this] { AskPlayerNameIfMissing(); });
                        // Dropped only after the check above has read it: a player who came for
                        // lives is not asked for a name this time.
                        _livesAndCoins.SetShowMoreLives(false);
                    }
                    // Does not wait for the tutorial or the name, which may both still be open.
                    if (done) done();
                },
                fail, player);
        },
        fail, player, DEFAULT_PLAYER_NAME);
}

void CSClanManager::ApplyCreatedClan(const ClanPtr& clan, const CSClanModel& created) {
    if (!_team.Player()) return;
    _team.AskedClosedClans().clear();
    // A team of one's own ends the wait for a closed team's answer.
    stored::SetMessageJoinToClosedClanWasShown(true);
    // Paid only here, after the server has made the team, so a failed creation costs nothing.
    _livesAndCoins.PayForClanCreation();
    // `clan` is the caller's own object, so the id and size from the server become visible to the
    // caller too.
    clan->ClanId = created.ClanId;
    // The founder counts as a member even when the answer brings no size: 0 becomes 1.
    clan->Size = std::max(created.Size, 1);
    _team.Player()->ClanId = clan->ClanId;
    _team.Player()->ClanName = clan->Name;
    _team.Player()->ClanSize = clan->Size;
    _team.Player()->IsOwner = true;
    // Keeps the saved id and size in step with the player record, so that the next start knows the
    // new team.
    _team.CacheTeam(clan->ClanId, clan->Size);
    _chatModel->Clear();
    _cachedNewClan.reset();
    _clanAnalytics.CreateOrEditTeam(*clan, _livesAndCoins.ShopCreateClanPrice());
    // The player's own team has changed; the first join's reward is for joining another's.
    JoinTeam.Invoke();
}

void CSClanManager::CreateClan(const ClanPtr& clan, const std::function<void()>& done, const FailAction& fail) {
    // The price is checked before anything is sent, as the coins are taken only once the answer is
    // in.
    if (!_team.Player() || !_livesAndCoins.CanPayForCreateClan()) {
        if (fail) fail({CSResponseError::EType::none, "Not enough coins"});
        return;
    }
    _requests.RequestCreateClan(
        [this, clan, done, fail](const ModelPtr& model) {
            const auto created = std::dynamic_pointer_cast<CSClanModel>(model);
            // An answer that holds no team counts as a failure, and nothing is paid or changed.
            if (!created) {
                if (fail) fail({CSResponseError::EType::response_parse_exception, "No team in the answer"});
                return;
            }
            ApplyCreatedClan(clan, *created);
            if (done) done();
        },
        fail, clan);
}

// The common end of JoinClan, JumpToClan and CheckJoinAnswer. It expects the team as it was before
// the join, without the player in its size.
void CSClanManager::ApplyJoin(const CSClanModel& clan) {
    _requests.Manager().Clear();
    _chatModel->Clear();
    _team.SetWaitingJoinRequests(0);
    _team.AskedClosedClans().clear();
    // Every join in sight of the player says so; the team's chat then has nothing to announce.
    stored::SetMessageJoinToClosedClanWasShown(true);
    if (!_team.Player()) return;
    // Emptied so that the chat of the new team starts with a token of its own.
    _team.Player()->ChatToken.clear();
    _team.Player()->ClanId = clan.ClanId;
    _team.Player()->ClanName = clan.Name;
    // A team of 9 becomes 10 with the player; a size that already counted them would give 11.
    _team.Player()->ClanSize = clan.Size + 1;
    _team.Player()->IsOwner = false;
    // Comes last because it also runs the join callback, whose listeners then find the new team in
    // the player record.
    _clanAnalytics.JoinTeam(clan);
}

void CSClanManager::JoinClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail) {
    _requests.RequestJoinToClan(
        [this, clan, done](const ModelPtr&) {
            ApplyJoin(*clan);
            if (done) done();
        },
        std::move(fail), clan);
}

void CSClanManager::JumpToClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail) {
    // A player without a team has nothing to jump from; neither callback runs then.
    if (!_team.Player() || _team.Player()->IsPlayerFree()) return;
    // The old team is noted before sending, since ApplyJoin overwrites these fields and the leave
    // report still needs them.
    CSClanModel old;
    old.ClanId = _team.Player()->ClanId;
    old.Name = _team.Player()->ClanName;
    old.Size = _team.Player()->ClanSize;
    _requests.RequestJumpFromClanToClan(
        [this, clan, old, done](const ModelPtr&) {
            // The leave is reported ahead of the join, so listeners hear the two in the order in
            // which they happened.
            _clanAnalytics.LeaveTeam(old, false);
            ApplyJoin(*clan);
            if (done) done();
        },
        std::move(fail), clan->ClanId);
}

void CSClanManager::CheckClanLanguage(const ClanPtr& clan) {
    // A team already in the player's language needs no edit, which also ends any repeated call
    // after a change.
    if (!clan || !_team.Player() || clan->Language == CurrentLanguage()) return;
    const auto& players = clan->PlayerList;
    if (!players) return;
    const auto owner = std::ranges::find_if(*players, [](const PlayerPtr& p) { return p->IsOwner; });
    // Only the owner's language counts: for other members the team is left as it is.
    if (owner == players->end() || (*owner)->PlayerId != _team.Player()->PlayerId) return;
    // Set before the request, which sends this same object; further calls with it then stop at the
    // first check.
    clan->Language = CurrentLanguage();
    // The edit is reported with 0 gold, as nothing is paid for it here.
    _requests.RequestEditClan(
        [this, clan](const ModelPtr&) { _clanAnalytics.CreateOrEditTeam(*clan, 0); },
        [this](const CSResponseError& error) {
            StringExtensions::LogError("Can't edit clan");
            if (error.Type == CSResponseError::EType::incorrect_name)
                ShowHintMessage(texts::Localize("TXT_INCORRECT_NAME", game::LocalesCategory::Teams));
        },
        clan);
}

void CSClanManager::AskPlayerNameIfMissing() {
    // This check may itself send the player's name from the game, so the window asks only when
    // there is no name in either place.
    if (CheckPlayerName()) return;
    if (IClanWindow* window = OpenWindow()) window->ShowChoosePlayerName();
}

void CSClanManager::AskToJoinClosedClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail) {
    // Success means only that the request was lodged. The player's team stays as it is until
    // CheckJoinAnswer finds them admitted.
    _requests.RequestJoinToClosedClan(
        [this, clan, done](const ModelPtr&) {
            _clanAnalytics.RequestToJoin(*clan);
            if (done) done();
        },
        std::move(fail), clan);
}

void CSClanManager::CheckJoinAnswer(const std::function<void(const ClanPtr&)>& admitted,
                                    const std::function<void(const ClanPtr&)>& refused) {
    if (!_team.AwaitsJoinAnswer()) return;
    _requests.RequestGetPlayerInfo(
        [this, admitted, refused](const ModelPtr& model) {
            const auto info = std::dynamic_pointer_cast<CSPlayerModel>(model);
            // Checked again because the wait may have ended while the request was under way, for
            // instance through a join or a team of the player's own.
            if (!info || !_team.AwaitsJoinAnswer()) return;
            if (!info->IsPlayerInClan()) {
                CheckJoinRefusal(refused);
                return;
            }
            const auto asked = _team.AskedClosedClans().find(info->ClanId);
            auto clan = std::make_shared<CSClanModel>();
            // The remembered team gives its name and stars. If the team that the player is now in
            // is not among those asked, only the fields set below are filled.
            if (asked != _team.AskedClosedClans().end()) *clan = *asked->second;
            clan->ClanId = info->ClanId;
            clan->Type = OpenType::Closed;
            // The join counts the player on top of the members that the team had.
            clan->Size = std::max(info->ClanSize - 1, 0);
            // `asked` points into this map, so it may be emptied only after the team has been
            // copied.
            _team.AskedClosedClans().clear();
            ApplyJoin(*clan);
            // ApplyJoin changes the player record but not the cache. With 10 members on record it
            // was handed 9 and made it 10 again, and that 10 is cached.
            _team.CacheTeam(_team.Player()->ClanId, _team.Player()->ClanSize);
            if (admitted) admitted(clan);
        },
        {}, _team.Player()->HeaderCopy());
}

void CSClanManager::CheckJoinRefusal(const std::function<void(const ClanPtr&)>& refused) {
    // The player's record does not tell a request that waits from one refused; asking again does, and changes
    // nothing on the server in either case.
    const ClanPtr asked = _team.AskedClosedClans().begin()->second;
    // One asked team is tested at each call, the first in the map; the others stay for later
    // calls.
    Value record = ClanRequests::Header(*_team.Player());
    record.Set("cid", asked->ClanId);
    _requests.Send(RequestKind::JoinToClosedClan, std::move(record), {},
                   [this, asked, refused](const CSResponseError& error) {
                       // Only this error is a refusal. Any other, such as a lost connection,
                       // leaves the request waiting.
                       if (error.Type != CSResponseError::EType::player_request_membership_was_rejected) return;
                       _team.AskedClosedClans().erase(asked->ClanId);
                       if (refused) refused(asked);
                   });
}

void CSClanManager::AnswerJoinRequest(const CSAskJoinToClosedClanModel& request, bool accept,
                                      const std::function<void()>& done, FailAction fail) {
    if (!_team.Player()) return;
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = _team.Player()->ClanId;
    clan->Type = OpenType::Closed;
    clan->Size = _team.Player()->ClanSize;
    // Copied out, as the request is held by reference and may be gone when the answer comes.
    const int64_t asking = request.PlayerId;
    _requests.RequestApproveJoinToClosedClan(
        [this, clan, asking, accept, done](const ModelPtr&) {
            // The entry has to go before the list is counted below, or the answered request would
            // still count as waiting.
            _chatModel->RemoveAskJoinToClosedClanItem(asking);
            _team.SetWaitingJoinRequests(static_cast<int>(_chatModel->JoinPrivateClanList.size()));
            // The newcomer counts at once, for the team tournament too.
            if (accept && _team.Player() && _team.Player()->ClanId == clan->ClanId)
                _team.SetTeamSize(_team.Player()->ClanSize + 1);
            _clanAnalytics.PrivatJoin(*clan, accept);
            if (done) done();
        },
        std::move(fail), _team.Player(), clan, asking, accept);
}

void CSClanManager::LeaveOwnTeam(const std::function<void()>& done, FailAction fail) {
    if (!_team.Player() || _team.Player()->ClanId == 0) return;
    auto clan = std::make_shared<CSClanModel>();
    // Noted now, because LeaveClan changes the player record before the leave is reported.
    clan->ClanId = _team.Player()->ClanId;
    clan->Name = _team.Player()->ClanName;
    clan->Size = _team.Player()->ClanSize;
    _requests.RequestLeaveClan(
        [this, clan, done](const ModelPtr&) {
            // Goes before the report, so that listeners of the leave event find the player already
            // out of the team.
            LeaveClan();
            _clanAnalytics.LeaveTeam(*clan, false);
            if (done) done();
        },
        std::move(fail), clan);
}

void CSClanManager::RemoveMember(int64_t playerId, const std::function<void()>& done, FailAction fail) {
    if (!_team.Player()) return;
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = _team.Player()->ClanId;
    clan->Size = _team.Player()->ClanSize;
    _requests.RequestKickPlayer(
        [this, clan, done](const ModelPtr&) {
            // If the leader has changed teams meanwhile, the size on record belongs to another
            // team and is left alone.
            if (_team.Player() && _team.Player()->ClanId == clan->ClanId)
                _team.SetTeamSize(_team.Player()->ClanSize - 1);
            // A member removed is the leader's team changing, not the leader's own: no leave event.
            _clanAnalytics.LeaveTeam(*clan, true);
            if (done) done();
        },
        std::move(fail), _team.Player()->ClanId, playerId);
}

void CSClanManager::PollChat(const std::function<void()>& done, const FailAction& fail) {
    // A player without a team has no chat to poll; neither callback runs.
    if (!_team.Player() || _team.Player()->IsPlayerFree()) return;
    // The second step of a poll: it runs once the life and join requests are in and a chat token
    // is at hand, and it alone calls `done`.
    auto textHistory = [this, done, fail] {
        _requests.RequestGetTextChatHistory(
            [this, done, fail](const ModelPtr& model) {
                const auto history = std::dynamic_pointer_cast<CSTextChatHistoryModel>(model);
                if (!history) {
                    // No lines means a token that the chat server no longer knows.
                    if (_team.Player()) _team.Player()->ChatToken.clear();
                    if (fail) fail({CSResponseError::EType::response_parse_exception, "No chat history"});
                    return;
                }
                _chatModel->Merge(history->MessageList);
                // The marker takes the server's time from the answer and not the device's clock,
                // which may differ.
                _chatModel->UpdateTextChatTimeMarker(history->ServerTime);
                _requests.Manager().SetCPULoad(history->CPUload);
                if (done) done();
            },
            [this, fail](const CSResponseError& error) {
                // A failure may come from an outdated token, so it is dropped and the next poll
                // asks for a new one.
                if (_team.Player()) _team.Player()->ChatToken.clear();
                if (fail) fail(error);
            },
            _chatModel);
    };
    _requests.RequestChatHistory(
        [this, textHistory, fail](const ModelPtr& model) {
            if (const auto history = std::dynamic_pointer_cast<CSChatModel>(model)) {
                _chatModel->Merge(history->AskLifeList);
                _chatModel->Merge(history->JoinPrivateClanList);
                _chatModel->UpdateAskLifeTimeMarker(history->AskLifeServerTime);
                // Counts the list after merging, so requests kept from earlier polls are included.
                _team.SetWaitingJoinRequests(static_cast<int>(_chatModel->JoinPrivateClanList.size()));
            }
            if (_team.Player() && !_team.Player()->HasChatToken(_gamePlayer.IsFacebookConnect())) {
                _requests.GetChatToken(textHistory, [fail](const std::string& message) {
                    if (fail) fail({CSResponseError::EType::response_parse_exception, message});
                });
            } else {
                textHistory();
            }
        },
        fail);
}

bool CSClanManager::SendChatLine(const std::string& typed, const std::function<void()>& done, const FailAction& fail,
                                 std::optional<Vec2> pointAt) {
    // Hidden characters go first, so a line made of nothing else counts as empty, and the filter
    // reads the same text that is sent.
    const std::string text = DropHiddenControls(typed);
    // False means that nothing was added or sent, and that neither callback will run.
    if (!_team.Player() || text.empty() || CheckBadWords(text, pointAt)) return false;
    // The player sees the line at once, without waiting for a token or for the server.
    _chatModel->AddFakeMessage(_team.Player()->PlayerId, texts::CurrentServerTime(), text);
    auto send = [this, text, done, fail] {
        _requests.RequestSendChatMessage(
            [done](const ModelPtr&) {
                if (done) done();
            },
            [this, fail](const CSResponseError& error) {
                if (_team.Player()) _team.Player()->ChatToken.clear();
                if (fail) fail(error);
            },
            text);
    };
    if (!_team.Player()->HasChatToken(_gamePlayer.IsFacebookConnect())) {
        _requests.GetChatToken(send, [fail](const std::string& message) {
            if (fail) fail({CSResponseError::EType::response_parse_exception, message});
        });
    } else {
        send();
    }
    // True says only that the line was taken for sending; how it went is told by `done` or `fail`.
    return true;
}

void CSClanManager::SendLifeAskAvailableEvent() {
    // The report serves no page: its calls outlast the window's clears, and it clears nothing of the window's.
    auto spared = [this](const std::function<void()>& send) { _requests.Spared(send); };
    auto report = [this, spared] {
        spared([this] {
            _requests.RequestAskLifeTimeOut(
                [this](const ModelPtr& model) {
                    if (const auto wait = std::dynamic_pointer_cast<CSAskLifeTimeModel>(model)) {
                        _clanAnalytics.EnergyAskAvailableAfter(wait->TimeMilSec, static_cast<int>(TeamID()));
                    }
                },
                {});
        });
    };
    // A player already set needs no registration: the report goes out at once, or not at all
    // without a team.
    if (_team.IsPlayerInit() && _team.Player()) {
        if (!_team.Player()->IsPlayerFree()) report();
        return;
    }
    auto player = std::make_shared<CSPlayerModel>(_gamePlayer.UserId(), _gamePlayer.DeviceId());
    // Any failure ends the report without a word; offline nothing is sent.
    auto playerInfo = [this, player, report, spared](const ModelPtr&) {
        // Wrapped again at each step, because this runs from an answer, when the Spared call
        // around the earlier request has long returned.
        spared([this, player, report] {
            _requests.RequestGetPlayerInfo(
                [this, player, report](const ModelPtr&) {
                    if (player->IsPlayerFree()) return;
                    // Taken without a clear; a registration of the window, when it ends, sets its own player.
                    if (!_team.IsPlayerInit() || !_team.Player()) _team.SetPlayer(player);
                    report();
                },
                {}, player);
        });
    };
    spared([this, player, playerInfo] {
        _requests.RequestRegisterOrCheckPlayer(playerInfo, {}, player, DEFAULT_PLAYER_NAME);
    });
}
}  // namespace hv::clans
