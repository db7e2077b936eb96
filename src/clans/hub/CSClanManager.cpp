#include "clans/hub/CSClanManager.hpp"

#include <utility>

#include "clans/commands/ClanCommands.hpp"
#include "contracts/clans/filter/ReadableText.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "framework/util/StringExtensions.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/text/RichText.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::clans {

namespace {

/// The hub of this run.
PerRun<CSClanManager*> instance;

constexpr Color CLR_BAD_WORDS_IN_CHAT{0.76171875F, 0.0F, 0.0390625F, 1.0F};

}  // namespace

CSClanManager::CSClanManager() { *instance = this; }

CSClanManager::~CSClanManager() {
    if (CSClanManager** current = instance.IfCreated(); current && *current == this) *current = nullptr;
}

CSClanManager* CSClanManager::Instance() {
    CSClanManager** current = instance.IfCreated();
    return current ? *current : nullptr;
}

IClanWindow* CSClanManager::OpenTeamWindow() {
    const CSClanManager* hub = Instance();
    return hub ? hub->OpenWindow() : nullptr;
}

IClanWindow* CSClanManager::OpenWindow() const {
    if (IClanWindow* window = _window.Get()) return window;
    return FindOpenClanWindow();
}

void CSClanManager::MakeInstance() { *instance = this; }

bool CSClanManager::IsGoodWord(std::string_view toCheck) { return WordFilter::BuiltIn().IsGoodWord(toCheck); }

std::vector<std::string> CSClanManager::IsGoodPhrase(std::string_view text) {
    return WordFilter::BuiltIn().IsGoodPhrase(text);
}

int64_t CSClanManager::TeamID() const { return _player ? _player->ClanId : 0; }

bool CSClanManager::PlayerHasTeam() const { return (_player && _player->ClanId != 0) || _cachedClanId != 0; }

int CSClanManager::PlayerTeamSize() const { return _player ? _player->ClanSize : _cachedTeamSize; }

void CSClanManager::FollowTeam() {
    if (!_player || _player->ClanId == 0 || !HasConnection()) return;
    auto team = std::make_shared<CSClanModel>();
    team->ClanId = _player->ClanId;
    const int64_t self = _player->PlayerId;
    // No page waits for it: a window's clear does not silence it.
    _spareFromClear = true;
    RequestClanDetailLight(
        [this, team, self](const ModelPtr& model) {
            const auto members = std::dynamic_pointer_cast<CSPlayerListModel>(model);
            // Only for the team asked about while the player is still in it: a join or a leave meanwhile holds.
            if (!members || !_player || _player->PlayerId != self || _player->ClanId != team->ClanId) return;
            if (std::ranges::none_of(members->List, [self](const PlayerPtr& p) { return p && p->PlayerId == self; }))
                return;
            SetTeamSize(static_cast<int>(members->List.size()));
        },
        {}, team);
    _spareFromClear = false;
}

void CSClanManager::CheckJoinRequests() {
    if (!_player || _player->ClanId == 0 || !HasConnection() || OpenWindow()) return;
    const int team = _player->ClanId;
    _spareFromClear = true;
    RequestChatHistory(
        [this, team](const ModelPtr& model) {
            const auto history = std::dynamic_pointer_cast<CSChatModel>(model);
            if (!history || !_player || _player->ClanId != team) return;
            SetWaitingJoinRequests(static_cast<int>(history->JoinPrivateClanList.size()));
        },
        {});
    _spareFromClear = false;
}

void CSClanManager::SetWaitingJoinRequests(int count) {
    if (std::exchange(_waitingJoinRequests, count) != count) JoinRequestsChanged.Invoke();
}

void CSClanManager::SetTeamSize(int size) {
    if (!_player || _player->ClanId == 0) return;
    _player->ClanSize = std::max(size, 1);
    CacheTeam(_player->ClanId, _player->ClanSize);
}

std::string CSClanManager::TextSummary() const {
    std::string text;
    for (const auto& [id, name] : _playerNameHolder.Entries()) text += fmt::format("{}: {}\n", id, DisplayName(name));
    text += fmt::format("HasConnection: {}\n", HasConnection() ? "True" : "False");
    return text + _requestManager.ToString();
}

std::string CSClanManager::GetClanIcon(int id) const {
    return fmt::format("BADGE_ICON_{:02}", std::clamp(id, 0, 8) + 1);
}

