/*
 * Fills a scrolling leaderboard with pooled rows and animates the player's row to its new place.
 * SetData in Set mode builds the rows and picks an animator: one that moves the row when the
 * position has changed, otherwise one that works with the row and the top and bottom anchors. When
 * a move ends, the old position is set to the new one and the anchored animator takes over. Rows
 * hold pointers to the entities, so positions shifted during a move are written to the entities
 * themselves.
 */
#include "events/goldenticket/TopScoresLeaderBoardList.hpp"

#include <algorithm>

#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/lists/ScrollItemAnimators.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::events {

HV_COMPONENT(TopScoresLeaderBoardPlayerView);
HV_COMPONENT(AbstractTopScoresLeaderBoardWindowView);

// ---- A row ----

void TopScoresLeaderBoardPlayerView::Describe(Fields<TopScoresLeaderBoardPlayerView>& f) {
    f("positionText", &TopScoresLeaderBoardPlayerView::_positionText);
    f("playerNameText", &TopScoresLeaderBoardPlayerView::_playerNameText);
    f("ticketsCountText", &TopScoresLeaderBoardPlayerView::_ticketsCountText);
    f("playerIconImage", &TopScoresLeaderBoardPlayerView::_playerIconImage);
    f("rewardImage", &TopScoresLeaderBoardPlayerView::_rewardImage);
    f("defaultBackImage", &TopScoresLeaderBoardPlayerView::_defaultBackImage);
    f("selectedBackImage", &TopScoresLeaderBoardPlayerView::_selectedBackImage);
    f("positionBadgeImage", &TopScoresLeaderBoardPlayerView::_positionBadgeImage);
    f("playerDefaultIconSprite", &TopScoresLeaderBoardPlayerView::_playerDefaultIconSprite);
    f("button", &TopScoresLeaderBoardPlayerView::_button);
}

void TopScoresLeaderBoardPlayerView::SetData(const PlayerEntityPtr& entity) {
    // Without an entity the row keeps its former data and look.
    if (!entity) return;
    // The pointer is kept, so a later change to the entity shows up here after another SetData
    // with the same pointer.
    _data = entity;
    // The two backgrounds exclude each other, and both are set because a pooled row may still
    // carry the state of its last player.
    if (_selectedBackImage) _selectedBackImage->SetActive(entity->IsSelected);
    if (_defaultBackImage) _defaultBackImage->SetActive(!entity->IsSelected);
    ui::SetText(_positionText, std::to_string(entity->Position));
    if (_playerNameText) {
        // Other players choose their names: they are shown as typed, never read as markup.
        _playerNameText->SetRichText(false);
        _playerNameText->SetText(entity->Name);
    }
    if (_playerIconImage)
        _playerIconImage->SetSprite(entity->IconSprite ? entity->IconSprite : _playerDefaultIconSprite);
    // The badge needs both the flag and a sprite. Otherwise it is switched off, so a reused row
    // does not show the former player's badge.
    if (_positionBadgeImage) {
        const bool isShown = entity->IsPositionBadgeEnabled && entity->PositionBadgeAsyncSprite;
        _positionBadgeImage->Object().SetActive(isShown);
        if (isShown) _positionBadgeImage->SetAsyncSprite(entity->PositionBadgeAsyncSprite);
    }
    // A player without a reward gets the image hidden, again to wipe what a reused row showed
    // before.
    if (_rewardImage) {
        _rewardImage->Object().SetActive(entity->RewardAsyncSprite != nullptr);
        if (entity->RewardAsyncSprite) _rewardImage->SetAsyncSprite(entity->RewardAsyncSprite);
    }
    ui::SetText(_ticketsCountText, std::to_string(entity->TicketsCount));
}

std::string TopScoresLeaderBoardPlayerView::PositionText() const { return ui::TextOf(_positionText); }
std::string TopScoresLeaderBoardPlayerView::NameText() const { return ui::TextOf(_playerNameText); }

// Paired with OnDisable, so a row that is switched off and on again holds a single click
// subscription.
void TopScoresLeaderBoardPlayerView::OnEnable() {
    if (_button) _button->onClick.Add(this, &TopScoresLeaderBoardPlayerView::OnClick);
}

