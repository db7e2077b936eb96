/*
 * Shows what giving up a level would cost and makes the player confirm it. LoseWarning asks the
 * managers of its processor what is at stake and either sends one warning hint or steers the list
 * through its two animations. The list view only displays: it gets its items and animation names
 * from outside and grows the window's frame while enabled. Presented warning, first try and
 * finishing are flags that are never set back, so one LoseWarning serves one showing of a window.
 */
#include "level/windows/LoseWarning.hpp"

#include <fmt/format.h>

#include <utility>

#include "platform/animation/Animator.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::level {
namespace {

void Show(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void LoseProgressItemView::SetIcon(const shell::AsyncSpritePtr& icon) {
    // A null icon keeps the picture that the item template came with.
    if (_icon && icon) _icon->SetAsyncSprite(icon);
}

void LoseProgressItemView::SetCrossIconActive(bool isActive) { Show(_cross, isActive); }

void LoseProgressItemView::SetTextCount(std::string text) {
    if (_count) _count->SetText(std::move(text));
}

void LoseProgressItemView::SetTextActive(bool isActive) {
    if (_count) Show(Handle<SceneObject>(_count->Object()), isActive);
}

void LoseProgressItemView::SetAnimation(std::string_view name) {
    // Items whose animator lacks the state simply stay as they are.
    if (_animator && _animator->HasState(name)) _animator->Play(name);
}

void LoseProgressItemView::Describe(Fields<LoseProgressItemView>& f) {
    f("icon", &LoseProgressItemView::_icon);
    f("cross", &LoseProgressItemView::_cross);
    f("count", &LoseProgressItemView::_count);
    f("animator", &LoseProgressItemView::_animator);
}
HV_COMPONENT(LoseProgressItemView);

void LoseProgressListView::AddProgressEventItem(const ProgressEventItemData& data) {
    if (!_itemTemplate || !_itemsContainer) return;
    auto& item = _itemTemplate.Instantiate<LoseProgressItemView>(_itemsContainer.Get());
    item.SetIcon(data.Icon);
    item.SetCrossIconActive(false);
    // A count of 3 reads "x3"; a count of 0 hides the text instead of showing "x0".
    item.SetTextActive(data.Count > 0);
    if (data.Count > 0) item.SetTextCount(fmt::format("x{}", data.Count));
    _items.emplace_back(item);
}

void LoseProgressListView::SetEventProgressText(std::string text) {
    if (_eventProgressText) _eventProgressText->SetText(std::move(text));
}

void LoseProgressListView::EventProgressAnimation(std::string_view name) {
    for (const auto& item : _items) {
        if (!item) continue;
        item->SetAnimation(name);
        // The cross is switched on only by the first-try animation. AddProgressEventItem hides it
        // on new items, whatever the template shows.
        if (name == LoseWarning::FirstTryQuitAnimation) item->SetCrossIconActive(true);
    }
}

float LoseProgressListView::EventProgressAnimationLength() const { return _finishAnimationLength; }

// Safe to repeat, because only the difference from the growth already applied is used. With a
// growth of 120, the first showing adds 120, a second adds 0, and hiding adds -120. Moving the
// frame by half the change, here 60, keeps its lower edge in place if its pivot is in the middle.
void LoseProgressListView::FitFrame(bool isShown) {
    RectTransform* frame = _frame ? _frame->FindRectTransform() : nullptr;
    if (!frame) return;
    // Only the change of its own growth: the rest of the body may grow the frame too.
    const float growth = isShown ? _frameGrowth : 0;
    const float change = growth - std::exchange(_appliedGrowth, growth);
    frame->SetSize({frame->Size().x, frame->Size().y + change});
    frame->SetAnchoredPosition({frame->AnchoredPosition().x, frame->AnchoredPosition().y + change / 2});
}

void LoseProgressListView::Clear() {
    for (const auto& item : _items) {
        if (item) item->Object().Destroy();
    }
    _items.clear();
}

void LoseProgressListView::Describe(Fields<LoseProgressListView>& f) {
    f("itemsContainer", &LoseProgressListView::_itemsContainer).Required();
    f("eventProgressText", &LoseProgressListView::_eventProgressText);
    f("itemTemplate", &LoseProgressListView::_itemTemplate).Required();
    f("finishAnimationLength", &LoseProgressListView::_finishAnimationLength);
    f("frame", &LoseProgressListView::_frame);
    f("frameGrowth", &LoseProgressListView::_frameGrowth);
}
HV_COMPONENT(LoseProgressListView);

// The first manager with a warning wins, so the processor's order decides which one is shown. Null
// means that there is nothing to warn of.
ILoseWarningManager* LoseWarning::WarningManager() const {
    for (ILoseWarningManager* manager : _processor.LoseWarningManagers()) {
        if (manager->IsLoseWarningAvailable()) return manager;
    }
    return nullptr;
}

bool LoseWarning::IsLoseWarningAvailable() const { return !_isLoseWarningPresented && WarningManager(); }

std::vector<ILoseWarningManager*> LoseWarning::GetAllProgressEventManagers() const {
    std::vector<ILoseWarningManager*> managers;
    for (ILoseWarningManager* manager : _processor.LoseWarningManagers()) {
        if (manager->IsProgressEventAvailable()) managers.push_back(manager);
    }
    return managers;
}

// Lives are left out here, although GetProgressEventItems still lists them. With only a life at
// stake, quitting therefore goes without the crossing-out step.
bool LoseWarning::IsProgressEventActive() const {
    return std::ranges::any_of(_processor.LoseWarningManagers(), [](const ILoseWarningManager* manager) {
        return manager->IsProgressEventAvailable() && manager->ProgressEventType() != ProgressEventType::Lives;
    });
}

std::vector<ProgressEventItemData> LoseWarning::GetProgressEventItems() const {
    std::vector<ProgressEventItemData> items;
    for (ILoseWarningManager* manager : GetAllProgressEventManagers()) {
        items.push_back({manager->Icon(), manager->EventProgress(), static_cast<int>(manager->ProgressEventType())});
    }
    // Insertion keeps managers of one kind in their order.
    std::vector<ProgressEventItemData> sorted;
    for (auto& item : items) {
        // upper_bound places an item after its equals. Priorities 2, 1, 2 become 1, 2, 2 with the
        // earlier 2 still first; lower_bound would swap the two.
        const auto place = std::ranges::upper_bound(sorted, item.Priority, {}, &ProgressEventItemData::Priority);
        sorted.insert(place, std::move(item));
    }
    items = std::move(sorted);
    return items;
}

void LoseWarning::PresentWarning() {
    ILoseWarningManager* manager = WarningManager();
    if (!manager) return;
    // A manager without data still gets its hint, with default contents, and the warning counts as
    // presented.
    const WarningData data = manager->LoseWarningData().value_or(WarningData{});
    tutorials::HintData hint;
    hint.type = manager->LoseWarningHintType();
    hint.messageKey = data.Message;
    // The warning comes over a level window, whose title sits where a top hint would: it goes above the title.
    hint.height = WarningHeight;
    // Unless the manager prevents the loss and sets its own duration, the hint has practically no
    // time limit; the window's HideStart takes it down.
    hint.showTime =
        manager->IsPreventProgressLose() ? manager->HintCustomDuration() : std::numeric_limits<float>::max();
    hint.localeCategory = manager->LocalesCategory();
    hint.AsyncSprites = data.Sprites;
    hint.additionalText = data.CountText;
    _hints.Notify(std::move(hint));
    _isLoseWarningPresented = true;
}

// PresentWarning does not look at the flag itself, so this check is what keeps the warning from
// showing twice.
void LoseWarning::ShowPresentWarning() {
    if (IsLoseWarningAvailable()) PresentWarning();
}

// True means that the caller may go on leaving. The first press with a warning presents it and
// returns false, and the next returns true. Active event progress also gives true, since
// TryQuitWithProgress has its own confirmation for it.
bool LoseWarning::TryQuit() {
    if (!IsLoseWarningAvailable() || IsProgressEventActive()) return true;
    PresentWarning();
    return false;
}

// Without event progress the first call finishes at once. With it, the first call only crosses out
// the items, the second plays the destruction and finishes after finishAnimationLength seconds,
// and further calls are ignored.
void LoseWarning::TryQuitWithProgress(const AnimationChange& animationChange, const Callback& finish,
                                      float finishAnimationLength) {
    if (_isFinishing) return;
    if (!IsProgressEventActive()) {
        // Set before the callback, so that a call made from within finish returns at the guard
        // above.
        _isFinishing = true;
        if (finish) finish();
        return;
    }
    if (_isFirstTryQuit) {
        _isFirstTryQuit = false;
        if (animationChange) animationChange(FirstTryQuitAnimation, true);
        return;
    }
    if (animationChange) animationChange(SecondTryQuitAnimation, false);
    // From here on the level is being left, so the window's buttons no longer count.
    _isFinishing = true;
    // The wait gives the destruction animation time to play. The task is tied to the lifeline
    // supplied by the owner, and finish is captured by value because the caller's callback may be
    // gone by then.
    _tasks.Execute({&_life,
                    [finish] {
                        if (finish) finish();
                    }},
                   finishAnimationLength);
}

}  // namespace hv::level