shell::AsyncSpritePtr CSClanManager::GetClanIconAsync(int id) const {
    if (!_sprites.Get()) return nullptr;
    return _sprites->GetSprite(GetClanIcon(id));
}

std::string CSClanManager::ClanWindowTitleForAnalytic() const {
    if (_showMoreLives) return "MORE_LIVES";
    return ClanSystemStart() ? "Community" : "pre-Community";
}

persistence::RewardItem CSClanManager::RewardForTeamJoin() const { return {economy::GeneralItemId::Coin, 100}; }

std::string CSClanManager::BadWordsText(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += ", ";
        // What the player typed is shown as it is, never as markup.
        joined += StringExtensions::SetColor(RichText::Escape(word), CLR_BAD_WORDS_IN_CHAT);
    }
    return joined;
}

std::string CSClanManager::IsNickNameValid(const std::string& name) {
    // Counted in UTF-16 units, as the name field counts.
    if (CutUtf16(name, MIN_SIZE_CHOOSE_PLAYER_NAME - 1) == name)
        return Localize("TXT_NOT_ENOUGH_CHARACTERS", game::LocalesCategory::Teams);
    const std::vector<std::string> words = IsGoodPhrase(name);
    if (words.empty()) return {};
    return ReplaceAll(
        Localize(words.size() == 1 ? "TXT_NAME_CANNOT_USED_S" : "TXT_NAME_CANNOT_USED_P", game::LocalesCategory::Teams),
        "{0}", BadWordsText(words));
}

void CSClanManager::SetNickName(const std::string& name) { CSCommandChangePlayerName(*this, name).Execute(); }

bool CSClanManager::CheckPlayerName() {
    if (!_player) return false;
    if (!_playerManager->IsNameDefault()) {
        // Names are compared as the player reads them, and sent only in Base64.
        const std::string nickname = _playerManager->Name();
        if (DisplayName(_player->Name) != CutUtf16(nickname, MAX_SIZE_PLAYER_NAME)) {
            SetNickName(CryptoHelper::ToBase64(nickname));
        }
        return true;
    }
    return !_player->IsNameEmpty();
}

bool CSClanManager::CheckBadWords(const std::string& text, std::optional<Vec2> pointAt) {
    const std::vector<std::string> words = IsGoodPhrase(text);
    if (words.empty()) return false;
    ShowHintMessage(ReplaceAll(Localize(words.size() == 1 ? "TXT_CHAT_CANNOT_USED_S" : "TXT_CHAT_CANNOT_USED_P",
                                        game::LocalesCategory::Teams),
                               "{0}", BadWordsText(words)),
                    1.5F, pointAt);
    return true;
}

void CSClanManager::Reset() { CacheTeam(0, 0); }

persistence::SaveRecord CSClanManager::GetSaveDTO() { return ClanSystemSaveDTO{{}, _cachedClanId, _cachedTeamSize}; }

void CSClanManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<ClanSystemSaveDTO>();
    CacheTeam(record ? record->ClanId : 0, record ? record->TeamSize : 0);
}

void CSClanManager::CacheTeam(int clanId, int teamSize) {
    _cachedClanId = clanId;
    _cachedTeamSize = teamSize;
}

void CSClanManager::SetPlayer(PlayerPtr player) {
    Clear();
    _askedClosedClans.clear();
    _player = std::move(player);
    CacheTeam(_player->ClanId, _player->ClanSize);
    _playerPool.AddPlayer(_player);
    _isPlayerInit = true;
}

void CSClanManager::LeaveClan() {
    if (!_player) return;
    _player->LeaveClan();
    _player->ClanSize = 0;
    CacheTeam(0, 0);
    _chatModel->Clear();
    SetWaitingJoinRequests(0);
}

bool CSClanManager::TakeTeamLost() { return std::exchange(_teamLost, false); }

void CSClanManager::Clear() {
    _requestManager.Clear();
    _chatModel->Clear();
}

bool CSClanManager::ClanSystemStart() const {
    return _playerManager->Level() >= _localData->Config().clanSystemStartLevel - 1;
}

bool CSClanManager::HasConnection() const { return _network->IsInternetAvailable(); }

