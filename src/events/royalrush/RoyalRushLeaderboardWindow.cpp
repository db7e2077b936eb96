/*
 * Shows the standings of a rush's group and lets the player claim a prize, continue or open the
 * info. The mediator takes its rows from the manager's cached leaderboard, or from a built-in
 * sample, turns them into display entities with RoyalRushRows() and hands those to the view, which
 * builds one row object per entity. When no leaderboard is cached, the mediator listens to the
 * manager's OnChange and draws once rows arrive. A one-second tick runs the countdown; at zero the
 * tick stops and the standings are requested again for a redraw. A tap on a row's reward opens a
 * short-lived hint, after closing those of the other rows.
 */
#include "events/royalrush/RoyalRushLeaderboardWindow.hpp"

#include <fmt/format.h>

#include "contracts/game/IIconService.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "events/leaderboard/Countdown.hpp"
#include "events/leaderboard/ScrollToRow.hpp"
#include "events/leaderboard/ServerTexts.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::events {

using game::LocalesCategory;
using services::RoyalRushLocations;

HV_COMPONENT(RoyalRushLeaderBoardPlayerView);
HV_COMPONENT(RoyalRushLeaderboardWindowView);
HV_WINDOW(RoyalRushLeaderboardWindowMediator);

namespace {

// Infinity items are measured by duration and others by number. A duration below 3600 is raised to
// 3600 before formatting, so 1800 reads the same as 3600 while 7200 stays as it is; a plain item
// with quantity 5 reads "x5".
std::string ItemCountText(const persistence::RewardItem& item) {
    using economy::GeneralItemId;
    switch (item.Id) {
        case GeneralItemId::InfinityLives:
        case GeneralItemId::InfinityLineBooster:
        case GeneralItemId::InfinityBombBooster:
        case GeneralItemId::InfinityColorBombBooster: return TimeHelper::FormatHours(std::max(item.Quantity, 3600));
        default: return fmt::format("x{}", item.Quantity);
    }
}

}  // namespace

std::vector<RoyalRushPlayerLeaderboardEntity> RoyalRushRows(
    const std::vector<persistence::RoyalRushPlayerDTO>& leaderboard, const IRoyalRushManager& manager,
    const std::function<shell::AsyncSpritePtr(const std::string&)>& sprite,
    const std::function<std::string(int place)>& placeName, const std::string& ownName) {
    std::vector<RoyalRushPlayerLeaderboardEntity> rows;
    for (const persistence::RoyalRushPlayerDTO& row : leaderboard) {
        RoyalRushPlayerLeaderboardEntity entity;
        entity.FbID = row.Id;
        entity.Scores = row.ItemsCount;
        entity.IsOwn = row.IsOwn;
        entity.Back = sprite(row.IsOwn ? "RR_PLACEHOLDER_YELOW" : "RR_PLACEHOLDER_BLUE");
        // Places outside 1 to 3, including 0, leave FrameImage null. SetData() relies on that null
        // to show the place number in place of a medal.
        if (row.Position >= 1 && row.Position <= 3)
            entity.FrameImage = sprite(row.Position == 1   ? "TOP_FIRST"
                                       : row.Position == 2 ? "TOP_SECOND"
                                                           : "TOP_THIRD");
        // Null when the place has no configured prize; the row then hides its prize image.
        entity.PrizeImage = manager.GetChestIcon(row.Position);
        entity.Name = DisplayName(row.Name);
        // Tested after decoding, so a name that decodes to nothing also gets a substitute.
        if (entity.Name.empty()) entity.Name = row.IsOwn ? ownName : placeName(row.Position);
        // A place without a prize yields an empty list, and OnRewardClick() then ignores taps on
        // that row. The icons stay null here; UpdateWindow() fills them in.
        for (const persistence::RewardItem& item :
             manager.PositionPrize(row.Position).value_or(std::vector<persistence::RewardItem>()))
            entity.RewardItems.push_back({item, nullptr});
        rows.push_back(std::move(entity));
    }
    // Runs after the loop above because frame, prize and substitute name need the server's place.
    // Server places 1, 1, 3 are shown as 1, 2, 3, yet the second row keeps the TOP_FIRST frame and
    // the prize of place 1.
    int place = 1;
    for (auto& row : rows) row.Position = place++;
    return rows;
}

// ---- Row ----