void TopScoresLeaderBoardPlayerView::OnDisable() {
    if (_button) _button->onClick.Remove(this, &TopScoresLeaderBoardPlayerView::OnClick);
}

// ---- The list ----

AbstractTopScoresLeaderBoardWindowView::AbstractTopScoresLeaderBoardWindowView() = default;
// Destroying the layout and the animator needs their complete types, which this file includes.
AbstractTopScoresLeaderBoardWindowView::~AbstractTopScoresLeaderBoardWindowView() = default;

// The fields marked Required are dereferenced further down without a test; the other widgets are
// tested first or handed to the ui helpers.
void AbstractTopScoresLeaderBoardWindowView::Describe(Fields<AbstractTopScoresLeaderBoardWindowView>& f) {
    f.Base<GameWindowView>();
    f("positionText", &AbstractTopScoresLeaderBoardWindowView::_positionText);
    f("rulesButton", &AbstractTopScoresLeaderBoardWindowView::_rulesButton);
    f("componentPoolFactory", &AbstractTopScoresLeaderBoardWindowView::_componentPoolFactory).Required();
    f("timeAlert", &AbstractTopScoresLeaderBoardWindowView::_timeAlert);
    f("failure", &AbstractTopScoresLeaderBoardWindowView::_failure);
    f("failureTitle", &AbstractTopScoresLeaderBoardWindowView::_failureTitle);
    f("failureText", &AbstractTopScoresLeaderBoardWindowView::_failureText);
    f("retryButton", &AbstractTopScoresLeaderBoardWindowView::_retryButton);
    f("scrollRect", &AbstractTopScoresLeaderBoardWindowView::_scrollRect).Required();
    f("contentLayoutGroup", &AbstractTopScoresLeaderBoardWindowView::_contentLayoutGroup).Required();
    f("topAnchor", &AbstractTopScoresLeaderBoardWindowView::_topAnchor).Required();
    f("bottomAnchor", &AbstractTopScoresLeaderBoardWindowView::_bottomAnchor).Required();
    f("layoutOffset", &AbstractTopScoresLeaderBoardWindowView::_layoutOffset);
    f("changeScrollCurve", &AbstractTopScoresLeaderBoardWindowView::_changeScrollCurve);
    f("changePositionCurve", &AbstractTopScoresLeaderBoardWindowView::_changePositionCurve);
    f("maxChangePositionDuration", &AbstractTopScoresLeaderBoardWindowView::_maxChangePositionDuration);
}

RectTransform* AbstractTopScoresLeaderBoardWindowView::TopPlayerAnchor() const { return _topAnchor.Get(); }
RectTransform* AbstractTopScoresLeaderBoardWindowView::BottomPlayerAnchor() const { return _bottomAnchor.Get(); }

void AbstractTopScoresLeaderBoardWindowView::SetPositionText(std::string text) {
    ui::SetText(_positionText, std::move(text));
}

void AbstractTopScoresLeaderBoardWindowView::SetRulesButtonText(std::string text) {
    ui::SetButtonLabel(_rulesButton, std::move(text));
}

void AbstractTopScoresLeaderBoardWindowView::SetTimeAlertEnabled(bool isEnabled) {
    // SetActive is called just when the state differs, so repeated calls with the same value cost
    // nothing.
    if (_timeAlert && _timeAlert->ActiveSelf() != isEnabled) _timeAlert->SetActive(isEnabled);
}

void AbstractTopScoresLeaderBoardWindowView::SetFailure(std::string title, std::string text, std::string retry) {
    ui::SetText(_failureTitle, std::move(title));
    ui::SetText(_failureText, std::move(text));
    ui::SetButtonLabel(_retryButton, std::move(retry));
}

void AbstractTopScoresLeaderBoardWindowView::SetFailureShown(bool isShown) {
    if (_failure && _failure->ActiveSelf() != isShown) _failure->SetActive(isShown);
}

bool AbstractTopScoresLeaderBoardWindowView::IsFailureShown() const { return _failure && _failure->ActiveSelf(); }

// Searches by the position in the row's data, not by its place in the list, and gives null when no
// row holds that position.
TopScoresLeaderBoardPlayerView* AbstractTopScoresLeaderBoardWindowView::RowAt(int position) const {
    for (const auto& row : _viewsList) {
        if (row && row->Data() && row->Data()->Position == position) return row.Get();
    }
    return nullptr;
}