void CSClanManager::CheckConnection(const std::function<void()>& success, const std::function<void()>& fail) const {
    const auto& action = HasConnection() ? success : fail;
    if (action) action();
}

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

void CSClanManager::SetPlayerName(CSPlayerModel& player, std::string_view name) {
    if (name.empty()) return;
    std::string text(name);
    if (_player && player.PlayerId == _player->PlayerId && _social->IsConnected()) {
        if (const auto* user = _social->GetUserData()) {
            player.FbId = user->ID;
            // The servers keep names in Base64, the social network's one too.
            if (_player->IsNameEmpty() && !user->userName.empty()) text = CryptoHelper::ToBase64(user->userName);
        }
    }
    player.SetName(text);
}

// ---------------------------------------------------------------------------------------------------------------
// Flows

void CSClanManager::CheckRegistration(const std::function<void()>& done, const FailAction& fail) {
    auto player = std::make_shared<CSPlayerModel>(UserId(), DeviceId());
    _playerPool.AddPlayer(player);
    RequestRegisterOrCheckPlayer(
        [this, player, done, fail](const ModelPtr&) {
            RequestGetPlayerInfo(
                [this, player, done](const ModelPtr&) {
                    SetPlayer(player);
                    if (IsEnableClanSystem()) {
                        // The name is asked after the map's lesson on teams, if that is what runs.
                        if (!_showMoreLives) CheckTutorialComplete([] { CSCommandCheckPlayerName({}).Execute(); });
                        _showMoreLives = false;
                    }
                    if (done) done();
                },
                fail, player);
        },
        fail, player, DEFAULT_PLAYER_NAME);
}

void CSClanManager::ApplyCreatedClan(const ClanPtr& clan, const CSClanModel& created) {
    if (!_player) return;
    _askedClosedClans.clear();
    // A team of one's own ends the wait for a closed team's answer.
    SetMessageJoinToClosedClanWasShown(true);
    PayForClanCreation();
    clan->ClanId = created.ClanId;
    clan->Size = std::max(created.Size, 1);
    _player->ClanId = clan->ClanId;
    _player->ClanName = clan->Name;
    _player->ClanSize = clan->Size;
    _player->IsOwner = true;
    CacheTeam(clan->ClanId, clan->Size);
    _chatModel->Clear();
    _cachedNewClan.reset();
    _clanAnalytics.CreateOrEditTeam(*clan, _livesAndCoins.ShopCreateClanPrice());
    // The player's own team has changed; the first join's reward is for joining another's.
    JoinTeam.Invoke();
}

void CSClanManager::CreateClan(const ClanPtr& clan, const std::function<void()>& done, const FailAction& fail) {
    if (!_player || !CanPayForCreateClan()) {
        if (fail) fail({CSResponseError::EType::none, "Not enough coins"});
        return;
    }
    RequestCreateClan(
        [this, clan, done, fail](const ModelPtr& model) {
            const auto created = std::dynamic_pointer_cast<CSClanModel>(model);
            if (!created) {
                if (fail) fail({CSResponseError::EType::response_parse_exception, "No team in the answer"});
                return;
            }
            ApplyCreatedClan(clan, *created);
            if (done) done();
        },
        fail, clan);
}

void CSClanManager::ApplyJoin(const CSClanModel& clan) {
    _requestManager.Clear();
    _chatModel->Clear();
    SetWaitingJoinRequests(0);
    _askedClosedClans.clear();
    // Every join in sight of the player says so; the team's chat then has nothing to announce.
    SetMessageJoinToClosedClanWasShown(true);
    if (!_player) return;
    _player->ChatToken.clear();
    _player->ClanId = clan.ClanId;
    _player->ClanName = clan.Name;
    _player->ClanSize = clan.Size + 1;
    _player->IsOwner = false;
    _clanAnalytics.JoinTeam(clan);
}

void CSClanManager::JoinClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail) {
    RequestJoinToClan(
        [this, clan, done](const ModelPtr&) {
            ApplyJoin(*clan);
            if (done) done();
        },
        std::move(fail), clan);
}

void CSClanManager::JumpToClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail) {
    if (!_player || _player->IsPlayerFree()) return;
    CSClanModel old;
    old.ClanId = _player->ClanId;
    old.Name = _player->ClanName;
    old.Size = _player->ClanSize;
    RequestJumpFromClanToClan(
        [this, clan, old, done](const ModelPtr&) {
            _clanAnalytics.LeaveTeam(old, false);
            ApplyJoin(*clan);
            if (done) done();
        },
        std::move(fail), clan->ClanId);
}

