/*
 * Shows the streak as a scrolling column of day rows and plays the claim. The mediator turns the
 * manager's entities into _items, the one list that the later steps search by day, and the view
 * builds pooled rows from it. A claim runs as a chain: ReceiveRewards raises OnUpdate,
 * OnUpdateViews marks the claimed days and starts their rows, the view reports with OnViewUpdated,
 * OnViewsUpdated points at tomorrow's row, and OnNextDayShown closes the window. The view raises
 * that one signal for both stages, so the mediator swaps its handler between them.
 */
#include "rewards/bonus/DailyBonusWindow.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "contracts/game/IIconService.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"
#include "shell/sprites/AsyncSprite.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::rewards {

HV_COMPONENT(DailyBonusRewardView);
HV_COMPONENT(DailyBonusPanelRewardView);
HV_COMPONENT(DayItemView);
HV_COMPONENT(DailyBonusGiftView);
HV_COMPONENT(DailyBonusItemView);
HV_COMPONENT(DailyBonusWindowView);
HV_WINDOW(DailyBonusWindowMediator);

namespace {

constexpr char ProgressBarSprite[] = "DAILY_BONUS_PROGRESS_BAR";
constexpr Vec3 SmallPunch{0.1f};
constexpr Vec3 RewardPunch{0.2f};

// Accepts null because the badge parts passed in are optional. It ignores the time scale, as the
// row sequences that call it do, so the punch stays in step with them.
void Punch(SceneObject* object, Vec3 punch, float duration) {
    if (object) Tweens::PunchScale(*object, punch, duration, 10, 1).SetIgnoreTimeScale();
}

}  // namespace

// The parts of a row.

void DailyBonusRewardView::Describe(Fields<DailyBonusRewardView>& f) {
    f("icon", &DailyBonusRewardView::_icon);
    f("text", &DailyBonusRewardView::_text);
}

void DailyBonusRewardView::Set(const DailyBonusRewardVO& reward) {
    if (_icon) _icon->SetAsyncSprite(reward.Icon);
    SetText(_text, reward.Text);
}

void DailyBonusPanelRewardView::Describe(Fields<DailyBonusPanelRewardView>& f) {
    f("slots", &DailyBonusPanelRewardView::_slots);
}

void DailyBonusPanelRewardView::Set(const std::vector<DailyBonusRewardVO>& rewards) {
    // Goes over the slots and not the rewards, so that slots left over from an earlier, longer
    // list are switched off. With 3 slots and 2 rewards the third slot is hidden; rewards beyond
    // the last slot are not shown.
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) continue;
        _slots[i]->Object().SetActive(i < rewards.size());
        if (i < rewards.size()) _slots[i]->Set(rewards[i]);
    }
}

void DayItemView::Describe(Fields<DayItemView>& f) {
    f("numberText", &DayItemView::_numberText);
    f("dayText", &DayItemView::_dayText);
    f("pointer", &DayItemView::_pointer);
    f("pointerText", &DayItemView::_pointerText);
    f("skin", &DayItemView::_skin);
    f("checkMark", &DayItemView::_checkMark);
}

void DayItemView::SetTexts(const std::string& number, const std::string& day) {
    SetText(_numberText, number);
    SetText(_dayText, day);
}

void DayItemView::SetPointer(bool isShown, const std::string& text) {
    rewards::SetActive(_pointer, isShown);
    // The text is replaced even when the pointer is hidden, so no old words are left in it when it
    // is shown again.
    SetText(_pointerText, text);
}

// Leaves the pointer shown or hidden as it is, which is what a change of language needs.
void DayItemView::SetPointerText(const std::string& text) { SetText(_pointerText, text); }

void DailyBonusGiftView::Describe(Fields<DailyBonusGiftView>& f) {
    f("boxImage", &DailyBonusGiftView::_boxImage);
    f("boxAnimator", &DailyBonusGiftView::_boxAnimator);
    f("collectDuration", &DailyBonusGiftView::_collectDuration);
}

