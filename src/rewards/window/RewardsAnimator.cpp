/*
 * Plays the rewards window as timed sequences: the window comes in, the chest opens and throws out
 * its rewards one by one, and the window leaves. Show, StartDispatch and Hide each start with
 * Begin, which replaces the running sequence, and then queue their stages through Step. Views act
 * inside callbacks when their turn comes, but the durations are read while the sequence is being
 * built. Rewards, _itemViews and _projectiles share one index, set up by StartDispatch and used
 * later by DropReward and ShowItem. Initialize has to come first, since a missing chest gets
 * stages of zero length.
 */
#include "rewards/window/RewardsAnimator.hpp"

#include <fmt/format.h>

#include "framework/log/Log.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/views/ChestViews.hpp"
#include "rewards/views/Configurators.hpp"

namespace hv::rewards {

using economy::GeneralItemId;

// Either argument may be empty: without a chest its stages do nothing, and without a configurator
// ShowItem passes on a null sprite. A configurator that is given must stay alive as long as items
// can still be shown.
void RewardsAnimator::Initialize(Handle<RewardsWindowChestView> chestView, RewardsConfigurator* configurator) {
    ChestView = chestView;
    _configurator = configurator;
}

// Only one sequence runs at a time, so the old one is killed before its successor is built.
// Callers append to the returned value after it has been stored in _sequence, so both must refer
// to the same underlying sequence; otherwise Kill and Complete would miss the stages.
Sequence RewardsAnimator::Begin(AnimationType type) {
    _sequence.Kill();
    ActiveAnimationType = type;
    Sequence sequence = Tweens::NewSequence();
    sequence.SetOwner(*this);
    // The type is captured by value, so both events name the animation they belong to even if
    // ActiveAnimationType has changed since.
    sequence.OnStart({this, [this, type] { Raise(type, AnimationState::Started); }});
    sequence.OnComplete({this, [this, type] { Raise(type, AnimationState::Ended); }});
    _sequence = sequence;
    return sequence;
}

// Appends a wait, the action, and then room for the action to play out. With a delay of 0.2 and a
// duration of 0.5 the next stage begins 0.7 later. A negative duration counts as 0, so it cannot
// shorten the sequence.
void RewardsAnimator::Step(Sequence& sequence, Callback action, float duration, float delay) const {
    sequence.Append(Tweens::NewSequence()
                        .AppendInterval(delay)
                        .AppendCallback(std::move(action))
                        .AppendInterval(std::max(duration, 0.0f)));
}

// Backdrop, chest and controls follow one another without overlap. Each callback tests its handle
// again, because the view may have gone between building the sequence and reaching the stage; the
// time reserved for it then passes with nothing happening.
void RewardsAnimator::Show() {
    Sequence sequence = Begin(AnimationType::Show);
    Step(sequence,
         {this,
          [this] {
              if (_backView) _backView->Show();
          }},
         _backView ? _backView->ShowDuration() : 0);
    Step(sequence,
         {this,
          [this] {
              if (ChestView) ChestView->AnimateIn(false);
          }},
         ChestView ? ChestView->InDuration() : 0);
    Step(sequence,
         {this,
          [this] {
              if (_controlsView) _controlsView->Show();
          }},
         _controlsView ? _controlsView->ShowDuration() : 0);
}

// Chosen by the size of Rewards, so the list must be set before this is called. One reward gets
// the big template, two the middle one, and an empty list or three and more the small one.
const Template& RewardsAnimator::ItemTemplate() const {
    switch (Rewards.size()) {
        case 1: return _rewardBig;
        case 2: return _rewardMiddle;
        default: return _rewardSmall;
    }
}

// Builds the whole dispatch up front: picks the area, creates hidden items and projectiles, then
// queues the stages. Rewards is replaced first because the area and the template both depend on
// its size.
void RewardsAnimator::StartDispatch(std::vector<persistence::RewardItem> rewards, const Callback& onRewardDropped) {
    Rewards = std::move(rewards);
    Sequence sequence = Begin(AnimationType::Dispatch);

    _activeAreaView = {};
    for (const auto& area : _areaViews) {
        // The first area whose slot count equals the number of rewards wins. With no rewards, the
        // first area present will do.
        if (area && (Rewards.empty() || area->SlotsCount() == static_cast<int>(Rewards.size()))) {
            _activeAreaView = area;
            break;
        }
    }
    if (!_activeAreaView && !Rewards.empty())
        Log::Warning({}, fmt::format("The rewards window has no slots for {} rewards; those that fit are shown",
                                     Rewards.size()));
    // With no exact match the area with the most slots is taken, and the strict comparison lets
    // the earlier one win a tie. For 5 rewards and areas of 1, 2 and 3 slots, that is the area of
    // 3. If there are no areas at all, the handle stays empty and the slot count below is 0.
    if (!_activeAreaView) {
        for (const auto& area : _areaViews) {
            if (area && (!_activeAreaView || area->SlotsCount() > _activeAreaView->SlotsCount()))
                _activeAreaView = area;
        }
    }

    _itemViews.clear();
    _projectiles.clear();
    const Template& itemTemplate = ItemTemplate();
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        if (itemTemplate && _itemsRoot) {
            SceneObject& item = itemTemplate.Instantiate(&_itemsRoot->Object());
            item.SetActive(false);
            _itemViews.emplace_back(item.GetComponent<RewardsWindowItemView>());
        } else {
            // An empty handle still takes its place, so index i means the same reward in all three
            // lists.
            _itemViews.emplace_back();
        }
        if (_projectile && _projectilesRoot) {
            SceneObject& projectile = _projectile.Instantiate(&_projectilesRoot->Object());
            projectile.SetActive(false);
            _projectiles.emplace_back(projectile);
        } else {
            _projectiles.emplace_back();
        }
    }