void CSClanManager::CheckClanLanguage(const ClanPtr& clan) {
    if (!clan || !_player || clan->Language == CurrentLanguage()) return;
    const auto& players = clan->PlayerList;
    if (!players) return;
    const auto owner = std::ranges::find_if(*players, [](const PlayerPtr& p) { return p->IsOwner; });
    if (owner == players->end() || (*owner)->PlayerId != _player->PlayerId) return;
    clan->Language = CurrentLanguage();
    CSCommandEditClan(clan, false, false).Execute();
}

void CSClanManager::AskToJoinClosedClan(const ClanPtr& clan, const std::function<void()>& done, FailAction fail) {
    RequestJoinToClosedClan(
        [this, clan, done](const ModelPtr&) {
            _clanAnalytics.RequestToJoin(*clan);
            if (done) done();
        },
        std::move(fail), clan);
}

bool CSClanManager::AwaitsJoinAnswer() const {
    return !_askedClosedClans.empty() && _player && _player->IsRegistered() && _player->IsPlayerFree();
}

void CSClanManager::CheckJoinAnswer(const std::function<void(const ClanPtr&)>& admitted,
                                    const std::function<void(const ClanPtr&)>& refused) {
    if (!AwaitsJoinAnswer()) return;
    RequestGetPlayerInfo(
        [this, admitted, refused](const ModelPtr& model) {
            const auto info = std::dynamic_pointer_cast<CSPlayerModel>(model);
            if (!info || !AwaitsJoinAnswer()) return;
            if (!info->IsPlayerInClan()) {
                CheckJoinRefusal(refused);
                return;
            }
            const auto asked = _askedClosedClans.find(info->ClanId);
            auto clan = std::make_shared<CSClanModel>();
            if (asked != _askedClosedClans.end()) *clan = *asked->second;
            clan->ClanId = info->ClanId;
            clan->Type = OpenType::Closed;
            // The join counts the player on top of the members that the team had.
            clan->Size = std::max(info->ClanSize - 1, 0);
            _askedClosedClans.clear();
            ApplyJoin(*clan);
            CacheTeam(_player->ClanId, _player->ClanSize);
            if (admitted) admitted(clan);
        },
        {}, _player->HeaderCopy());
}

void CSClanManager::CheckJoinRefusal(const std::function<void(const ClanPtr&)>& refused) {
    // The player's record does not tell a request that waits from one refused; asking again does, and changes
    // nothing on the server in either case.
    const ClanPtr asked = _askedClosedClans.begin()->second;
    Record record = OwnHeader();
    record.Set("cid", asked->ClanId);
    Send(RequestKind::JoinToClosedClan, std::move(record), {}, [this, asked, refused](const CSResponseError& error) {
        if (error.Type != CSResponseError::EType::player_request_membership_was_rejected) return;
        _askedClosedClans.erase(asked->ClanId);
        if (refused) refused(asked);
    });
}

void CSClanManager::AnswerJoinRequest(const CSAskJoinToClosedClanModel& request, bool accept,
                                      const std::function<void()>& done, FailAction fail) {
    if (!_player) return;
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = _player->ClanId;
    clan->Type = OpenType::Closed;
    clan->Size = _player->ClanSize;
    const int64_t asking = request.PlayerId;
    RequestApproveJoinToClosedClan(
        [this, clan, asking, accept, done](const ModelPtr&) {
            _chatModel->RemoveAskJoinToClosedClanItem(asking);
            SetWaitingJoinRequests(static_cast<int>(_chatModel->JoinPrivateClanList.size()));
            // The newcomer counts at once, for the team tournament too.
            if (accept && _player && _player->ClanId == clan->ClanId) SetTeamSize(_player->ClanSize + 1);
            _clanAnalytics.PrivatJoin(*clan, accept);
            if (done) done();
        },
        std::move(fail), _player, clan, asking, accept);
}