void DailyBonusGiftView::SetSprite(shell::AsyncSpritePtr sprite) {
    if (_boxImage) _boxImage->SetAsyncSprite(std::move(sprite));
}

void DailyBonusGiftView::AnimateIn(bool isImmediate) {
    // An inactive box plays nothing, so whoever reveals a box must activate it first and call this
    // afterwards, as StartScroll does.
    if (!_boxAnimator || !Object().ActiveInHierarchy()) return;
    if (isImmediate) {
        _boxAnimator->Play("InImmediate");
        _boxAnimator->SetTrigger("OnIdle");
    } else {
        _boxAnimator->Play("In");
    }
}

void DailyBonusGiftView::AnimateOut() {
    if (!_boxAnimator) return;
    // The flag is cleared together with the exit trigger, so IsReady turns false as soon as the
    // box starts to leave.
    _boxAnimator->SetBool("ready", false);
    _boxAnimator->SetTrigger("OnOut");
}

void DailyBonusGiftView::SetReady(bool isReady) {
    if (!_boxAnimator) return;
    _boxAnimator->SetBool("ready", isReady);
    // Only getting ready fires a trigger; the way back merely clears the flag.
    if (isReady) _boxAnimator->SetTrigger("OnReady");
}

// The animator's own flag is the only record of this state, so a gift without an animator is never
// ready.
bool DailyBonusGiftView::IsReady() const { return _boxAnimator && _boxAnimator->GetBool("ready"); }

// A row.

void DailyBonusItemView::Describe(Fields<DailyBonusItemView>& f) {
    f("progressLine", &DailyBonusItemView::_progressLine);
    f("separator", &DailyBonusItemView::_separator);
    // Both badges are required because SetData and the row animations use them without a null
    // test. The other parts may be absent.
    f("purpleDay", &DailyBonusItemView::_purpleDay).Required();
    f("yellowDay", &DailyBonusItemView::_yellowDay).Required();
    f("rewardPanels", &DailyBonusItemView::_rewardPanels);
    f("additionalReward", &DailyBonusItemView::_additionalReward);
    f("gift", &DailyBonusItemView::_gift);
    f("giftContainer", &DailyBonusItemView::_giftContainer);
}

// Stops a running animation with the row, so that its remaining steps do not go on changing a row
// that is no longer shown.
void DailyBonusItemView::OnDisable() { _sequence.Kill(); }

void DailyBonusItemView::SetRewards(const std::vector<DailyBonusRewardVO>& rewards, bool isShown) {
    for (const auto& panel : _rewardPanels) {
        if (panel) panel->Object().SetActive(false);
    }
    // Cleared before the early return, so that a day without rewards does not leave
    // UpdateToCompleted punching the panel of an earlier day.
    _activePanel = {};
    // The test for empty lists also protects the index below, where 0 - 1 would wrap around to a
    // huge unsigned number.
    if (rewards.empty() || _rewardPanels.empty()) return;
    // A day with more rewards than the largest panel shows what fits; all of them are granted.
    const size_t index = std::min(rewards.size(), _rewardPanels.size()) - 1;
    _activePanel = _rewardPanels[index];
    if (!_activePanel) return;
    _activePanel->Set(rewards);
    _activePanel->Object().SetActive(isShown);
}

