/*
 * Runs the three pre-level booster slots, from their records to what each slot shows and does when
 * tapped. ComputeState derives a slot's state from the inventory and the free-video offer, the
 * mediator keeps it in _boosterItemState, and ApplyState hands it to the view and starts what the
 * state needs. The view remembers the state it last showed, and the mediator compares against that
 * to tell entering a state from repeating it. Mediate subscribes to the inventory, the locale and
 * the buttons, and UnMediate takes those subscriptions back. The slots of one window share a
 * record that ends the offer for them together.
 */
#include "level/windows/BoosterItem.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/constants/AnimationConstants.hpp"
#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/Countdown.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/widgets/Switchers.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::level {
namespace {

using economy::GeneralItemId;
using enum BoosterItemState;
namespace Animations = persistence::AnimationConstants;

// An empty handle is skipped, so callers can pass parts that a layout leaves out. SetActive is
// called only on a real change, which matters because SetState runs again on every inventory
// change.
void Show(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Switches the object that carries the component, not the component itself, so a button disappears
// together with its children.
template <class T>
void Show(const Handle<T>& component, bool active) {
    if (component) Show(Handle<SceneObject>(component->Object()), active);
}

// Ties an item to the art it loads, the animator state played while it is chosen, and the key
// under which its view is linked.
struct BoosterArt {
    GeneralItemId Item;
    const char* Template;
    const char* SelectedAnimation;
    ui::UILinkKey Link;
};

constexpr BoosterArt Arts[] = {
    {GeneralItemId::LineBooster, "BOOSTER_ROCKET", Animations::ROCKET_SELECTED, ui::UILinkKey::LevelStart_Rocket},
    {GeneralItemId::BombBooster, "BOOSTER_BOMB", Animations::BOMB_SELECTED, ui::UILinkKey::LevelStart_Bomb},
    {GeneralItemId::ColorBombBooster, "BOOSTER_COMPAS", Animations::COMPASS_SELECTED,
     ui::UILinkKey::LevelStart_ColorBomb},
};

// Gives null for an item outside the table; callers check for it, and such a slot then works
// without art or link.
const BoosterArt* ArtOf(GeneralItemId item) {
    const auto* art = std::ranges::find(Arts, item, &BoosterArt::Item);
    return art == std::end(Arts) ? nullptr : art;
}

}  // namespace

// The records hold the same shared pointer, so a flag set through one slot is seen by the others.
// The delays don't follow the order of the slots: counted from the moment each art is in place,
// the bomb's is 0.5, the color bomb's 0.8 and the line booster's 1.1 seconds.
std::vector<std::shared_ptr<BoosterItemVO>> PreLevelBoosters(const BoosterBuyCallback& buyClick,
                                                             const std::shared_ptr<BoosterItemSharedVO>& shared) {
    constexpr std::pair<GeneralItemId, float> Slots[] = {{GeneralItemId::LineBooster, 1.1f},
                                                         {GeneralItemId::BombBooster, 0.5f},
                                                         {GeneralItemId::ColorBombBooster, 0.8f}};
    std::vector<std::shared_ptr<BoosterItemVO>> records;
    for (const auto& [item, delay] : Slots) {
        auto record = std::make_shared<BoosterItemVO>();
        record->Item = item;
        record->BuyClick = buyClick;
        record->AttractAnimationDelay = delay;
        record->SharedVO = shared;
        records.push_back(std::move(record));
    }
    return records;
}

// A closed slot returns before the marks are touched; they keep their last setting until an open
// state sets each of them again.
void BoosterItemView::SetState(BoosterItemState state) {
    _state = state;
    const bool closed = state == Closed;
    Show(_openState, !closed);
    Show(_lockedState, closed);
    if (closed) return;
    // From here each mark is set on every pass, so nothing is left over from the state before. For
    // Empty, the plus icon is turned on, and the check mark, timer, count and ads button are
    // turned off.
    Show(_checkMark, state == Selected);
    if (_groupSwitcher) _groupSwitcher->Switch(state == Selected);
    Show(_timerGO, state == Unlimited);
    Show(_value, state == NotSelected);
    Show(_plusIcon, state == Empty);
    Show(_adsButton, state == Ads);
    // The offer of one more for a video keeps what the player owns in sight: without it, a booster held would look run
    // out.
    Show(_adsValue, state == Ads && _isOwned);
}

void BoosterItemView::SetBooster(SceneObject& booster) {
    // Earlier art is destroyed so that two never lie in the slot; handing in the same object again
    // must not destroy it.
    if (_booster && _booster.Get() != &booster) _booster->Destroy();
    booster.SetParent(_openState.Get(), Keep::Local);
    booster.SetAsFirstSibling();
    _booster = booster;
    // Art without an animator leaves this handle empty, and the animation calls then do nothing.
    _boosterAnimator = booster.GetComponent<Animator>();
}

void BoosterItemView::SetCount(int count) {
    const std::string text = fmt::format("{}", count);
    if (_valueText) _valueText->SetText(text);
    if (_adsValueText) _adsValueText->SetText(text);
    // Kept for SetState, which needs it when the slot turns to Ads later. As both methods refresh
    // the ads count, they may be called in either order: a count of 2 shows it in the Ads state, a
    // count of 0 hides it.
    _isOwned = count > 0;
    Show(_adsValue, _state == Ads && _isOwned);
}

void BoosterItemView::SetTimerText(std::string text) {
    if (_timerText) _timerText->SetText(std::move(text));
}

void BoosterItemView::SetAdsTexts(std::string text, std::string rewardCount) {
    if (_adsText) _adsText->SetText(std::move(text));
    if (_adsRewardCount) _adsRewardCount->SetText(std::move(rewardCount));
}

void BoosterItemView::PlayAnimation(std::string_view state) {
    // The selected state differs from booster to booster, so the animator is asked first whether
    // it has the state.
    if (_boosterAnimator && _boosterAnimator->HasState(state)) _boosterAnimator->Play(state);
}

void BoosterItemView::SetTrigger(std::string trigger, float delay) {
    StartRoutine(TriggerAfter(std::move(trigger), delay));
}

// The trigger is taken by value because the routine goes on after its caller has returned; a
// reference could then point to a string that is gone.
Routine BoosterItemView::TriggerAfter(std::string trigger, float delay) {
    co_await WaitSeconds(delay);
    if (_boosterAnimator) _boosterAnimator->SetTrigger(trigger);
}

// The required fields are used without a check elsewhere, such as the active button in Mediate.
// The others may be missing from a layout, so their uses test the handle first.
void BoosterItemView::Describe(Fields<BoosterItemView>& f) {
    f("openState", &BoosterItemView::_openState).Required();
    f("lockedState", &BoosterItemView::_lockedState).Required();
    f("activeButton", &BoosterItemView::_activeButton).Required();
    f("lockedButton", &BoosterItemView::_lockedButton);
    f("adsButton", &BoosterItemView::_adsButton);
    f("timerGO", &BoosterItemView::_timerGO);
    f("timerText", &BoosterItemView::_timerText);
    f("value", &BoosterItemView::_value);
    f("valueText", &BoosterItemView::_valueText);
    f("adsValue", &BoosterItemView::_adsValue);
    f("adsValueText", &BoosterItemView::_adsValueText);
    f("plusIcon", &BoosterItemView::_plusIcon);
    f("checkMark", &BoosterItemView::_checkMark);
    f("adsText", &BoosterItemView::_adsText);
    f("adsRewardCount", &BoosterItemView::_adsRewardCount);
    f("groupSwitcher", &BoosterItemView::_groupSwitcher);
}
HV_COMPONENT(BoosterItemView);

// Subscribes first, then works out the state and brings the view up to date. The art is requested
// on the way, and the slot doesn't wait for it: count, marks and buttons work before it arrives.
void BoosterItemMediator::Mediate() {
    const auto& view = Target();
    _inventoryManager->OnChange.Add(this, &BoosterItemMediator::OnInventoryChange);
    _localization->OnChange.Add(this, &BoosterItemMediator::UpdateLocales);
    view->ActiveButton()->onClick.Add(this, &BoosterItemMediator::Clicked);
    if (view->LockedButton()) view->LockedButton()->onClick.Add(this, &BoosterItemMediator::LockedClick);
    if (view->AdsButton()) view->AdsButton()->onClick.Add(this, &BoosterItemMediator::AdsClicked);
    _boosterItemState = ComputeState();
    if (const BoosterArt* art = ArtOf(Data()->Item)) {
        _boosterPrefab = _loadPrefabHelpManager->LoadPrefab(art->Template, {this, &BoosterItemMediator::OnBoosterLoad},
                                                            shell::PrefabPriority::Normal);
    }
    UpdateCount();
    ApplyState();
    // Fills the timer text at once, instead of leaving it as it was until the first tick.
    OnSecondsTick();
}

void BoosterItemMediator::OnBoosterLoad(shell::PrefabResult& prefab) {
    const auto& view = Target();
    const BoosterArt* art = ArtOf(Data()->Item);
    // A failed load, or a view that has gone in the meantime, leaves the slot without art and
    // without its link.
    if (!view || !art || prefab.IsError() || !prefab.Asset<Template>()) return;
    view->SetBooster(prefab.Instantiate());
    // Has to follow SetBooster, which supplies the animator that the trigger is meant for.
    view->SetTrigger(Animations::ATTRACT_ATTENTION, Data()->AttractAnimationDelay);
    _uiLinkStorageManager->Link(art->Link, *view);
}

void BoosterItemMediator::UnMediate() {
    // The view may already be gone, in which case only the subscriptions to the managers are left
    // to remove.
    if (const auto& view = Target()) {
        view->ActiveButton()->onClick.RemoveAll(this);
        if (view->LockedButton()) view->LockedButton()->onClick.RemoveAll(this);
        if (view->AdsButton()) view->AdsButton()->onClick.RemoveAll(this);
    }
    _timer->ONE_SECOND_TICK.RemoveAll(this);
    _inventoryManager->OnChange.RemoveAll(this);
    _localization->OnChange.RemoveAll(this);
    _adsRouter->OnDoneEvent.RemoveAll(this);
    // Takes the callback off a load that may still be running, so that it can't reach a slot that
    // has been let go.
    if (const auto prefab = std::exchange(_boosterPrefab, nullptr)) prefab->COMPLETE.RemoveAll(this);
    for (const BoosterArt& art : Arts) _uiLinkStorageManager->Unlink(art.Link);
}

bool BoosterItemMediator::IsOpen() const {
    const auto& open = _inventoryManager->OpenBoosters();
    return std::ranges::find(open, Data()->Item) != open.end();
}

// The first match wins, so the order of the tests is the priority. A booster that is locked is
// Closed whatever its count, unlimited time hides the free offer, and the offer comes before the
// count and the choice: with two held and the lowest count, the slot still shows Ads.
BoosterItemState BoosterItemMediator::ComputeState() {
    const GeneralItemId item = Data()->Item;
    if (!IsOpen()) return Closed;
    const auto& inventory = _inventoryManager->Inventory();
    if (const auto* model = inventory.Find(item); model && model->IsUnlimited()) {
        return Unlimited;
    }
    const auto& shared = Data()->SharedVO;
    // The offer needs a shared record whose flag is still down, an available placement, and this
    // item as the one the inventory names as lowest. A slot without a shared record never offers a
    // video.
    if (shared && !shared->IsAdsPresented && _adsManager->IsPlacementAvailable(economy::AdsPlacementId::LevelStart) &&
        _inventoryManager->LowestCountBooster() == item) {
        // Makes this more than a query: each call that ends in Ads also reports the availability.
        _adsManager->SendAvailabilityAnalytics(economy::AdsPlacementId::LevelStart);
        return Ads;
    }
    if (_inventoryManager->Count(item) < 1) return Empty;
    const auto& selected = _inventoryManager->SelectedBooster();
    const bool* entry = selected.Find(item);
    // An item without an entry counts as not chosen, the same as an entry that holds false.
    return entry && *entry ? Selected : NotSelected;
}

void BoosterItemMediator::ApplyState() {
    const auto& view = Target();
    // The art plays a state as the slot enters it: another booster's change leaves its pop or its call as they are.
    const bool isEntering = view->State() != _boosterItemState;
    // Overwrites the view's state, so the comparison for isEntering has to come before it.
    view->SetState(_boosterItemState);
    const BoosterArt* art = ArtOf(Data()->Item);
    switch (_boosterItemState) {
        case Selected:
            if (art && isEntering) view->PlayAnimation(art->SelectedAnimation);
            break;
        case NotSelected:
            if (isEntering) view->PlayAnimation(Animations::IDLE);
            break;
        case Unlimited:
            // ApplyState runs again on each inventory change; the flag keeps the tick from being
            // added a second time.
            if (!_isTicking) {
                _isTicking = true;
                _timer->ONE_SECOND_TICK.Add(this, &BoosterItemMediator::OnSecondsTick);
            }
            // Choosing it tells every listener of the inventory, this slot among them, which then finds it chosen.
            if (const bool* chosen = _inventoryManager->SelectedBooster().Find(Data()->Item); !chosen || !*chosen)
                _inventoryManager->TrySelectBooster(Data()->Item, 1);
            // If the choice above brought ApplyState in again, that inner pass found the view
            // already Unlimited and played nothing. This pass still holds its own isEntering and
            // plays the animation once.
            if (art && isEntering) view->PlayAnimation(art->SelectedAnimation);
            break;
        // The texts are filled here because UpdateLocales skips them in every other state.
        case Ads: UpdateLocales(); break;
        default: break;
    }
}

void BoosterItemMediator::UpdateLocales() {
    if (_boosterItemState != Ads || !Target()) return;
    const auto rewards = _adsManager->GetPendingRewards(economy::AdsPlacementId::LevelStart);
    // Only the first reward is shown: a quantity of 1 reads "+1", and an empty list reads "+0".
    const int quantity = rewards.empty() ? 0 : rewards.front().Quantity;
    Target()->SetAdsTexts(_localization->Localize("TXT_FREE", game::LocalesCategory::UI), fmt::format("+{}", quantity));
}

void BoosterItemMediator::Clicked() {
    // A purchase may close the window, which lets go of this slot before the purchase returns.
    const Handle<BoosterItemMediator> alive(this);
    const GeneralItemId item = Data()->Item;
    switch (_boosterItemState) {
        case Selected:
            // Set before the call, so that a change reported during it can still replace the value
            // with a freshly computed state.
            _boosterItemState = NotSelected;
            _inventoryManager->DeselectBooster(item);
            break;
        case NotSelected:
            // A refused choice leaves the state as it is, and the slot goes on showing
            // NotSelected.
            if (_inventoryManager->TrySelectBooster(item, 1)) _boosterItemState = Selected;
            break;
        case Empty:
            if (Data()->BuyClick) Data()->BuyClick(item);
            break;
        case Unlimited: _inventoryManager->TrySelectBooster(item, 1); break;
        // The active button thus also covers the locked and ads buttons, which a layout may lack.
        // Neither case needs ApplyState here: the hint changes no state, and the video reports
        // back through AdsShowedCallback.
        case Closed: LockedClick(); return;
        case Ads: AdsClicked(); return;
        default: break;
    }
    // The handle is tested first, since Target may only be asked while this mediator still exists.
    if (alive && Target()) ApplyState();
}

void BoosterItemMediator::LockedClick() {
    tutorials::HintData hint;
    hint.type = tutorials::HintType::Bubble;
    hint.messageKey = "TXT_BEATLEVEL_5";
    _hintManager->Notify(std::move(hint));
}

void BoosterItemMediator::AdsClicked() {
    // A tap during a running offer must not add a second callback or change the settings below
    // under it.
    if (_adsRouter->IsRunning()) return;
    // The router shows the video and grants the placement's reward; a skipped or failed video comes back as false.
    _adsRouter->OnDoneEvent.Add(this, &BoosterItemMediator::AdsShowedCallback);
    _adsRouter->Placement = economy::AdsPlacementId::LevelStart;
    _adsRouter->IsShowOffer = false;
    _adsRouter->IsHideAnimateRewards = true;
    // Comes last, after the callback and the settings that this run is to use.
    _adsRouter->Navigate();
}

void BoosterItemMediator::AdsShowedCallback(bool /*isSuccess*/) {
    // The callback serves one run and is added anew by the next tap; left in place, it would also
    // answer runs started elsewhere.
    _adsRouter->OnDoneEvent.Remove(this, &BoosterItemMediator::AdsShowedCallback);
    // Raised before the choice below, which may bring ComputeState in through the inventory's
    // change event; with the flag still down, the slot could fall back to Ads.
    if (const auto& shared = Data()->SharedVO) shared->IsAdsPresented = true;
    // Watched or not, the booster is taken along when the player holds one.
    const bool selected = _inventoryManager->TrySelectBooster(Data()->Item, 1);
    _inventoryManager->ForceSyncVisibleItems();
    // A booster is only shown as chosen when the inventory took the choice: one that the player lacks stays empty.
    _boosterItemState = selected ? Selected : ComputeState();
    UpdateCount();
    if (Target()) ApplyState();
}

// Works the state out afresh instead of adjusting the old one, so it doesn't matter what changed.
// When a count goes from 0 to 1, for example, an Empty slot may become NotSelected, and its number
// is then rewritten.
void BoosterItemMediator::OnInventoryChange() {
    if (!Target()) return;
    _boosterItemState = ComputeState();
    ApplyState();
    UpdateCount();
}

void BoosterItemMediator::UpdateCount() {
    if (Target()) Target()->SetCount(_inventoryManager->Count(Data()->Item));
}

// Writes the text only and doesn't recompute the state. An item without an inventory entry counts
// as zero seconds.
void BoosterItemMediator::OnSecondsTick() {
    if (!Target()) return;
    const auto& inventory = _inventoryManager->Inventory();
    const auto* model = inventory.Find(Data()->Item);
    const int seconds = model ? model->UnlimitedTimeSec() : 0;
    Target()->SetTimerText(FormatCountdown(seconds));
}

}  // namespace hv::level