void CSClanManager::LeaveOwnTeam(const std::function<void()>& done, FailAction fail) {
    if (!_player || _player->ClanId == 0) return;
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = _player->ClanId;
    clan->Name = _player->ClanName;
    clan->Size = _player->ClanSize;
    RequestLeaveClan(
        [this, clan, done](const ModelPtr&) {
            LeaveClan();
            _clanAnalytics.LeaveTeam(*clan, false);
            if (done) done();
        },
        std::move(fail), clan);
}

void CSClanManager::RemoveMember(int64_t playerId, const std::function<void()>& done, FailAction fail) {
    if (!_player) return;
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = _player->ClanId;
    clan->Size = _player->ClanSize;
    RequestKickPlayer(
        [this, clan, done](const ModelPtr&) {
            if (_player && _player->ClanId == clan->ClanId) SetTeamSize(_player->ClanSize - 1);
            // A member removed is the leader's team changing, not the leader's own: no leave event.
            _clanAnalytics.LeaveTeam(*clan, true);
            if (done) done();
        },
        std::move(fail), _player->ClanId, playerId);
}

CSClanModel CSClanManager::OwnClan() const {
    CSClanModel clan;
    if (_player) {
        clan.ClanId = _player->ClanId;
        clan.Name = _player->ClanName;
        clan.Size = _player->ClanSize;
    }
    return clan;
}

bool CSClanManager::AskLives(const std::function<void()>& done, FailAction fail) {
    // Without a registered player there is no team to ask.
    if (!_player || _player->IsPlayerFree()) return false;
    RequestAskLife(
        [this, done](const ModelPtr&) {
            _clanAnalytics.EnergyAsk(OwnClan());
            RequestAskLifeTimeOut(
                [this](const ModelPtr& model) {
                    if (const auto wait = std::dynamic_pointer_cast<CSAskLifeTimeModel>(model)) {
                        _chatModel->SetNextAskLife(wait->TimeMilSec);
                        CSCommandSendLifeAskAvailableEvent(wait->TimeMilSec).Execute();
                    }
                },
                {});
            if (done) done();
        },
        std::move(fail), _player, _player->ClanId);
    return true;
}

void CSClanManager::DonateLife(const CSAskLifeModel& ask, const std::function<void()>& done, FailAction fail) {
    if (!_player) return;
    const int64_t donor = _player->PlayerId;
    const int64_t id = ask.Id;
    RequestSendLife(
        [this, donor, id, done](const ModelPtr&) {
            // The coins are the donor's, paid and saved with the answer (`PostGrant`), whatever became of the row.
            for (CSAskLifeModel& open : _chatModel->AskLifeList) {
                if (open.Id == id && open.CanDonate(donor)) open.HelperList.push_back(donor);
            }
            _chatModel->IsDirty = true;
            if (done) done();
        },
        std::move(fail), _player, ask);
}

bool CSClanManager::CollectLife(const CSDonateLifeModel& life, const std::function<void()>& done,
                                const FailAction& fail) {
    if (!_player) return false;
    if (_livesAndCoins.LivesFullWith(_collectsInFlight)) {
        ShowHintMessage(Localize("TXT_MAX_LIVES", game::LocalesCategory::Teams));
        return false;
    }
    ++_collectsInFlight;
    RequestUseLife(
        [this, done](const ModelPtr&) {
            // The life is the player's, added and saved with the answer (`PostGrant`), even if the page has gone.
            --_collectsInFlight;
            if (done) done();
        },
        [this, fail](const CSResponseError& error) {
            --_collectsInFlight;
            if (fail) fail(error);
        },
        _player, life);
    return true;
}