// Set replaces the rows, Update refreshes them by name and PartialUpdate by social id. The latter
// two add and remove no rows, so players without a row are passed over.
void AbstractTopScoresLeaderBoardWindowView::SetData(const LeaderBoardEntityPtr& data, SetDataMode mode) {
    if (!data) return;
    // Must come before the list is cleared, since the release walks the list to remove the click
    // handlers.
    if (mode == SetDataMode::Set) ReleaseAllPlayerViews();
    _data = data;
    SetPositionText(std::to_string(data->PlayerPosition));
    switch (mode) {
        case SetDataMode::Set:
            _viewsList.clear();
            for (const PlayerEntityPtr& entity : data->Players) {
                auto* row = _componentPoolFactory->Get<TopScoresLeaderBoardPlayerView>();
                // If the pool gives no row, that player is left out and the rest of the list is
                // still built.
                if (!row) continue;
                row->OnClickedEvent.Add(this, &AbstractTopScoresLeaderBoardWindowView::OnPlayerViewClickedCallback);
                row->SetData(entity);
                // Pooled rows may come back from an animation, so transparency, sorting and scale
                // are put back to their plain values.
                row->SetAlpha(1);
                row->SetOverrideSorting(false);
                row->Object().SetLocalScale(Vec3(1));
                _viewsList.emplace_back(row);
            }
            // Returns here because a new animator has just been built and started; the Reload at
            // the end is for the modes that keep the current one.
            return SwitchPlayerViewAnimator(data);
        case SetDataMode::Update:
            for (const PlayerEntityPtr& entity : data->Players) {
                for (const auto& row : _viewsList) {
                    // There is no early exit, so each row with a matching name is refreshed.
                    if (row && row->Data() && row->Data()->Name == entity->Name) row->SetData(entity);
                }
            }
            break;
        case SetDataMode::PartialUpdate:
            for (const PlayerEntityPtr& entity : data->Players) {
                // Entities with this id are left out of the matching, so their rows keep the data
                // they have.
                if (entity->SocialId == "-1") continue;
                const auto row = std::ranges::find_if(_viewsList, [&](const auto& view) {
                    return view && view->Data() && view->Data()->SocialId == entity->SocialId;
                });
                if (row != _viewsList.end()) (*row)->SetData(entity);
            }
            break;
    }
    // The existing animator is told that the rows' contents have changed. There may be none, when
    // the player has no row.
    if (_playerItemViewAnimator) _playerItemViewAnimator->Reload();
}

void AbstractTopScoresLeaderBoardWindowView::ConfigureLayout() {
    // The layout is built once with its offset and sorter, and later calls just replace its items.
    if (!_layout) {
        _layout = std::make_unique<ui::UIDynamicLayout>();
        _layout->SetLayout(*_contentLayoutGroup);
        _layout->SetOffset(_layoutOffset);
        // The last place lies lowest.
        _layout->SetSorter([](const ui::AbstractUIScrollItemView& a, const ui::AbstractUIScrollItemView& b) {
            const auto* first = dynamic_cast<const TopScoresLeaderBoardPlayerView*>(&a);
            const auto* second = dynamic_cast<const TopScoresLeaderBoardPlayerView*>(&b);
            // A row without data compares as equal to the others, which avoids reading through a
            // null pointer.
            if (!first || !second || !first->Data() || !second->Data()) return false;
            // Descending by position: place 10 sorts before place 9.
            return first->Data()->Position > second->Data()->Position;
        });
    }
    std::vector<Handle<ui::AbstractUIScrollItemView>> rows(_viewsList.begin(), _viewsList.end());
    // The layout gets its own list of handles, so it has to be given the rows again whenever
    // _viewsList is rebuilt.
    _layout->SetItems(std::move(rows));
}

float AbstractTopScoresLeaderBoardWindowView::ScrollIndexOf(const TopScoresLeaderBoardPlayerView& row) const {
    // The index depends on the current animator and on the row's sibling order, which is why the
    // animator is stored before this is called. Without one the result is 1.
    return _playerItemViewAnimator ? _playerItemViewAnimator->GetScrollIndex(row.Object().SiblingIndex()) : 1;
}