void RoyalRushLeaderBoardPlayerView::SetData(const RoyalRushPlayerLeaderboardEntity& entity) {
    // The row keeps its own copy because OnRewardClick() reads the reward items long after this
    // call.
    _data = entity;
    ui::SetText(_scores, std::to_string(entity.Scores));
    if (_name) {
        _name->SetRichText(false);  // Other players' names are never markup.
        _name->SetText(entity.Name);
    }
    ui::SetText(_position, std::to_string(entity.Position));
    // The medals of the first three places carry their numbers.
    if (_position) _position->Object().SetActive(entity.FrameImage == nullptr);
    // RoyalRushRows() sets no Icon, so until an avatar is loaded the row keeps the picture of its
    // template. A missing prize or frame is hidden instead.
    if (_icon && entity.Icon) _icon->SetAsyncSprite(entity.Icon);
    if (_bgImage && entity.Back) _bgImage->SetAsyncSprite(entity.Back);
    if (_prizeImage) {
        _prizeImage->Object().SetActive(entity.PrizeImage != nullptr);
        if (entity.PrizeImage) _prizeImage->SetAsyncSprite(entity.PrizeImage);
    }
    if (_frame) {
        _frame->Object().SetActive(entity.FrameImage != nullptr);
        if (entity.FrameImage) _frame->SetAsyncSprite(entity.FrameImage);
    }
}

// Opens the hint with the items of this row's prize. While a hint's sequence is still running
// further taps do nothing, so items are not added twice.
void RoyalRushLeaderBoardPlayerView::OnRewardClick() {
    if (_data.RewardItems.empty() || _tween.IsActive()) return;
    // Must come before the items are created: the view answers with ClearAllHints(), which also
    // empties this row's hint and kills its tween. Invoked later, it would remove the hint just
    // built.
    Selected.Invoke();
    if (_hintItems && _rewardItem) {
        for (const RoyalRushRewardItem& reward : _data.RewardItems) {
            SceneObject& item = _rewardItem.Instantiate(_hintItems.Get());
            if (auto* icon = item.GetComponentInChildren<shell::ImageOverride>(); icon && reward.Icon)
                icon->SetAsyncSprite(reward.Icon);
            if (auto* text = item.GetComponentInChildren<Text>()) text->SetText(ItemCountText(reward.Item));
        }
    }
    ui::SetActive(_rewardHint, true);
    // The hint stays for 1 second, then gets 0.2 seconds for the "Hide" animation before its items
    // are destroyed, 1.2 seconds in all.
    _tween = Tweens::NewSequence()
                 .AppendInterval(1.0f)
                 .AppendCallback(Callback(this,
                                          [this] {
                                              if (_hintAnimator) _hintAnimator->Play("Hide");
                                          }))
                 .AppendInterval(0.2f)
                 .AppendCallback(Callback(this, [this] { ClearHint(); }));
    _tween.SetOwner(*this);
}

// Can be called at any time, with or without an open hint: by the tween's last step, by a tap on
// any row and when the list is rebuilt. Killing the tween first keeps an old sequence from closing
// a hint opened later.
void RoyalRushLeaderBoardPlayerView::ClearHint() {
    _tween.Kill();
    if (_hintItems) {
        for (SceneObject* item : _hintItems->Children()) item->Destroy();
    }
    ui::SetActive(_rewardHint, false);
}

// Called by the view just before it destroys the row, so neither a running tween nor the Selected
// listener is left behind.
void RoyalRushLeaderBoardPlayerView::Clear() {
    ClearHint();
    Selected.RemoveAll();
}

void RoyalRushLeaderBoardPlayerView::OnEnable() {
    if (_rewardButton) _rewardButton->onClick.Add(this, &RoyalRushLeaderBoardPlayerView::OnRewardClick);
}

// Undoes OnEnable(), so enabling the row again does not register the click twice. The tween is
// stopped so that its callbacks do not run on a disabled row.
void RoyalRushLeaderBoardPlayerView::OnDisable() {
    if (_rewardButton) _rewardButton->onClick.RemoveAll(this);
    _tween.Kill();
}