void CSClanManager::PollChat(const std::function<void()>& done, const FailAction& fail) {
    if (!_player || _player->IsPlayerFree()) return;
    auto textHistory = [this, done, fail] {
        RequestGetTextChatHistory(
            [this, done, fail](const ModelPtr& model) {
                const auto history = std::dynamic_pointer_cast<CSTextChatHistoryModel>(model);
                if (!history) {
                    // No lines means a token that the chat server no longer knows.
                    if (_player) _player->ChatToken.clear();
                    if (fail) fail({CSResponseError::EType::response_parse_exception, "No chat history"});
                    return;
                }
                _chatModel->Merge(history->MessageList);
                _chatModel->UpdateTextChatTimeMarker(history->ServerTime);
                _requestManager.SetCPULoad(history->CPUload);
                if (done) done();
            },
            [this, fail](const CSResponseError& error) {
                if (_player) _player->ChatToken.clear();
                if (fail) fail(error);
            },
            _chatModel);
    };
    RequestChatHistory(
        [this, textHistory, fail](const ModelPtr& model) {
            if (const auto history = std::dynamic_pointer_cast<CSChatModel>(model)) {
                _chatModel->Merge(history->AskLifeList);
                _chatModel->Merge(history->JoinPrivateClanList);
                _chatModel->UpdateAskLifeTimeMarker(history->AskLifeServerTime);
                SetWaitingJoinRequests(static_cast<int>(_chatModel->JoinPrivateClanList.size()));
            }
            if (_player && !_player->HasChatToken(IsFacebookConnect())) {
                GetChatToken(textHistory, [fail](const std::string& message) {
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
    const std::string text = DropHiddenControls(typed);
    if (!_player || text.empty() || CheckBadWords(text, pointAt)) return false;
    _chatModel->AddFakeMessage(_player->PlayerId, GetCurrentServerTime(), text);
    auto send = [this, text, done, fail] {
        RequestSendChatMessage(
            [done](const ModelPtr&) {
                if (done) done();
            },
            [this, fail](const CSResponseError& error) {
                if (_player) _player->ChatToken.clear();
                if (fail) fail(error);
            },
            text);
    };
    if (!_player->HasChatToken(IsFacebookConnect())) {
        GetChatToken(send, [fail](const std::string& message) {
            if (fail) fail({CSResponseError::EType::response_parse_exception, message});
        });
    } else {
        send();
    }
    return true;
}

void CSClanManager::SendLifeAskAvailableEvent() {
    // The report serves no page: its calls outlast the window's clears, and it clears nothing of the window's.
    auto spared = [this](const std::function<void()>& send) {
        _spareFromClear = true;
        send();
        _spareFromClear = false;
    };
    auto report = [this, spared] {
        spared([this] {
            RequestAskLifeTimeOut(
                [](const ModelPtr& model) {
                    if (const auto wait = std::dynamic_pointer_cast<CSAskLifeTimeModel>(model)) {
                        CSCommandSendLifeAskAvailableEvent(wait->TimeMilSec).Execute();
                    }
                },
                {});
        });
    };
    if (_isPlayerInit && _player) {
        if (!_player->IsPlayerFree()) report();
        return;
    }
    auto player = std::make_shared<CSPlayerModel>(UserId(), DeviceId());
    // Any failure ends the report without a word; offline nothing is sent.
    auto playerInfo = [this, player, report, spared](const ModelPtr&) {
        spared([this, player, report] {
            RequestGetPlayerInfo(
                [this, player, report](const ModelPtr&) {
                    if (player->IsPlayerFree()) return;
                    // Taken without a clear; a registration of the window, when it ends, sets its own player.
                    if (!_isPlayerInit || !_player) {
                        _player = player;
                        CacheTeam(_player->ClanId, _player->ClanSize);
                        _playerPool.AddPlayer(_player);
                        _isPlayerInit = true;
                    }
                    report();
                },
                {}, player);
        });
    };
    spared([this, player, playerInfo] { RequestRegisterOrCheckPlayer(playerInfo, {}, player, DEFAULT_PLAYER_NAME); });
}

void CSClanManager::GetFacebookFriends(const std::function<void(const std::shared_ptr<CSPlayerListModel>&)>& success) {
    if (!_social->IsConnected() || !_player) return;
    if (_cachedFriends) {
        if (success) success(_cachedFriends);
        return;
    }
    std::vector<int64_t> ids;
    for (const services::UserServiceData& friendData : _social->FriendsData()) ids.push_back(friendData.ID);
    if (const auto* user = _social->GetUserData(); user && std::ranges::find(ids, user->ID) == ids.end()) {
        ids.push_back(user->ID);
    }
    RequestFacebookFriendsList(
        [this, success](const ModelPtr& model) {
            const auto list = std::dynamic_pointer_cast<CSPlayerListModel>(model);
            if (!list) return;
            _cachedFriends = list;
            if (success) success(list);
        },
        {}, _player, ids);
}

void CSClanManager::OnJoinTeam() {
    JoinTeam.Invoke();
    TryGiveFirstTeamJoinReward();
}

}  // namespace hv::clans