// Sets the parts of the row for a day from scratch, since a pooled row may have shown another day
// in another state. It shows the end state at once; the change from available to collected is
// animated by UpdateToCompleted.
void DailyBonusItemView::SetData(const DailyBonusItem& item) {
    SetProgressLine(item.ProgressSprite);
    if (_additionalReward) {
        _additionalReward->Object().SetActive(item.AdditionalReward.has_value());
        if (item.AdditionalReward) _additionalReward->Set(*item.AdditionalReward);
    }
    const bool isCollected = item.State == DailyBonusState::Collected;
    // Both badges are filled although only one is visible, because a claim switches from the
    // yellow one to the purple one without calling SetData again.
    for (DayItemView* badge : {_purpleDay.Get(), _yellowDay.Get()}) {
        badge->SetTexts(item.DayNumberText, item.DayText);
        badge->SetPointer(false, "");
        // The check mark is hidden by its scale and not switched off, so that the claim can grow
        // it from 0 to 1.
        if (SceneObject* check = badge->CheckMark()) check->SetLocalScale(Vec3(isCollected ? 1.f : 0.f));
    }
    _purpleDay->Object().SetActive(isCollected);
    _yellowDay->Object().SetActive(!isCollected);
    if (_gift) _gift->SetSprite(item.BoxSprite);
    if (_gift) _gift->SetReady(item.State == DailyBonusState::Available);
    SetBoxActive(item.IsBoxActive);
    switch (item.State) {
        case DailyBonusState::Closed:
            _yellowDay->SetPointer(item.IsRewardPointerActive, item.RewardPointerText);
            SetRewards(item.Rewards, true);
            break;
        case DailyBonusState::Available:
            _yellowDay->SetPointer(false, "");
            // The day to claim shows what it gives; the claim punches it when it lands.
            SetRewards(item.Rewards, true);
            break;
        case DailyBonusState::Collected:
            _purpleDay->SetPointer(true, item.RewardPointerText);
            if (SceneObject* skin = _purpleDay->Skin()) skin->SetActive(true);
            SetRewards(item.Rewards, true);
            break;
    }
}

// Changes words only, so a new language does not disturb an animation or what is visible. The
// pointer's text goes to the badge that belongs to the day's state.
void DailyBonusItemView::SetTexts(const DailyBonusItem& item) {
    for (DayItemView* badge : {_purpleDay.Get(), _yellowDay.Get()}) badge->SetTexts(item.DayNumberText, item.DayText);
    (item.State == DailyBonusState::Collected ? _purpleDay : _yellowDay)->SetPointerText(item.RewardPointerText);
}

void DailyBonusItemView::AnimateGiftIn(bool isImmediate) {
    if (_gift) _gift->AnimateIn(isImmediate);
}

void DailyBonusItemView::SetSeparatorActive(bool isActive) { rewards::SetActive(_separator, isActive); }

void DailyBonusItemView::SetProgressLine(const shell::AsyncSpritePtr& sprite) {
    if (!_progressLine) return;
    _progressLine->SetAsyncSprite(sprite);
    // A null sprite means no line. That is how days past the last joined one are drawn.
    _progressLine->Object().SetActive(sprite != nullptr);
}

void DailyBonusItemView::SetBoxActive(bool isActive) {
    if (_giftContainer) _giftContainer->SetActive(isActive);
}

