/*
 * Drives a league leaderboard window: gets the league from a cache or a server task, turns it into
 * row entities, hands them to the list view and answers the view's clicks. ShowStart subscribes
 * and ShowEnd picks the source; both the cached and the loaded path go through GetEntity and then
 * SetTargetData. The cached entity is shared state: avatar callbacks, the player's place and the
 * analytics depend on the cache being filled first. Each timer tick moves the view's animations
 * and closes the window once the event has expired. Hiding undoes the subscriptions, the avatar
 * one last.
 */
#include "events/goldenticket/TopScoresLeaderBoardWindow.hpp"

#include <algorithm>

#include "contracts/events/ITopScoresManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/events/TopScoresHelper.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/requests/TopScoresRequestTasks.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "events/leaderboard/ServerTexts.hpp"
#include "events/topteam/TopTeamLeaderboardWindow.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Strings.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/PhotoSprite.hpp"

namespace hv::events {

using persistence::TopScoresLeague;
using persistence::TopScoresLeaguePlayer;

namespace {

// The sprite's name comes from the member's id, so id 42 gives "avatar-42" whether the photo came
// with the avatar event, from the player's own profile or from the friends list.
Sprite SpriteOfPhoto(const std::string& photo, const std::string& id) {
    return shell::PhotoSprite(photo, "avatar-" + id);
}

}  // namespace

// Null when the window has no data or data of another type, so callers test the result before
// using it.
std::shared_ptr<AbstractTopScoresLeaderBoardWindowData> TopScoresLeaderBoardMediatorBase::LeaderBoardData() const {
    return std::dynamic_pointer_cast<AbstractTopScoresLeaderBoardWindowData>(_data);
}

int64_t TopScoresLeaderBoardMediatorBase::EventId() const {
    const auto data = LeaderBoardData();
    return data ? data->EventId : 0;
}

// Read from the cached entity, so there is no value until a league has been turned into rows, and
// afterwards it is the place the list shows.
std::optional<int> TopScoresLeaderBoardMediatorBase::PlayerPosition() {
    const auto& entity = Cache().CachedEntity;
    return entity ? std::optional(entity->PlayerPosition) : std::nullopt;
}

// An empty name gives a null sprite, which is how a row goes without a badge or an icon.
shell::AsyncSpritePtr TopScoresLeaderBoardMediatorBase::SpriteOf(const std::string& name) const {
    return name.empty() || !_spriteManager ? nullptr : _spriteManager->GetSprite(name);
}

// ---- Showing ----

void TopScoresLeaderBoardMediatorBase::ShowStart() {
    GameWindowMediatorBase::ShowStart();
    // Both flags must be cleared here: with _isDisposing left set, ShowEnd would return before
    // loading anything and CloseByIconClick would do nothing, and with _isLoadFailed left set, the
    // back key would not wait for the new load.
    _isDisposing = false;
    _isLoadFailed = false;
    if (_socialService)
        _socialService->AvatarLoadComplete.Add(this, &TopScoresLeaderBoardMediatorBase::OnAvatarLoadedCallback);
    if (const auto data = LeaderBoardData()) data->SetWindow(WindowId());
    // Ticks start before the window is fully shown, so an expired event can close it between
    // ShowStart and ShowEnd.
    _timer->TICK.Add(this, &TopScoresLeaderBoardMediatorBase::OnTimerTickCallback);
    if (auto* view = ListView()) {
        view->OnRulesClickedEvent.Add(this, &TopScoresLeaderBoardMediatorBase::OnRulesClickedCallback);
        view->OnPlayerClickedEvent.Add(this, &TopScoresLeaderBoardMediatorBase::OnPlayerClickedCallback);
        view->OnRetryClickedEvent.Add(this, &TopScoresLeaderBoardMediatorBase::OnRetryClickedCallback);
        view->SetFailureShown(false);
    }
}

void TopScoresLeaderBoardMediatorBase::ShowEnd() {
    GameWindowMediatorBase::ShowEnd();
    // A tick may already have closed the window on expiry; loading a league for it now would be
    // pointless.
    if (_isDisposing) return;
    TopScoresLeagueCache& cache = Cache();
    AbstractTopScoresLeaderBoardWindowView* view = ListView();
    if (!view) return;
    // The cached league is used only if the cache accepts both this event's id and the current
    // time. Otherwise control falls through to a request.
    if (cache.CachedLeagueDTO && cache.Serves(EventId(), TimeHelper::UtcTimestamp())) {
        view->SetTimeAlertEnabled(false);
        // A fresh list from the cached league, so that the move plays from the place of the last showing.
        if (const LeaderBoardEntityPtr entity = cache.CachedLeagueDTO ? GetEntity(*cache.CachedLeagueDTO) : nullptr) {
            // The rows shown are the ones that a collect and a close read the player's place from.
            cache.CachedEntity = entity;
            SetTargetData(entity, SetDataMode::Set);
            ReloadSocialData();
            ReportWindowOpenAnalytics();
            return;
        }
    }
    // The mark shown here stays until the reply turns it off in OnReloadDataCompleteCallback or
    // ShowFailure does.
    view->SetTimeAlertEnabled(true);
    ReloadData();
}

void TopScoresLeaderBoardMediatorBase::ReloadData() {
    auto task = std::make_shared<persistence::TopScoresGetLeagueServerTask>(*_injector, EventId());
    // The member doubles as the sign that a request is running: OnRetryClickedCallback checks it,
    // CloseByIconClick aborts through it and DropTask unsubscribes through it. It is set, and both
    // handlers are added, before the task is executed, so that even an immediate result finds
    // everything in place.
    _getLeagueTask = task;
    task->Complete.Add(this, &TopScoresLeaderBoardMediatorBase::OnReloadDataCompleteCallback);
    task->Aborted.Add(this, &TopScoresLeaderBoardMediatorBase::OnReloadDataAbortedCallback);
    _taskScheduler->ExecuteImmediately(task);
}

// Called first by both task callbacks. Clearing the member is what lets a later click on retry
// start a new request.
void TopScoresLeaderBoardMediatorBase::DropTask() {
    if (!_getLeagueTask) return;
    _getLeagueTask->Complete.RemoveAll(this);
    _getLeagueTask->Aborted.RemoveAll(this);
    _getLeagueTask = nullptr;
}

void TopScoresLeaderBoardMediatorBase::OnReloadDataCompleteCallback(Task& task) {
    const auto& league = static_cast<persistence::TopScoresGetLeagueServerTask&>(task).League;
    DropTask();
    // A failed request, an incomplete league, or one without exactly one row of the player, shows the failure.
    if (!league || !league->IsValid()) return ShowFailure();
    const LeaderBoardEntityPtr entity = GetEntity(*league);
    if (!entity) return ShowFailure();
    TopScoresLeagueCache& cache = Cache();
    // The cache is written only after the league has passed validation and produced an entity, so
    // a failed load leaves the earlier contents untouched. The league, entity, event id and expiry
    // belong together and change together. They must be set before the calls below, because the
    // analytics and the avatar loading read them back from the cache.
    cache.CachedLeagueDTO = league;
    cache.CachedEntity = entity;
    cache.CacheEventId = EventId();
    cache.CacheExpireTimeStamp = DateOptions::ConvertToIntTimestamp(TimeHelper::UtcNow()) +
                                 persistence::ServerConstants::TOP_SCORES_CACHE_DURATION;
    if (auto* view = ListView()) view->SetTimeAlertEnabled(false);
    SetTargetData(cache.CachedEntity, SetDataMode::Set);
    ReportWindowOpenAnalytics();
    ReloadSocialData();
}

void TopScoresLeaderBoardMediatorBase::OnReloadDataAbortedCallback(Task&) {
    DropTask();
    ShowFailure();
}

void TopScoresLeaderBoardMediatorBase::ShowFailure() {
    // Set before the view is looked up, so that the back key works after a failure even when there
    // is no view.
    _isLoadFailed = true;
    auto* view = ListView();
    if (!view) return;
    // It stays until the player tries again or closes: a message that fades would leave an empty list.
    view->SetTimeAlertEnabled(false);
    view->Clear();
    view->SetFailure(_localization->Localize("TITLE_NOINTERNET_CONNECTION", game::LocalesCategory::UI),
                     _localization->Localize("TXT_NOINTERNET_CONNECTION", game::LocalesCategory::UI),
                     _localization->Localize("BTN_RETRY", game::LocalesCategory::UI));
    view->SetFailureShown(true);
}

void TopScoresLeaderBoardMediatorBase::OnRetryClickedCallback() {
    // A click while a request is still running is ignored, so two requests never run from this
    // button at once.
    if (_getLeagueTask) return;
    // From here the back key waits for the league again, unless one was already shown.
    _isLoadFailed = false;
    if (auto* view = ListView()) {
        view->SetFailureShown(false);
        view->SetTimeAlertEnabled(true);
    }
    ReloadData();
}

// Returns null when the league has no player list or does not hold exactly one row of the current
// user: with none or two of them there is no single place to show. Callers must check the result
// before passing it to SetTargetData.
LeaderBoardEntityPtr TopScoresLeaderBoardMediatorBase::GetEntity(const TopScoresLeague& league) {
    if (!league.Players) return nullptr;
    const auto& players = *league.Players;
    if (std::ranges::count_if(players, &TopScoresLeaguePlayer::IsCurrentUser) != 1) return nullptr;
    auto entity = std::make_shared<TopScoresLeaderBoardEntity>();
    // The count above guarantees that the search finds a row, so its result can be dereferenced
    // without a check.
    entity->PlayerPosition = std::ranges::find_if(players, &TopScoresLeaguePlayer::IsCurrentUser)->Position;
    entity->PreviousPlayerPosition = GetPlayerPreviousPosition(league);
    const int maxRewarded = _topScoresManager->MaxRewardedPosition();
    for (const TopScoresLeaguePlayer& player : players) {
        auto row = std::make_shared<TopScoresLeaderBoardPlayerEntity>();
        row->SocialId = player.PlayerId;
        row->IsSelected = player.IsCurrentUser;
        row->Position = player.Position;
        row->TicketsCount = player.TicketsCount;
        row->PositionBadgeAsyncSprite = SpriteOf(TopScoresHelper::PositionToBadge(player.Position));
        row->Name = player.IsCurrentUser ? OwnName() : MemberName(player);
        // Remembers that Name was made from the place, so that RenameRows can build it again in
        // another language. The player's own row never gets this mark, since OwnName handles it.
        row->IsNameless = !player.IsCurrentUser && DisplayName(player.PlayerNameBase64).empty();
        row->LeagueAsyncSprite = SpriteOf(TopScoresHelper::LeagueIdToIcon(league.LeagueTypeId.value_or(0)));
        // The limit is inclusive: with a maximum of 10, place 10 gets a chest sprite and place 11
        // keeps a null one.
        if (player.Position <= maxRewarded)
            row->RewardAsyncSprite = SpriteOf(TopScoresHelper::PositionToRewardIcon(player.Position));
        row->ChestIndex = TopScoresHelper::PositionToRewardIndex(player.Position);
        entity->Players.push_back(std::move(row));
    }
    return entity;
}

// A player who has not chosen a name is shown by a localized word, which is why RenameRows has to
// ask again. A chosen name goes through PlainText because a row's name must not carry markup.
std::string TopScoresLeaderBoardMediatorBase::OwnName() const {
    if (_playerManager->IsNameDefault()) return _localization->Localize("TXT_YOU", game::LocalesCategory::Teams);
    return PlainText(_playerManager->Name());
}

std::string TopScoresLeaderBoardMediatorBase::MemberName(const TopScoresLeaguePlayer& player) const {
    std::string name = DisplayName(player.PlayerNameBase64);
    return name.empty() ? PlaceName(player.Position) : name;
}

// Puts the place into the localized pattern: if the text were "Player {0}", place 7 would give
// "Player 7".
std::string TopScoresLeaderBoardMediatorBase::PlaceName(int position) const {
    return ReplaceAll(_localization->Localize("TXT_PLAYER_N", game::LocalesCategory::GameEvents), "{0}",
                      std::to_string(position));
}

// Rebuilds only the names that depend on the language and redraws those rows; names that members
// brought with them are skipped. It writes to the entities that the rows hold, so whoever shares
// those entities sees the new names too.
void TopScoresLeaderBoardMediatorBase::RenameRows() {
    AbstractTopScoresLeaderBoardWindowView* view = ListView();
    if (!view) return;
    // A name from the social network is the player's own in every language.
    const bool isOwnNameGiven = _socialService && _socialService->IsConnected() && _socialService->GetUserData();
    for (const Handle<TopScoresLeaderBoardPlayerView>& row : view->Rows()) {
        if (!row || !row->Data()) continue;
        TopScoresLeaderBoardPlayerEntity& entity = *row->Data();
        if (entity.IsSelected && !isOwnNameGiven) {
            entity.Name = OwnName();
        } else if (entity.IsNameless) {
            entity.Name = PlaceName(entity.Position);
        } else {
            continue;
        }
        row->SetData(row->Data());
    }
}

int TopScoresLeaderBoardMediatorBase::GetPlayerPreviousPosition(const TopScoresLeague&) {
    return _topScoresManager->PreviousPlayerPosition();
}

// Writes both places, the current and the previous one, before raising a single change, so
// listeners do not see one without the other.
void TopScoresLeaderBoardMediatorBase::SetPlayerPreviousPosition(const TopScoresLeaderBoardEntity& data) {
    _topScoresManager->SetPlayerPosition(data.PlayerPosition);
    _topScoresManager->SetPreviousPlayerPosition(data.PreviousPlayerPosition);
    _topScoresManager->RaiseOnChange();
}

// The data must not be null. For an entity at place 4 that stood at 9, the manager first receives
// 4 and 9, the view gets the entity and can move the row from 9 to 4, and then the manager's
// previous place becomes 4. Moving that last step before the view's SetData would let listeners
// see the old place lost before the list has used it.
void TopScoresLeaderBoardMediatorBase::SetTargetData(const LeaderBoardEntityPtr& data, SetDataMode mode) {
    SetPlayerPreviousPosition(*data);
    if (auto* view = ListView()) view->SetData(data, mode);
    // The next showing starts from here.
    _topScoresManager->SetPreviousPlayerPosition(_topScoresManager->PlayerPosition());
    _topScoresManager->RaiseOnChange();
    // From now on the back key may close the window.
    _isFullyLoaded = true;
}

// ---- The social network ----

void TopScoresLeaderBoardMediatorBase::ReloadSocialData() {
    const auto& entity = Cache().CachedEntity;
    if (!_socialService || !_socialService->IsConnected() || !entity) return;
    for (const PlayerEntityPtr& row : entity->Players) {
        if (row->SocialId != "-1") _socialService->LoadAvatar(row->SocialId);
    }
}

void TopScoresLeaderBoardMediatorBase::OnAvatarLoadedCallback(const std::string& photo, const std::string& id) {
    const auto& entity = Cache().CachedEntity;
    if (!entity) return;
    const auto found = std::ranges::find(entity->Players, id, &TopScoresLeaderBoardPlayerEntity::SocialId);
    // An avatar for somebody who is not in this league is ignored.
    if (found == entity->Players.end()) return;
    TopScoresLeaderBoardPlayerEntity& row = **found;
    // The photo from the event is the fallback; the player's own profile or a matching friend
    // below replaces it and also supplies the name.
    row.IconSprite = SpriteOfPhoto(photo, id);
    const services::UserServiceData* user = _socialService->GetUserData();
    if (user && row.IsSelected) {
        row.Name = PlainText(user->userName);
        row.IconSprite = SpriteOfPhoto(user->photo, id);
    } else {
        for (const services::UserServiceData& friendData : _socialService->FriendsData()) {
            // Friends carry numeric ids while rows keep text, so the number is converted for the
            // comparison: 42 matches "42".
            if (std::to_string(friendData.ID) != id) continue;
            row.Name = PlainText(friendData.userName);
            row.IconSprite = SpriteOfPhoto(friendData.photo, id);
            break;
        }
    }
    // Avatars arrive one by one, and a partial update refreshes rows without building the list
    // anew for each of them.
    SetTargetData(entity, SetDataMode::PartialUpdate);
}

// Reads the league from the cache, so it runs after the cache is filled. A missing group or league
// type is reported as 0.
void TopScoresLeaderBoardMediatorBase::ReportWindowOpenAnalytics() {
    const auto& league = Cache().CachedLeagueDTO;
    services::LeaderboardWindowInfo info;
    info.eventId = static_cast<int32_t>(EventId());
    if (league && league->Players) {
        const auto own = std::ranges::find_if(*league->Players, &TopScoresLeaguePlayer::IsCurrentUser);
        if (own != league->Players->end()) info.leaderboardPlace = own->Position;
    }
    info.groupId = league ? static_cast<int32_t>(league->GroupId.value_or(0)) : 0;
    info.leagueId = league ? league->LeagueTypeId.value_or(0) : 0;
    info.timeHours = ManagerHelper::ExpireTimeInHours(*_topScoresManager);
    info.tickets = AnalyticsTicketsCount();
    _analyticManager->TopScoreWindowOpen(AnalyticsWindowTitle(), info);
}

// ---- The player ----

void TopScoresLeaderBoardMediatorBase::OnPlayerClickedCallback(const PlayerEntityPtr& row) {
    if (!row || !_hintManager) return;
    tutorials::HintData hint;
    if (row->IsSelected) {
        hint.type = tutorials::HintType::Message;
        hint.position = tutorials::PopupPosition::Center;
        hint.messageKey = "This is you";
        hint.localeCategory = game::LocalesCategory::UI;
    } else if (const auto prize = PrizeOf(row->Position)) {
        // Another row's gift tells what its place wins, as the team tournament's do.
        hint.type = tutorials::HintType::Bubble;
        hint.messageKey = TopTeamRewardHintText(
            _localization->Localize("TXT_TEAM_TOURNAMENT_REWARDS", game::LocalesCategory::UI), prize);
        hint.localeCategory = game::LocalesCategory::GameEvents;
    } else {
        // A place without a prize shows no hint at all.
        return;
    }
    _hintManager->Notify(std::move(hint));
}

// No value means no prize to tell: the place is outside 1 to the maximum, or the config is missing
// or has no rewards. With a maximum of 10 and table rows for places 1 to 3, place 2 gets its own
// row, place 7 gets the row of place 3, and place 11 gets nothing.
std::optional<std::vector<economy::RewardPair>> TopScoresLeaderBoardMediatorBase::PrizeOf(int place) const {
    if (place < 1 || place > _topScoresManager->MaxRewardedPosition() || !_localData) return std::nullopt;
    const auto config =
        _localData->GetConfigOverridenByCDN<TopScoresConfig>(persistence::LocalPathConstants::TOP_SCORES);
    if (!config || config->rewards.empty()) return std::nullopt;
    // The places after the last that the table names win what it gives last, as the results pay them.
    const auto found = std::ranges::find_if(config->rewards, [&](const auto& row) { return row.position == place; });
    const TopScoresConfig::Reward& row = found == config->rewards.end() ? config->rewards.back() : *found;
    std::vector<economy::RewardPair> prize;
    prize.reserve(row.rewards.size());
    for (const auto& pair : row.rewards) prize.push_back({pair.id, pair.count});
    return prize;
}

void TopScoresLeaderBoardMediatorBase::OnRulesClickedCallback() {
    // The local pointer keeps the data alive through Close, since it is still needed to report
    // completion afterwards. Unlike the close icon, this way out completes the sequence instead of
    // aborting it.
    const auto data = LeaderBoardData();
    Close(false);
    if (data) data->RaiseOnSequenceCompleted();
}

void TopScoresLeaderBoardMediatorBase::OnTimerTickCallback() {
    // The view moves first, because the expiry check that follows may close the window.
    if (auto* view = ListView()) view->OnTick();
    HandleEventExpiredCallback();
}

void TopScoresLeaderBoardMediatorBase::HandleEventExpiredCallback() {
    // The comparison is strict: an event that expires at 500 is still open at 500 and closes at
    // 501. The flag keeps later ticks from closing again.
    if (!_isDisposing && _topScoresManager->EventExpireTS() < TimeHelper::UtcTimestamp()) CloseByIconClick();
}

void TopScoresLeaderBoardMediatorBase::CloseByIconClick() {
    if (_isDisposing) return;
    // Set before anything is aborted or raised, so that a handler that comes back here returns at
    // once and the abort is reported a single time. The icon, the back key and expiry all leave
    // through this method.
    _isDisposing = true;
    if (_getLeagueTask) _getLeagueTask->Abort();
    if (const auto data = LeaderBoardData()) data->RaiseOnSequenceAborted();
    GameWindowMediatorBase::CloseByIconClick();
}

void TopScoresLeaderBoardMediatorBase::Back(bool byEscapeClick) {
    // While the league loads the back key waits for it; once it has failed there is nothing to wait for, and a
    // window that the key could not leave would hold the map's pop-ups for ever.
    if (!_isFullyLoaded && !_isLoadFailed) return;
    // The back key closes as the icon does, and so turns the step down.
    CloseByIconClick();
}

// ---- Hiding ----

void TopScoresLeaderBoardMediatorBase::UnsubscribeView() {
    _timer->TICK.Remove(this, &TopScoresLeaderBoardMediatorBase::OnTimerTickCallback);
    if (auto* view = ListView()) {
        view->OnRulesClickedEvent.Remove(this, &TopScoresLeaderBoardMediatorBase::OnRulesClickedCallback);
        view->OnPlayerClickedEvent.Remove(this, &TopScoresLeaderBoardMediatorBase::OnPlayerClickedCallback);
        view->OnRetryClickedEvent.Remove(this, &TopScoresLeaderBoardMediatorBase::OnRetryClickedCallback);
    }
}

void TopScoresLeaderBoardMediatorBase::HideStart() {
    GameWindowMediatorBase::HideStart();
    // Stops ticks and clicks as soon as hiding begins, so neither an animation step nor the expiry
    // check runs during it.
    UnsubscribeView();
}

void TopScoresLeaderBoardMediatorBase::HideEnd() {
    GameWindowMediatorBase::HideEnd();
    if (auto* view = ListView()) view->Clear();
    if (_hintManager) _hintManager->HideNotification();
    UnsubscribeView();
    // The avatar handler is kept until now, so photos that arrive while the window is hiding still
    // reach the cached rows.
    if (_socialService)
        _socialService->AvatarLoadComplete.Remove(this, &TopScoresLeaderBoardMediatorBase::OnAvatarLoadedCallback);
}

}  // namespace hv::events