// The three texts are required. The row's code tests the images, the button and the animator
// before using them, so a layout without one of these loses just that part.
void RoyalRushLeaderBoardPlayerView::Describe(Fields<RoyalRushLeaderBoardPlayerView>& f) {
    f("rewardItem", &RoyalRushLeaderBoardPlayerView::_rewardItem);
    f("scores", &RoyalRushLeaderBoardPlayerView::_scores).Required();
    f("name", &RoyalRushLeaderBoardPlayerView::_name).Required();
    f("position", &RoyalRushLeaderBoardPlayerView::_position).Required();
    f("icon", &RoyalRushLeaderBoardPlayerView::_icon);
    f("bgImage", &RoyalRushLeaderBoardPlayerView::_bgImage);
    f("prizeImage", &RoyalRushLeaderBoardPlayerView::_prizeImage);
    f("frame", &RoyalRushLeaderBoardPlayerView::_frame);
    f("rewardButton", &RoyalRushLeaderBoardPlayerView::_rewardButton);
    f("rewardHint", &RoyalRushLeaderBoardPlayerView::_rewardHint);
    f("hintItems", &RoyalRushLeaderBoardPlayerView::_hintItems);
    f("hintAnimator", &RoyalRushLeaderBoardPlayerView::_hintAnimator);
}

// ---- View ----

void RoyalRushLeaderboardWindowView::EnableTimer(bool on) { ui::SetActive(_timerObject, on); }

// In the result state the info and close buttons go away, which leaves the claim button, and
// claiming is what completes the window's sequence.
void RoyalRushLeaderboardWindowView::SetResultState(bool isResult) {
    if (_infoButton) _infoButton->Object().SetActive(!isResult);
    if (CloseButton()) CloseButton()->Object().SetActive(!isResult);
}

// Replaces the whole list instead of updating rows in place. It also runs after an avatar arrives,
// so open hints close and the scroll to the own row starts again.
void RoyalRushLeaderboardWindowView::SetActivePlayersData(const std::vector<RoyalRushPlayerLeaderboardEntity>& rows) {
    Clear();
    if (!_content || !_playerRow) return;
    for (const RoyalRushPlayerLeaderboardEntity& row : rows) {
        auto& view = _playerRow.Instantiate<RoyalRushLeaderBoardPlayerView>(_content.Get());
        // A tap on one row closes the hints of all rows, so at most one is open.
        view.Selected.Add(this, &RoyalRushLeaderboardWindowView::ClearAllHints);
        view.SetData(row);
        _playersViews.emplace_back(view);
        // Remembered as the scroll target. Without an own row the handle stays empty, as Clear()
        // left it.
        if (row.IsOwn) _playerView = Handle<SceneObject>(view.Object());
    }
    UpdateScrollPlayerPosition();
}

// The previous scroll is killed first; otherwise two sequences would move the same scroll view,
// one of them towards a destroyed row.
void RoyalRushLeaderboardWindowView::UpdateScrollPlayerPosition() {
    _coroutineScroll.Kill();
    _coroutineScroll = ScrollToRowLater(*this, _scrollRect, _content, _playerView, 2.0f);
}

void RoyalRushLeaderboardWindowView::ClearAllHints() {
    for (const auto& view : _playersViews) {
        if (view) view->ClearHint();
    }
}

// Row handles are tested because a row may already be gone. Each row drops its tween and listener
// before its object is destroyed, and the scroll stops because its target goes too.
void RoyalRushLeaderboardWindowView::Clear() {
    for (const auto& view : _playersViews) {
        if (!view) continue;
        view->Clear();
        view->Object().Destroy();
    }
    _playersViews.clear();
    _playerView = {};
    _coroutineScroll.Kill();
}

// The base is enabled first here and disabled last in OnDisable(), so the button listeners live
// within the base's enabled time.
void RoyalRushLeaderboardWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_claimButton) _claimButton->onClick.Add(this, [this] { ClaimClick.Invoke(); });
    if (_infoButton) _infoButton->onClick.Add(this, [this] { InfoClick.Invoke(); });
}

void RoyalRushLeaderboardWindowView::OnDisable() {
    if (_claimButton) _claimButton->onClick.RemoveAll(this);
    if (_infoButton) _infoButton->onClick.RemoveAll(this);
    _coroutineScroll.Kill();
    GameWindowView::OnDisable();
}