void DailyBonusItemView::UpdateToCompleted(const DailyBonusItem& item) {
    // A second request during an animation is dropped; the running one goes on and reports its own
    // end.
    if (IsAnimating()) return;
    // Without a gift the wait for the box is 0 and the steps after it simply move up.
    const float collect = _gift ? _gift->CollectDuration() : 0.f;
    _sequence = Tweens::NewSequence();
    _sequence.SetOwner(*this).SetIgnoreTimeScale();
    // The intervals add up, as each is appended to the last: the purple badge appears at 0.2 s,
    // its skin at 0.4 s, and the swap of badges comes at 0.8 s. The box's own time follows, then
    // 0.3, 0.5 and 1 s, so the end is reported 2.6 s plus that time after the start. For a box
    // that takes 0.5 s this is 3.1 s.
    _sequence.AppendInterval(0.2f).AppendCallback({this, [this] { _purpleDay->Object().SetActive(true); }});
    _sequence.AppendInterval(0.2f).AppendCallback({this, [this] {
                                                       if (SceneObject* check = _purpleDay->CheckMark())
                                                           check->SetLocalScale(Vec3(0));
                                                       if (SceneObject* skin = _purpleDay->Skin()) {
                                                           skin->SetActive(true);
                                                           Punch(skin, SmallPunch, 0.4f);
                                                       }
                                                   }});
    // The sprite is copied into the callback, as the pointer's text is further down. The item
    // belongs to a list that is local to OnUpdateViews and is gone long before these steps run.
    _sequence.AppendInterval(0.4f).AppendCallback(
        {this, [this, sprite = item.ProgressSprite] {
             if (SceneObject* check = _purpleDay->CheckMark())
                 Tweens::Scale(*check, 1.f, 0.2f).SetEase(Ease::InOutQuint).SetIgnoreTimeScale();
             SetProgressLine(sprite);
             _yellowDay->Object().SetActive(false);
             if (_gift) _gift->AnimateOut();
         }});
    // Waits until the box has played its exit, since switching its container off earlier would cut
    // that short.
    _sequence.AppendInterval(collect).AppendCallback({this, [this] { SetBoxActive(false); }});
    _sequence.AppendInterval(0.3f).AppendCallback({this, [this] {
                                                       // A day without rewards has no panel to show; the
                                                       // sequence goes on to the pointer all the same.
                                                       if (!_activePanel) return;
                                                       _activePanel->Object().SetActive(true);
                                                       Punch(&_activePanel->Object(), RewardPunch, 0.3f);
                                                   }});
    _sequence.AppendInterval(0.5f).AppendCallback({this, [this, text = item.RewardPointerText] {
                                                       _purpleDay->SetPointer(true, text);
                                                       Punch(_purpleDay->Pointer(), SmallPunch, 0.4f);
                                                   }});
    // The last step tells the window that this row is done. The second before it leaves the
    // pointer time to be read.
    _sequence.AppendInterval(1.f).AppendCallback({this, [this] { OnAnimationsComplete.Invoke(); }});
}

void DailyBonusItemView::UpdateToNext(const DailyBonusItem& item) {
    if (IsAnimating()) return;
    _sequence = Tweens::NewSequence();
    _sequence.SetOwner(*this).SetIgnoreTimeScale();
    _sequence.AppendInterval(0.2f).AppendCallback({this, [this, text = item.RewardPointerText] {
                                                       _yellowDay->SetPointer(true, text);
                                                       Punch(_yellowDay->Pointer(), SmallPunch, 0.4f);
                                                   }});
    // The 2 s pause keeps tomorrow's pointer on screen, because the signal raised here leads to
    // the closing of the window.
    _sequence.AppendInterval(2.f).AppendCallback({this, [this] { OnAnimationsComplete.Invoke(); }});
}

// The window.

void DailyBonusWindowView::Describe(Fields<DailyBonusWindowView>& f) {
    f.Base<GameWindowView>();
    // These three are required: the scroll, the button's click event and the row pool are used
    // without a null test.
    f("scroll", &DailyBonusWindowView::_scroll).Required();
    f("claimButton", &DailyBonusWindowView::_claimButton).Required();
    f("rows", &DailyBonusWindowView::_rows).Required();
}

void DailyBonusWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    _claimButton->onClick.Add(this, &DailyBonusWindowView::OnClaim);
}

void DailyBonusWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    _claimButton->onClick.Remove(this, &DailyBonusWindowView::OnClaim);
    // The slide has to end with the view, as its callbacks move the scroll and call back into the
    // mediator.
    _scrollSequence.Kill();
}

void DailyBonusWindowView::SetClaimButtonText(std::string text) { SetButtonLabel(_claimButton, std::move(text)); }

void DailyBonusWindowView::SetClaimInteractable(bool interactable) {
    if (_claimButton) _claimButton->SetInteractable(interactable);
}

// Rebuilds the column. The items must come in ascending order of days: each row goes in front of
// the earlier ones, so days 1, 2, 3 stand as 3, 2, 1 from the top, and the last row made is the
// top one.
void DailyBonusWindowView::SetEntities(const std::vector<DailyBonusItem>& items) {
    _rows->ReleaseAllInstances();
    _rowsByDay.clear();
    DailyBonusItemView* top = nullptr;
    for (const DailyBonusItem& item : items) {
        auto* row = _rows->Get<DailyBonusItemView>();
        // When the pool yields no row the day is left out of the map too, and RowOf then returns
        // null for it.
        if (!row) continue;
        row->ID = item.ID;
        row->SetData(item);
        row->SetSeparatorActive(true);
        row->Object().SetSiblingIndex(0);  // Later days stand above earlier ones.
        _rowsByDay[item.ID] = *row;
        top = row;
    }
    // Nothing stands above the top row, so it alone goes without a separator.
    if (top) top->SetSeparatorActive(false);
}