void AbstractTopScoresLeaderBoardWindowView::SwitchPlayerViewAnimator(const LeaderBoardEntityPtr& data) {
    // The old animator goes before the layout receives the new rows.
    DisposeAnimator();
    ConfigureLayout();
    TopScoresLeaderBoardPlayerView* player = RowAt(data->PlayerPosition);
    // A player outside the listed places has no row to follow, so the list stays without an
    // animator.
    if (!player) return;
    // The anchor is the row now standing at the player's old place. Going from 8 to 5 takes the
    // row at 8 as the start, while an unchanged position gives no anchor.
    TopScoresLeaderBoardPlayerView* anchor =
        data->PreviousPlayerPosition == data->PlayerPosition ? nullptr : RowAt(data->PreviousPlayerPosition);
    // Without a row at the old place (a league shorter than it) there is nothing to move from.
    if (!anchor) data->PreviousPlayerPosition = data->PlayerPosition;
    if (anchor) {
        CreateChangePositionPlayerAnimator(*player, *anchor, data);
    } else {
        CreateAnchoredPlayerAnimator(*player);
    }
    // Both branches have stored an animator by now, so it is used without a test.
    _playerItemViewAnimator->Start();
}

void AbstractTopScoresLeaderBoardWindowView::CreateChangePositionPlayerAnimator(TopScoresLeaderBoardPlayerView& player,
                                                                                TopScoresLeaderBoardPlayerView& anchor,
                                                                                const LeaderBoardEntityPtr& data) {
    auto animator = std::make_unique<ui::UIScrollItemViewChangePositionAnimator>(
        *_scrollRect, _changeScrollCurve, _changePositionCurve, _maxChangePositionDuration);
    RegisterPlayerAnimatorCallbacks(*animator);
    auto* changer = animator.get();
    // Stored before the scroll position is set, because ScrollIndexOf asks this member; while it
    // is empty the index would fall back to 1.
    _playerItemViewAnimator = std::move(animator);
    // Scrolls to the old place first, so the move starts where the player used to be.
    _scrollRect->SetVerticalPosition(ScrollIndexOf(anchor));
    // Set before Configure hands over the done callback, which is what clears it.
    _isMoving = true;
    changer->Configure(anchor, player, data->PreviousPlayerPosition, data->PlayerPosition,
                       {this, &AbstractTopScoresLeaderBoardWindowView::InsertItemCallback},
                       {this, &AbstractTopScoresLeaderBoardWindowView::OnChangePositionDoneCallback});
}

void AbstractTopScoresLeaderBoardWindowView::CreateAnchoredPlayerAnimator(TopScoresLeaderBoardPlayerView& player) {
    RectTransform* top = TopPlayerAnchor();
    RectTransform* bottom = BottomPlayerAnchor();
    auto animator = std::make_unique<ui::UIScrollItemViewAnchoredAnimator>(*_scrollRect, *top, *bottom);
    RegisterPlayerAnimatorCallbacks(*animator);
    auto* anchored = animator.get();
    _playerItemViewAnimator = std::move(animator);
    // The list jumps to the player's row before that row is handed to the animator.
    _scrollRect->SetVerticalPosition(ScrollIndexOf(player));
    anchored->SetRealView(player);
}

void AbstractTopScoresLeaderBoardWindowView::RegisterPlayerAnimatorCallbacks(
    ui::AbstractUIScrollItemViewAnimator& animator) {
    using Row = ui::AbstractUIScrollItemView;
    // The animator borrows rows from the same pool as the list. The three callbacks take a row,
    // give it back, and make one row look like another.
    animator.RegisterCallbacks(
        {this, [this]() -> Row* { return _componentPoolFactory->Get<TopScoresLeaderBoardPlayerView>(); }},
        {this, [this](Row& row) { _componentPoolFactory->Release(row); }},
        {this, [](Row& source, Row& target) {
             auto* from = dynamic_cast<TopScoresLeaderBoardPlayerView*>(&source);
             auto* to = dynamic_cast<TopScoresLeaderBoardPlayerView*>(&target);
             // Source and target can be the same row, and then neither data nor transform is
             // copied.
             if (from && to && from != to) to->SetData(from->Data());
             if (&source == &target) return;
             target.SetRectTransform(source.GetRectTransform());
             // Comes after the rect transform is copied, so the source's position has the last
             // word.
             target.Object().SetPosition(source.Object().Position());
         }});
}