    Step(sequence,
         {this,
          [this] {
              if (_controlsView) _controlsView->OpenClicked();
          }},
         _controlsView ? _controlsView->OpenClickedDuration() : 0);
    Step(sequence,
         {this,
          [this] {
              if (ChestView) ChestView->AnimateOpen();
          }},
         ChestView ? ChestView->OpenDuration() : 0);
    const int slots = _activeAreaView ? _activeAreaView->SlotsCount() : 0;
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        // The chest's throwing animation is queued once per reward, including rewards that have no
        // slot.
        Step(sequence,
             {this,
              [this] {
                  if (ChestView) ChestView->AnimateDispatch();
              }},
             ChestView ? ChestView->DispatchDuration() : 0);
        sequence.AppendInterval(0.1f);
        // Queued before the flight, because DropReward puts the projectile at the chest and makes
        // it visible. The callback is captured by copy: the parameter is a reference and may be
        // gone by the time this runs.
        sequence.AppendCallback({this, [this, i, onRewardDropped] { DropReward(i, onRewardDropped); }});
        // More rewards than slots: every one is granted, and those that fit are shown.
        const bool hasSlot = static_cast<int>(i) < slots && _projectiles[i];
        if (hasSlot) {
            // Read now, while the sequence is being built, so the flight does not follow a slot
            // that moves afterwards.
            const Vec3 target = _activeAreaView->Slots()[i]->Object().Position();
            sequence.Append(Tweens::Move(*_projectiles[i], target, _projectileFlyDuration).SetEase(Ease::InQuad));
        }
        // Queued even without a flight. With 5 rewards and 3 slots, the last two still take this
        // time, but ShowItem returns before showing anything. If only the projectile is missing,
        // the item still appears in its slot.
        Step(sequence, {this, [this, i] { ShowItem(i); }}, _rewardItemShowDuration);
    }
    Step(sequence,
         {this,
          [this] {
              if (ChestView) ChestView->AnimateEmpty();
          }},
         ChestView ? ChestView->EmptyDuration() : 0);
    Step(sequence,
         {this,
          [this] {
              if (_controlsView) _controlsView->Highlight();
          }},
         _controlsView ? _controlsView->HighlightDuration() : 0);
}

// Jumps a running dispatch to its end and leaves other animations alone. Rewards are reported by
// callbacks inside the sequence, so the jump has to run them and not merely skip past them.
void RewardsAnimator::FinishDispatch() {
    if (IsDispatching()) _sequence.Complete(true);
}

void RewardsAnimator::DropReward(std::size_t index, const Callback& onRewardDropped) {
    if (index < _projectiles.size() && _projectiles[index] && ChestView) {
        const int slots = _activeAreaView ? _activeAreaView->SlotsCount() : 0;
        if (static_cast<int>(index) < slots) {
            _projectiles[index]->SetPosition(ChestView->Position());
            _projectiles[index]->SetActive(true);
        }
    }
    // Kept outside the checks above, so each reward is reported even when it has no slot,
    // projectile or chest to show it with.
    if (onRewardDropped) onRewardDropped();
}

void RewardsAnimator::ShowItem(std::size_t index) {
    // Comes before the early return, so a projectile that has landed is hidden even if there is no
    // item view to take its place.
    if (index < _projectiles.size() && _projectiles[index]) _projectiles[index]->SetActive(false);
    const int slots = _activeAreaView ? _activeAreaView->SlotsCount() : 0;
    if (index >= _itemViews.size() || !_itemViews[index] || static_cast<int>(index) >= slots) return;
    // Within range because StartDispatch adds one item view, possibly empty, for each reward, and
    // the index was checked against that list.
    const persistence::RewardItem& reward = Rewards[index];
    const Handle<RectTransform>& slot = _activeAreaView->Slots()[index];
    RewardsWindowItemViewEntity entity;
    entity.Sprite = _configurator ? _configurator->GetSprite(reward.Id) : nullptr;
    entity.Count = reward.Quantity;
    entity.Position = slot->AnchoredPosition();
    // This is the slot's scale, not its width and height: a slot scaled to 0.8 passes on 0.8.
    entity.Size = Vec2(slot->Object().LocalScale());
    entity.FormattedCount = FormattedCount(reward.Quantity, reward.Id);
    RewardsWindowItemView& item = *_itemViews[index];
    // Data goes in before the item is activated, so it does not appear with blank contents.
    item.SetData(entity);
    item.SetActive(true);
    item.Show();
}