void DailyBonusWindowView::SetEntityTexts(const std::vector<DailyBonusItem>& items) {
    for (const DailyBonusItem& item : items) {
        if (DailyBonusItemView* row = RowOf(item.ID)) row->SetTexts(item);
    }
}

// Null for a day that has no row, so callers have to test the result.
DailyBonusItemView* DailyBonusWindowView::RowOf(int id) const {
    const auto found = _rowsByDay.find(id);
    return found == _rowsByDay.end() ? nullptr : found->second.Get();
}

// Slides from the top of the column to day 1 at the bottom while the boxes appear, then calls
// back. Position 1 is the top and 0 the bottom.
void DailyBonusWindowView::StartScroll(Callback callback) {
    _scroll->SetVerticalPosition(1);
    std::vector<DailyBonusItemView*> rows;
    // The map is ordered by day, so walking it backwards yields the rows from the top of the
    // column down.
    for (auto it = _rowsByDay.rbegin(); it != _rowsByDay.rend(); ++it) {
        if (DailyBonusItemView* row = it->second.Get()) rows.push_back(row);
    }
    for (DailyBonusItemView* row : rows) row->SetBoxActive(false);
    _scrollSequence = Tweens::NewSequence();
    _scrollSequence.SetOwner(*this).SetIgnoreTimeScale();
    // The boxes appear from the top day down, spread over the slide.
    const float step = rows.empty() ? 0.f : ScrollTime / static_cast<float>(rows.size()) + 0.1f;
    float at = BoxesStartDelay;
    for (DailyBonusItemView* row : rows) {
        // Keeps the day and not the row, because SetEntities may have handed out other rows by the
        // time this runs; a day without a row is skipped.
        _scrollSequence.InsertCallback(at, {this, [this, id = row->ID] {
                                                if (DailyBonusItemView* shown = RowOf(id)) {
                                                    // The box must be active before its animation
                                                    // starts, as AnimateIn does nothing on an inactive
                                                    // object. Day 1, the bottom row, gets the immediate
                                                    // variant.
                                                    shown->SetBoxActive(true);
                                                    shown->AnimateGiftIn(id == 1);
                                                }
                                            }});
        at += step;
    }
    _scrollSequence.Insert(ScrollDelay, Tweens::Float(1.f, 0.f, ScrollTime,
                                                      {this,
                                                       [this](float t) {
                                                           // An ease-out sine from the top to the bottom.
                                                           _scroll->SetVerticalPosition(t);
                                                       }})
                                            .SetEase(Ease::OutSine));
    // The claim waits for the slide only, not for the last boxes.
    _scrollSequence.InsertCallback(ScrollDelay + ScrollTime, {this, [this, callback = std::move(callback)] {
                                                                  _scroll->SetVerticalPosition(0);
                                                                  callback();
                                                              }});
}

void DailyBonusWindowView::SetScrollToItemPosition(int id) {
    DailyBonusItemView* row = RowOf(id);
    auto* rect = row ? row->Object().GetComponent<RectTransform>() : nullptr;
    // Covers both a day without a row, such as day 0 before a streak has begun, and a row that has
    // no rectangle to scroll to.
    if (!rect) {
        _scroll->SetVerticalPosition(0);  // Without that day, where every streak starts.
        return;
    }
    _scroll->ScrollToCenter(*rect);
}