// Gives the moving row a new place and shifts the rows in between by one, so no position is held
// twice. Moving from 8 to 5 turns 5, 6 and 7 into 6, 7 and 8; moving from 5 to 8 turns 6, 7 and 8
// into 5, 6 and 7.
void AbstractTopScoresLeaderBoardWindowView::InsertItemCallback(ui::AbstractUIScrollItemView& moving, int place) {
    auto* row = dynamic_cast<TopScoresLeaderBoardPlayerView*>(&moving);
    if (!row || !row->Data()) return;
    // Read before anything shifts, because both range checks below compare against the old place.
    const int old = row->Data()->Position;
    if (place == old) return;
    for (const auto& other : _viewsList) {
        if (!other || other.Get() == row || !other->Data()) continue;
        // A reference into the entity itself, so the shift also reaches other holders of that
        // entity.
        int& p = other->Data()->Position;
        if (place < old && p >= place && p < old) {
            ++p;
            // Passing the row its own data makes it redraw with the changed position.
            other->SetData(other->Data());
        } else if (place > old && p > old && p <= place) {
            --p;
            other->SetData(other->Data());
        }
    }
    // The moving row is skipped in the loop and takes its place last.
    row->Data()->Position = place;
    row->SetData(row->Data());
}

void AbstractTopScoresLeaderBoardWindowView::OnChangePositionDoneCallback() {
    _isMoving = false;
    if (!_data) return;
    // With both positions equal, the switch below finds no anchor and picks the anchored animator;
    // otherwise the same move would start again.
    _data->PreviousPlayerPosition = _data->PlayerPosition;
    SwitchPlayerViewAnimator(_data);
}

void AbstractTopScoresLeaderBoardWindowView::DisposeAnimator() {
    // Moving the pointer out first leaves the member empty while Dispose runs, so code called from
    // there finds no animator. The object is destroyed at the end of the statement.
    if (auto animator = std::move(_playerItemViewAnimator)) animator->Dispose();
}

void AbstractTopScoresLeaderBoardWindowView::OnTick() {
    // The animator runs before the layout, so the layout works with what this tick has already
    // moved.
    if (_playerItemViewAnimator) _playerItemViewAnimator->OnTick();
    if (_layout) _layout->OnTick();
}

// Click handlers are removed before the rows return to the pool, or a reused row would report its
// clicks through an old subscription as well. The list keeps its handles, and emptying it is left
// to the caller.
void AbstractTopScoresLeaderBoardWindowView::ReleaseAllPlayerViews() {
    for (const auto& row : _viewsList) {
        if (row) row->OnClickedEvent.Remove(this, &AbstractTopScoresLeaderBoardWindowView::OnPlayerViewClickedCallback);
    }
    _componentPoolFactory->ReleaseAllInstances();
}

void AbstractTopScoresLeaderBoardWindowView::Clear() {
    // Rows are cleared while the list still refers to them, before they go back to the pool.
    for (const auto& row : _viewsList) {
        if (row) row->Clear();
    }
    ReleaseAllPlayerViews();
    _viewsList.clear();
    _playerItemViewAnimator.reset();
    _isMoving = false;
    // The layout holds handles of its own, so it is emptied as well and stops arranging released
    // rows.
    if (_layout) _layout->SetItems({});
}

void AbstractTopScoresLeaderBoardWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_rulesButton) _rulesButton->onClick.Add(this, &AbstractTopScoresLeaderBoardWindowView::OnRulesClick);
    if (_retryButton) _retryButton->onClick.Add(this, &AbstractTopScoresLeaderBoardWindowView::OnRetryClick);
}

// Undoes the subscriptions of OnEnable, then returns the rows and drops the animator, so a hidden
// window keeps no pooled rows busy.
void AbstractTopScoresLeaderBoardWindowView::OnDisable() {
    GameWindowView::OnDisable();
    if (_rulesButton) _rulesButton->onClick.Remove(this, &AbstractTopScoresLeaderBoardWindowView::OnRulesClick);
    if (_retryButton) _retryButton->onClick.Remove(this, &AbstractTopScoresLeaderBoardWindowView::OnRetryClick);
    ReleaseAllPlayerViews();
    DisposeAnimator();
}

}  // namespace hv::events