// Runs in the reverse order of Show, with the items leaving between the start of the controls'
// exit and the chest's own.
void RewardsAnimator::Hide() {
    Sequence sequence = Begin(AnimationType::Hide);
    Step(sequence,
         {this,
          [this] {
              if (_controlsView) _controlsView->Hide();
          }},
         _controlsView ? _controlsView->HideDuration() : 0);
    for (const auto& item : _itemViews) {
        // Items that were never shown, such as those beyond the last slot, are skipped and add no
        // time.
        if (!item || !item->IsActive()) continue;
        // A copy for the callback to keep, since the loop's reference ends here and _itemViews may
        // be refilled later.
        Handle<RewardsWindowItemView> handle = item;
        // Joined, not appended, so the items run alongside one another. Each waits the same delay,
        // so they start to hide together and three items take no longer than the slowest of them.
        sequence.Join(Tweens::NewSequence()
                          .AppendInterval(_delayBetweenItemsActions)
                          .AppendCallback({this,
                                           [handle] {
                                               if (handle) handle->Hide();
                                           }})
                          .AppendInterval(item->HideDuration()));
    }
    Step(sequence,
         {this,
          [this] {
              if (ChestView) ChestView->AnimateOut();
          }},
         ChestView ? ChestView->OutDuration() : 0);
    Step(sequence,
         {this,
          [this] {
              if (_backView) _backView->Hide();
          }},
         _backView ? _backView->HideDuration() : 0);
}

// Only hides the items; their handles stay in the list until the next StartDispatch clears it.
void RewardsAnimator::ResetItems() {
    for (const auto& item : _itemViews) {
        if (item) item->SetActive(false);
    }
}

void RewardsAnimator::ResetProjectiles() {
    for (const auto& projectile : _projectiles) {
        if (projectile) projectile->SetActive(false);
    }
}

// Starts at index 1, so the first reward stays unlocked: of three items, the second and third are
// locked. It works on the item views that StartDispatch created, so calling it earlier, or with a
// single reward, changes nothing.
void RewardsAnimator::LockAdsRewards() {
    for (std::size_t i = 1; i < _itemViews.size(); ++i) {
        if (!_itemViews[i]) continue;
        _itemViews[i]->SetIsLocked(true);
        _itemViews[i]->OnClicked.Add(this, &RewardsAnimator::OnItemClick);
    }
}

// Unsubscribes from the clicked item before passing the event on, so a second tap on it is not
// reported. Other locked items stay subscribed, and the lock itself is not lifted here.
void RewardsAnimator::OnItemClick(RewardsWindowItemView& item) {
    item.OnClicked.Remove(this, &RewardsAnimator::OnItemClick);
    OnLockedAdsRewardClick.Invoke();
}

// The sequence goes first, because its callbacks read Rewards by index and must not run once the
// list is empty.
void RewardsAnimator::Dispose() {
    _sequence.Kill();
    Rewards.clear();
}

// For the Infinity items the count is a length of time and goes through the time formatter.
// Anything else is shown as a quantity, so 3 becomes x3.
std::string RewardsAnimator::FormattedCount(int count, GeneralItemId itemId) {
    switch (itemId) {
        case GeneralItemId::InfinityLives:
        case GeneralItemId::InfinityLineBooster:
        case GeneralItemId::InfinityBombBooster:
        case GeneralItemId::InfinityColorBombBooster: return TimeHelper::Format(count, false, true, false, false);
        default: return fmt::format("x{}", count);
    }
}

// The backdrop and the controls are not marked Required, which is why each use of them tests the
// handle and falls back to a duration of 0.
void RewardsAnimator::Describe(Fields<RewardsAnimator>& f) {
    f("itemsRoot", &RewardsAnimator::_itemsRoot).Required();
    f("rewardSmall", &RewardsAnimator::_rewardSmall).Required();
    f("rewardMiddle", &RewardsAnimator::_rewardMiddle).Required();
    f("rewardBig", &RewardsAnimator::_rewardBig).Required();
    f("projectilesRoot", &RewardsAnimator::_projectilesRoot).Required();
    f("projectile", &RewardsAnimator::_projectile).Required();
    f("projectileFlyDuration", &RewardsAnimator::_projectileFlyDuration);
    f("rewardItemShowDuration", &RewardsAnimator::_rewardItemShowDuration);
    f("delayBetweenActions", &RewardsAnimator::_delayBetweenActions);
    f("delayBetweenItemsActions", &RewardsAnimator::_delayBetweenItemsActions);
    f("backView", &RewardsAnimator::_backView);
    f("areaViews", &RewardsAnimator::_areaViews).Required();
    f("controlsView", &RewardsAnimator::_controlsView);
}
HV_COMPONENT(RewardsAnimator);

}  // namespace hv::rewards