// Starts the rows of the claimed days together and waits for the last one in the list only, so the
// list must be sorted with the latest day at the end.
void DailyBonusWindowView::UpdateEntityViewToCompleted(const std::vector<DailyBonusItem>& items) {
    // A row still being waited for from an earlier call is let go first, so that its end is not
    // taken for the end of this one.
    if (_currentView) _currentView->OnAnimationsComplete.Remove(this, &DailyBonusWindowView::OnRowAnimationsComplete);
    _currentView = {};
    for (const DailyBonusItem& item : items) {
        DailyBonusItemView* row = RowOf(item.ID);
        if (row) row->UpdateToCompleted(item);
        _currentView = row ? Handle<DailyBonusItemView>(*row) : Handle<DailyBonusItemView>();
    }
    // With nothing to wait for the signal is raised inside this very call, so the listener has to
    // be attached before calling.
    if (!_currentView) return OnViewUpdated.Invoke();
    _currentView->OnAnimationsComplete.Add(this, &DailyBonusWindowView::OnRowAnimationsComplete);
}

void DailyBonusWindowView::UpdateEntityViewToNext(const DailyBonusItem& item) {
    if (_currentView) _currentView->OnAnimationsComplete.Remove(this, &DailyBonusWindowView::OnRowAnimationsComplete);
    DailyBonusItemView* row = RowOf(item.ID);
    _currentView = row ? Handle<DailyBonusItemView>(*row) : Handle<DailyBonusItemView>();
    if (!row) return OnViewUpdated.Invoke();
    // Attached before the animation starts, so its end cannot be missed. A missing row has already
    // been reported above as finished.
    row->OnAnimationsComplete.Add(this, &DailyBonusWindowView::OnRowAnimationsComplete);
    row->UpdateToNext(item);
}

void DailyBonusWindowView::OnRowAnimationsComplete() {
    // The listener comes off before the signal goes out: the mediator's answer may call
    // UpdateEntityViewToNext, which puts another row into _currentView, and removing it afterwards
    // would cut off that new row.
    if (_currentView) _currentView->OnAnimationsComplete.Remove(this, &DailyBonusWindowView::OnRowAnimationsComplete);
    OnViewUpdated.Invoke();
}

void DailyBonusWindowView::UpdateProgressLine(const DailyBonusItem& item) {
    // The delay lets the line appear while the claimed rows are already animating. Day and sprite
    // are copied, and the row is looked up again when the time comes.
    Tweens::DelayedCall(0.4f, {this, [this, id = item.ID, sprite = item.ProgressSprite] {
                                   if (DailyBonusItemView* row = RowOf(id)) row->SetProgressLine(sprite);
                               }});
}

// The mediator.

std::shared_ptr<DailyBonusData> DailyBonusWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<DailyBonusData>();
    data->DisableBack = true;
    return data;
}

void DailyBonusWindowMediator::OnMediate() {
    Target()->CLAIM.Add(this, &DailyBonusWindowMediator::OnClaimClicked);
    // OnViewUpdated is not followed here; the claim attaches its handlers one after the other.
    _dailyBonusManager->OnUpdate.Add(this, &DailyBonusWindowMediator::OnUpdateViews);
}

void DailyBonusWindowMediator::OnUnMediate() {
    Target()->CLAIM.Remove(this, &DailyBonusWindowMediator::OnClaimClicked);
    // Either handler may still be attached when the window goes in the middle of a claim, so both
    // are removed.
    Target()->OnViewUpdated.Remove(this, &DailyBonusWindowMediator::OnViewsUpdated);
    Target()->OnViewUpdated.Remove(this, &DailyBonusWindowMediator::OnNextDayShown);
    _dailyBonusManager->OnUpdate.Remove(this, &DailyBonusWindowMediator::OnUpdateViews);
}

DailyBonusRewardVO DailyBonusWindowMediator::RewardOf(const persistence::RewardItem& item) {
    return {_iconService->GetGeneralItemIcon(item.Id), RewardCountText(item)};
}

// Japanese, Korean and Chinese write the day's number inside the word for it ("3日目", "第3天").
std::string DailyBonusWindowMediator::DayNumberText(int day) {
    return ReplaceAll(Localize("TXT_DAY_NUMBER"), "{0}", std::to_string(day));
}

void DailyBonusWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    DailyBonusWindowView& view = *Target();
    const std::string dayText = Localize("TXT_DAY");

    _items.clear();
    // An entity without a bonus still gets its row, only without rewards or a box picture.
    for (const DailyBonusEntity& entity : _dailyBonusManager->GetDailyBonusEntities()) {
        DailyBonusItem item{
            .ID = entity.ID, .State = entity.State, .DayNumberText = DayNumberText(entity.ID), .DayText = dayText};
        if (entity.DailyBonus) {
            for (const persistence::RewardItem& reward : entity.DailyBonus->Reward)
                item.Rewards.push_back(RewardOf(reward));
            if (entity.IsAdditionalAvailable) item.AdditionalReward = RewardOf(entity.DailyBonus->BonusItem);
        }
        const bool isCollected = entity.State == DailyBonusState::Collected;
        item.IsBoxActive = !isCollected;
        // The box follows the day within the cycle, not the day of the streak: with a cycle of 7,
        // day 9 shows the box of day 2.
        if (!isCollected && entity.DailyBonus) item.BoxSprite = _iconService->GetDailyBonusBox(entity.DailyBonus->Day);
        if (isCollected) {
            item.IsRewardPointerActive = true;
            item.RewardPointerText = Localize("TXT_REWARD_RECEIVED");
        }
        _items.push_back(std::move(item));
    }
    // The line joins the collected days, from day 1 up.
    for (size_t i = 0; i + 1 < _items.size() && _items[i + 1].State == DailyBonusState::Collected; ++i)
        _items[i].ProgressSprite = _spriteManager->GetSprite(ProgressBarSprite);
    if (_dailyBonusManager->CurrentDay() == 1) {
        // On the first day the rows are built with hidden boxes, since StartScroll reveals them
        // one by one. It has to happen before SetEntities, which reads this flag into the rows.
        for (DailyBonusItem& item : _items) item.IsBoxActive = false;
    }
    view.SetEntities(_items);

    if (_dailyBonusManager->CurrentDay() == 1) {
        // OnClaimClicked returns while this is set, and the slide's callback clears it.
        _isAnimationPlaying = true;
        // The claim waits for the slide, and shows that it does.
        view.SetClaimInteractable(false);
        view.StartScroll({this, [this] {
                              _isAnimationPlaying = false;
                              Target()->SetClaimInteractable(true);
                          }});
    } else {
        // On the other days there is no slide: the list opens with the current day in view.
        view.SetScrollToItemPosition(_dailyBonusManager->CurrentDay());
    }
}

void DailyBonusWindowMediator::UpdateLocales() {
    DailyBonusWindowView& view = *Target();
    view.SetClaimButtonText(Localize("BTN_CLAIM"));
    view.SetTitleLabel(Localize("TITLE_DAILY_BONUS"));
    const std::string dayText = Localize("TXT_DAY");
    // The items themselves are updated and not just the labels, because the claim later copies
    // them to animate the rows and would otherwise bring back words of the old language.
    for (DailyBonusItem& item : _items) {
        item.DayNumberText = DayNumberText(item.ID);
        item.DayText = dayText;
        // A claimed day says so; the one pointer on a day still closed names tomorrow.
        if (!item.RewardPointerText.empty())
            item.RewardPointerText =
                Localize(item.State == DailyBonusState::Collected ? "TXT_REWARD_RECEIVED" : "TXT_GET_TOMORROW");
    }
    view.SetEntityTexts(_items);
}

void DailyBonusWindowMediator::OnClaimClicked() {
    if (_isAnimationPlaying) return;
    Target()->CLAIM.Remove(this, &DailyBonusWindowMediator::OnClaimClicked);  // One claim a window.
    // An empty list means there is nothing to pay or animate, so the window closes at once and
    // passes the abort on itself.
    if (_dailyBonusManager->PendingRewardsIdList().empty()) {
        Close(false);
        return RaiseAborted();
    }
    // OnUpdateViews runs inside this call, while the days are still pending. When it returns the
    // rewards are granted and the list is empty, but the rows have only begun to move.
    _dailyBonusManager->ReceiveRewards();
    Target()->SetClaimInteractable(false);
    // The flight ends after this window has gone, so its callback holds only the chain.
    FlyRewardsToHud(*_injector, {}, Callback([sequence = Data() ? Data()->Sequence : nullptr] {
        if (sequence && sequence->ABORTED) sequence->ABORTED();
    }));
}