void RoyalRushLeaderboardWindowView::Describe(Fields<RoyalRushLeaderboardWindowView>& f) {
    f.Base<GameWindowView>();
    f("playerRow", &RoyalRushLeaderboardWindowView::_playerRow).Required();
    f("content", &RoyalRushLeaderboardWindowView::_content).Required();
    f("scrollRect", &RoyalRushLeaderboardWindowView::_scrollRect);
    f("timerText", &RoyalRushLeaderboardWindowView::_timerText);
    f("infoButton", &RoyalRushLeaderboardWindowView::_infoButton);
    f("timerObject", &RoyalRushLeaderboardWindowView::_timerObject);
    f("claimButton", &RoyalRushLeaderboardWindowView::_claimButton).Required();
    f("claimText", &RoyalRushLeaderboardWindowView::_claimText);
}

// ---- Mediator ----

bool RoyalRushLeaderboardWindowMediator::IsResultState() const {
    // A pending reward alone is not enough: Rewards() is empty while the own row is unknown or
    // when its place has no prize. A player at place 40 with no prize configured for it sees the
    // ended rush with "continue" and a close button. Sample data never counts as a result.
    return !_isSample && _royalRushManager->IsPendingEventRewards() && _royalRushManager->Rewards().has_value();
}

const std::optional<std::vector<persistence::RoyalRushPlayerDTO>>& RoyalRushLeaderboardWindowMediator::Rows() const {
    // Returns a reference to the manager's cache, not a copy, so its content follows what the
    // manager last received.
    return _isSample ? _sampleRows : _royalRushManager->Leaderboard();
}

int64_t RoyalRushLeaderboardWindowMediator::TimeLeft() const {
    return WindowSecondsLeft(*_royalRushManager, _isSample);
}

void RoyalRushLeaderboardWindowMediator::Mediate() {
    // The sample flag and rows must be set before anything below asks IsResultState(), Rows() or
    // TimeLeft(), which all branch on the flag.
    if (const auto data = Data(); data && data->IsSample) {
        static constexpr const char* Names[] = {"Aiko",  "Bastien", "Carmen", "Dmitri", "Elif", "Finn",
                                                "Greta", "Hugo",    "Ines",   "Jonas",  "Kaia", "Leo"};
        _isSample = true;
        _sampleRows.emplace();
        // Twelve rows, one for each name above. Scores fall by 18 a place, from 260 to 62, and
        // index 4 is the own row, at place 5 with 188. Names are encoded because RoyalRushRows()
        // decodes them as it does the server's.
        for (int index = 0; index < 12; ++index)
            _sampleRows->push_back({"s" + std::to_string(index), CryptoHelper::ToBase64(Names[index]), index + 1, 7,
                                    260 - index * 18, index == 4});
    }
    ui::GameWindowMediatorBase::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::ROYALRUSH_LEADERBOARD);
    // Set before the rows are known, so the buttons are right while waiting; UpdateWindow() sets
    // it again, since new standings can bring a prize.
    Target()->SetResultState(IsResultState());
    if (Rows()) {
        UpdateWindow();
    } else {
        // Subscribed before the request, so an answer that comes at once is not missed.
        _royalRushManager->OnChange.Add(this, &RoyalRushLeaderboardWindowMediator::UpdateWindow);
        _royalRushManager->TryGetLeaderboards();
    }
    // Opening the window after the end counts as having seen the results.
    // RoyalRushManager::ApplySaveDTO() uses this mark to drop a finished rush once no reward is
    // pending.
    if (!_isSample && TimeLeft() <= 0) _royalRushManager->HasSeenResults = true;
}