// Marks the claimed days in _items and starts their animation. It depends on the manager raising
// OnUpdate before it clears the pending days.
void DailyBonusWindowMediator::OnUpdateViews() {
    _isAnimationPlaying = true;
    const std::vector<int> pending = _dailyBonusManager->PendingRewardsIdList();
    std::vector<DailyBonusItem> claimed;
    for (size_t i = 0; i < pending.size(); ++i) {
        const auto found = std::ranges::find(_items, pending[i], &DailyBonusItem::ID);
        if (found == _items.end()) continue;
        found->State = DailyBonusState::Collected;
        found->IsRewardPointerActive = true;
        found->RewardPointerText = Localize("TXT_REWARD_RECEIVED");
        // Each claimed day except the last gets a line to the day after it. When days 4 and 5 are
        // claimed, day 4 gets it here, day 5 stays without, and day 3 gets its line further down.
        if (i + 1 < pending.size()) found->ProgressSprite = _spriteManager->GetSprite(ProgressBarSprite);
        // The copy is taken after the changes above, so the row is animated with the new state,
        // text and line.
        claimed.push_back(*found);
    }
    // Puts the earliest claimed day first, for the search below, and the latest last, where the
    // view expects the row to wait for.
    std::ranges::sort(claimed, {}, &DailyBonusItem::ID);
    if (!claimed.empty()) {
        const auto before = std::ranges::find(_items, claimed.front().ID - 1, &DailyBonusItem::ID);
        // A claim that begins with day 1 looks for day 0, finds nothing and has no earlier line to
        // draw.
        if (before != _items.end()) {
            before->ProgressSprite = _spriteManager->GetSprite(ProgressBarSprite);
            Target()->UpdateProgressLine(*before);
        }
    }
    // Has to come before the call below, which can raise the signal at once when there is no row
    // to animate.
    Target()->OnViewUpdated.Add(this, &DailyBonusWindowMediator::OnViewsUpdated);
    Target()->UpdateEntityViewToCompleted(claimed);
}

void DailyBonusWindowMediator::OnViewsUpdated() {
    // Taken off first, because the next stage raises the same signal for OnNextDayShown, and this
    // handler would otherwise run again.
    Target()->OnViewUpdated.Remove(this, &DailyBonusWindowMediator::OnViewsUpdated);
    // The items reach at least one day past the streak's current day, so tomorrow's row is
    // normally among them, also at the end of a cycle.
    const auto next = std::ranges::find(_items, _dailyBonusManager->NextDayId(), &DailyBonusItem::ID);
    if (next == _items.end()) return;
    // A non-empty text is also the mark by which UpdateLocales knows that this closed day carries
    // a pointer to translate.
    next->RewardPointerText = Localize("TXT_GET_TOMORROW");
    next->IsRewardPointerActive = true;
    Target()->OnViewUpdated.Add(this, &DailyBonusWindowMediator::OnNextDayShown);
    Target()->UpdateEntityViewToNext(*next);
}

void DailyBonusWindowMediator::OnNextDayShown() {
    Target()->OnViewUpdated.Remove(this, &DailyBonusWindowMediator::OnNextDayShown);
    // Closes with false, so the end of a claim does not raise the abort as the close icon does.
    Close(false);
}

void DailyBonusWindowMediator::RaiseAborted() {
    if (const auto data = Data()) data->RaiseOnSequenceAborted();
}

void DailyBonusWindowMediator::Close(bool byIconClick) {
    ui::GameWindowMediatorBase::Close(byIconClick);
    // Only the icon passes the abort on from here; OnClaimClicked raises it itself when there was
    // nothing to claim.
    if (byIconClick) RaiseAborted();
}

}  // namespace hv::rewards