// Draws the window, directly or as a listener of OnChange. It can run again when the rush ends
// while the window is open, so each listener is removed before it is added.
void RoyalRushLeaderboardWindowMediator::UpdateWindow() {
    const auto& rows = Rows();
    // OnChange fires for many reasons. Without rows the subscription is kept for the next change;
    // after a closing click nothing more is drawn.
    if (!rows || _isClosed) return;
    // From here on changes in the manager no longer redraw the window, until UpdateTimer()
    // subscribes again at the end of the rush.
    _royalRushManager->OnChange.RemoveAll(this);
    _analyticManager->RoyalRushWindowOpen(IsResultState() ? RoyalRushLocations::RoyalRushFinish
                                                          : RoyalRushLocations::RoyalRushLeaderboard);
    RoyalRushLeaderboardWindowView& view = *Target();
    _socialService->AvatarLoadComplete.RemoveAll(this);
    _socialService->AvatarLoadComplete.Add(this, &RoyalRushLeaderboardWindowMediator::OnAvatarLoaded);
    view.ClaimClick.RemoveAll(this);
    view.InfoClick.RemoveAll(this);
    view.ClaimClick.Add(this, [this] {
        const auto data = Data();
        // Asked at the time of the click, not when the listener was added, so the button follows
        // the current state.
        if (IsResultState()) {
            // Set before Close(), so a change raised while the window is closing does not draw it
            // again.
            _isClosed = true;
            ui::GameWindowMediatorBase::Close(false);
            if (data) data->RaiseOnSequenceCompleted();
        } else if (data && data->ContinueClick) {
            data->ContinueClick();
        }
    });
    view.InfoClick.Add(this, [this] {
        const auto data = Data();
        _isClosed = true;
        ui::GameWindowMediatorBase::Close(false);
        if (data && data->InfoClick) data->InfoClick();
    });
    _activePlayersData = RoyalRushRows(
        *rows, *_royalRushManager, [this](const std::string& name) { return _spriteManager->GetSprite(name); },
        [this](int place) {
            return ReplaceAll(Localize("TXT_PLAYER_N", LocalesCategory::GameEvents), "{0}", std::to_string(place));
        },
        Localize("TXT_YOU", LocalesCategory::Teams));
    // RoyalRushRows() leaves the reward icons null because it has no icon service.
    for (auto& row : _activePlayersData) {
        for (auto& reward : row.RewardItems) reward.Icon = _iconService->GetGeneralItemIcon(reward.Item.Id);
    }
    view.SetActivePlayersData(_activePlayersData);
    UpdateLocales();
    // Removed on both paths: a finished rush needs no tick, and a running one must not tick twice
    // after a redraw.
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    if (TimeLeft() <= 0) {
        view.EnableTimer(false);
        ui::SetText(view._timerText, Localize("TXT_RESULTS", LocalesCategory::GameEvents));
    } else {
        // Called directly so the countdown is right at once and not a second later.
        UpdateTimer();
        view.EnableTimer(true);
        _timer->ONE_SECOND_TICK.Add(this, &RoyalRushLeaderboardWindowMediator::UpdateTimer);
    }
    view.SetResultState(IsResultState());
}

// Runs on each tick while time is left. At zero it stops the tick and asks for the standings
// again; UpdateWindow() then takes the results path, as TimeLeft() is no longer positive.
void RoyalRushLeaderboardWindowMediator::UpdateTimer() {
    RoyalRushLeaderboardWindowView& view = *Target();
    if (TimeLeft() > 0) {
        ui::SetText(view._timerText, CountdownText(TimeLeft()));
        return;
    }
    // The rush is over: the final standings replace the running ones.
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    ui::SetText(view._timerText, Localize("TXT_RESULTS", LocalesCategory::GameEvents));
    _royalRushManager->OnChange.Add(this, &RoyalRushLeaderboardWindowMediator::UpdateWindow);
    _royalRushManager->TryGetLeaderboards();
}

// The list is rebuilt only if SetAvatar() reports a change in the rows; an id that is not in this
// group costs no redraw. The picture is kept in _activePlayersData, so a rebuild for the next
// avatar still has it.
void RoyalRushLeaderboardWindowMediator::OnAvatarLoaded(const std::string& sprite, const std::string& id) {
    if (sprite.empty()) return;
    if (SetAvatar(_activePlayersData, id, _spriteManager->GetSprite(sprite)))
        Target()->SetActivePlayersData(_activePlayersData);
}

void RoyalRushLeaderboardWindowMediator::UpdateLocales() {
    RoyalRushLeaderboardWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_ROYAL_RUSH", LocalesCategory::GameEvents));
    ui::SetText(view._claimText, Localize(IsResultState() ? "BTN_CLAIM" : "BTN_CONTINUE"));
}

// The manager, the social service and the timer can outlive this window, so their listeners go
// first. The view may already be gone and is tested before its listeners and rows are cleared.
void RoyalRushLeaderboardWindowMediator::UnMediate() {
    _royalRushManager->OnChange.RemoveAll(this);
    _socialService->AvatarLoadComplete.RemoveAll(this);
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    if (Target()) {
        Target()->ClaimClick.RemoveAll(this);
        Target()->InfoClick.RemoveAll(this);
        Target()->Clear();
    }
    ui::GameWindowMediatorBase::UnMediate();
}

}  // namespace hv::events
