/*
 * Plays the rewards window's animations and fills in its items: the chest, the rewards, their
 * slots, the button panel and the backdrop. Animation calls send a trigger or a state name to an
 * animator and return at once, while the duration calls read the length of a clip from the same
 * animator. The two helpers below are shared by the animated views, so a view without an animator
 * does nothing and reports a length of 0. The chest also keeps a mode that decides which idle clip
 * is measured.
 */
#include "rewards/views/ChestViews.hpp"

#include <cmath>

#include "platform/animation/Animator.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "ui/widgets/Switchers.hpp"

namespace hv::rewards {
namespace {

// Gives 0 for a missing animator or an unnamed state, so a caller that waits this long goes
// straight on.
float LengthOf(const Handle<Animator>& animator, const std::string& state) {
    return animator && !state.empty() ? animator->ClipLength(state) : 0.0f;
}

// Drops the trigger while the object or one of its parents is inactive. It is not kept for later,
// so activate a view before animating it.
void SetTrigger(const Handle<Animator>& animator, const std::string& trigger) {
    if (animator && animator->Object().ActiveInHierarchy()) animator->SetTrigger(trigger);
}

// Tints of an item's icon and count. Alpha is 1 in both, so locking a reward greys it without
// making it see-through.
const Color Grey{0.55f, 0.55f, 0.55f, 1};
const Color White{1, 1, 1, 1};

}  // namespace

void RewardsWindowChestView::Awake() {
    // An animator that is already set wins over the one on this object. With neither, the handle
    // stays null, so the methods test it.
    if (!_animator) _animator = Object().GetComponent<Animator>();
}

float RewardsWindowChestView::Length(const std::string& state) const { return LengthOf(_animator, state); }

void RewardsWindowChestView::Trigger(const std::string& trigger) { SetTrigger(_animator, trigger); }

// Starts the entrance by state name, whatever state the animator is in. Mode stays as it was, so a
// chest opened earlier still counts as opened.
void RewardsWindowChestView::AnimateIn(bool isImmediate) {
    if (!_animator) return;
    if (isImmediate) {
        _animator->Play("InImmediate");
        // Set right behind the jump, so the animator can go on to idle. Unlike the animated
        // branch, this one does not ask whether the object is active.
        _animator->SetTrigger(_idleAnimTrigger);
    } else if (Object().ActiveInHierarchy()) {
        _animator->Play("In");
    }
}

void RewardsWindowChestView::AnimateOpen() {
    Trigger(_openAnimTrigger);
    // Changes even if the trigger was dropped for an inactive object, so IdleDuration follows what
    // happened to the chest and not what its animator shows.
    Mode = ChestMode::Opened;
}

void RewardsWindowChestView::AnimateDispatch() { Trigger(_dispatchAnimTrigger); }

void RewardsWindowChestView::AnimateEmpty() {
    Trigger(_emptyAnimTrigger);
    Mode = ChestMode::Empty;
}

void RewardsWindowChestView::AnimateOut() { Trigger(_outAnimTrigger); }

void RewardsWindowChestView::AnimateIdle() {
    if (!_animator) return;
    _animator->Play("InImmediate");
    _animator->SetTrigger(_idleAnimTrigger);
}

// Marks the chest opened as AnimateOpen does, but through a fixed trigger name that Describe does
// not list, so the animator must use exactly this one.
void RewardsWindowChestView::ReadyOpenIdle() {
    Trigger("OnReady");
    Mode = ChestMode::Opened;
}

// Clears an idle trigger set by AnimateIn or AnimateIdle that the animator has not used yet. Left
// pending, it could cut into a later animation.
void RewardsWindowChestView::ResetTrigger() {
    if (_animator) _animator->ResetTrigger(_idleAnimTrigger);
}

float RewardsWindowChestView::DispatchDuration() const {
    // The offset is a factor, not a time to add: a clip of length 2 with the default 0.3 gives
    // 0.6. With -0.3 the result is also 0.6, so the sign of the factor does not matter.
    return std::abs(Length(_dispatchClip) * _dispatchDurationOffset);
}

float RewardsWindowChestView::IdleDuration() const {
    switch (Mode) {
        case ChestMode::Empty: return Length(_idleEmptyClip);
        case ChestMode::Opened: return Length(_idleOpenedClip);
        // Shares the return below, which also serves a value outside the enum.
        case ChestMode::Closed: break;
    }
    return Length(_idleClosedClip);
}

void RewardsWindowChestView::SetActive(bool active) { Object().SetActive(active); }

void RewardsWindowChestView::SetShadowEnabled(bool enabled) {
    if (_shadowImage) _shadowImage->SetEnabled(enabled);
}

void RewardsWindowChestView::SetAnimationsEnabled(bool enabled) {
    if (_animator) _animator->SetEnabled(enabled);
}

Vec3 RewardsWindowChestView::Position() const { return Object().Position(); }

void RewardsWindowChestView::SetScale(Vec3 scale) { Object().SetLocalScale(scale); }

// Keeps the local position, rotation and scale, so the chest may move on screen when the new
// parent lies elsewhere.
void RewardsWindowChestView::SetParent(SceneObject* parent) { Object().SetParent(parent, Keep::Local); }

void RewardsWindowChestView::Describe(Fields<RewardsWindowChestView>& f) {
    f("animator", &RewardsWindowChestView::_animator);
    f("idleAnimTrigger", &RewardsWindowChestView::_idleAnimTrigger);
    f("emptyAnimTrigger", &RewardsWindowChestView::_emptyAnimTrigger);
    f("openAnimTrigger", &RewardsWindowChestView::_openAnimTrigger);
    f("dispatchAnimTrigger", &RewardsWindowChestView::_dispatchAnimTrigger);
    f("inAnimTrigger", &RewardsWindowChestView::_inAnimTrigger);
    f("inImmediateAnimTrigger", &RewardsWindowChestView::_inImmediateAnimTrigger);
    f("outAnimTrigger", &RewardsWindowChestView::_outAnimTrigger);
    f("chestTypeAnimParameter", &RewardsWindowChestView::_chestTypeAnimParameter);
    f("baseImage", &RewardsWindowChestView::_baseImage);
    f("cupImage", &RewardsWindowChestView::_cupImage);
    f("shadowImage", &RewardsWindowChestView::_shadowImage);
    f("dispatchClip", &RewardsWindowChestView::_dispatchClip);
    f("inClip", &RewardsWindowChestView::_inClip);
    f("outClip", &RewardsWindowChestView::_outClip);
    f("idleEmptyClip", &RewardsWindowChestView::_idleEmptyClip);
    f("idleOpenedClip", &RewardsWindowChestView::_idleOpenedClip);
    f("idleClosedClip", &RewardsWindowChestView::_idleClosedClip);
    f("emptyClip", &RewardsWindowChestView::_emptyClip);
    f("openClip", &RewardsWindowChestView::_openClip);
    f("dispatchDurationOffset", &RewardsWindowChestView::_dispatchDurationOffset);
}
HV_COMPONENT(RewardsWindowChestView);

void RewardsWindowItemView::SetData(const RewardsWindowItemViewEntity& entity) {
    if (_rewardIcon) _rewardIcon->SetAsyncSprite(entity.Sprite);
    // With IgnorePosition the item stays where it is. Otherwise it is placed relative to its
    // anchors, if it has a RectTransform at all.
    if (!entity.IgnorePosition) {
        if (RectTransform* rect = Object().FindRectTransform()) rect->SetAnchoredPosition(entity.Position);
    }
    // Size is a scale, not a measure in pixels: 1.5 by 1.5 becomes a local scale of (1.5, 1.5, 1).
    Object().SetLocalScale(Vec3(entity.Size, 1));
    if (_countText) _countText->SetText(entity.FormattedCount);
}

void RewardsWindowItemView::SetActive(bool active) { Object().SetActive(active); }

bool RewardsWindowItemView::IsActive() const { return Object().ActiveSelf(); }

void RewardsWindowItemView::Show() { SetTrigger(_animator, _showAnimTrigger); }

void RewardsWindowItemView::Hide() { SetTrigger(_animator, _hideAnimTrigger); }

float RewardsWindowItemView::ShowDuration() const { return LengthOf(_animator, _showClip); }

float RewardsWindowItemView::HideDuration() const { return LengthOf(_animator, _hideClip); }

void RewardsWindowItemView::SetIsLocked(bool locked) {
    if (_button) {
        _button->Object().SetActive(locked);
        // Removed first in both cases, so a second call with true still leaves one listener and a
        // tap is reported once.
        _button->onClick.Remove(this, &RewardsWindowItemView::OnButtonClick);
        if (locked) _button->onClick.Add(this, &RewardsWindowItemView::OnButtonClick);
    }
    if (_lockIcon) _lockIcon->SetActive(locked);
    const Color tint = locked ? Grey : White;
    if (_rewardIcon) _rewardIcon->color = tint;
    if (_countText) _countText->color = tint;
}

// A locked item that is disabled and enabled again reports taps only after another
// SetIsLocked(true), which adds the listener back.
void RewardsWindowItemView::OnDisable() {
    if (_button) _button->onClick.Remove(this, &RewardsWindowItemView::OnButtonClick);
}

// Stops the tweens bound to this object, so that none goes on once it is destroyed.
void RewardsWindowItemView::OnDestroy() { Tweens::Kill(Object()); }

void RewardsWindowItemView::Describe(Fields<RewardsWindowItemView>& f) {
    f("rewardIcon", &RewardsWindowItemView::_rewardIcon).Required();
    f("countText", &RewardsWindowItemView::_countText).Required();
    f("animator", &RewardsWindowItemView::_animator);
    f("lockIcon", &RewardsWindowItemView::_lockIcon);
    f("button", &RewardsWindowItemView::_button);
    f("showAnimTrigger", &RewardsWindowItemView::_showAnimTrigger);
    f("hideAnimTrigger", &RewardsWindowItemView::_hideAnimTrigger);
    f("showClip", &RewardsWindowItemView::_showClip);
    f("hideClip", &RewardsWindowItemView::_hideClip);
}
HV_COMPONENT(RewardsWindowItemView);

void RewardsWindowAreaView::Awake() {
    // Slots listed beforehand win. Otherwise the direct children are taken in order, skipping
    // those without a RectTransform: five children, one of them without, give four slots.
    if (!_slots.empty()) return;
    for (SceneObject* child : Object().Children()) {
        if (RectTransform* rect = child->FindRectTransform()) _slots.emplace_back(*rect);
    }
}

void RewardsWindowAreaView::Describe(Fields<RewardsWindowAreaView>& f) { f("slots", &RewardsWindowAreaView::_slots); }
HV_COMPONENT(RewardsWindowAreaView);

// Each trigger here has a duration further down, which a caller waits for if the next step needs
// the panel settled.
void RewardsWindowControlsViews::Show() { SetTrigger(_animator, _showAnimTrigger); }
void RewardsWindowControlsViews::Hide() { SetTrigger(_animator, _hideAnimTrigger); }
void RewardsWindowControlsViews::Highlight() { SetTrigger(_animator, _highlightAnimTrigger); }
void RewardsWindowControlsViews::OpenClicked() { SetTrigger(_animator, _openClickedAnimTrigger); }
float RewardsWindowControlsViews::ShowDuration() const { return LengthOf(_animator, _showClip); }
float RewardsWindowControlsViews::HideDuration() const { return LengthOf(_animator, _hideClip); }
float RewardsWindowControlsViews::HighlightDuration() const { return LengthOf(_animator, _highlightClip); }
float RewardsWindowControlsViews::OpenClickedDuration() const { return LengthOf(_animator, _openClickedClip); }

void RewardsWindowControlsViews::EnableOpenButton() {
    if (_openButtonSwitcher) _openButtonSwitcher->SetIsOn(true);
}

void RewardsWindowControlsViews::Describe(Fields<RewardsWindowControlsViews>& f) {
    f("showAnimTrigger", &RewardsWindowControlsViews::_showAnimTrigger);
    f("hideAnimTrigger", &RewardsWindowControlsViews::_hideAnimTrigger);
    f("highlightAnimTrigger", &RewardsWindowControlsViews::_highlightAnimTrigger);
    f("openClickedAnimTrigger", &RewardsWindowControlsViews::_openClickedAnimTrigger);
    f("showClip", &RewardsWindowControlsViews::_showClip);
    f("hideClip", &RewardsWindowControlsViews::_hideClip);
    f("highlightClip", &RewardsWindowControlsViews::_highlightClip);
    f("openClickedClip", &RewardsWindowControlsViews::_openClickedClip);
    f("animator", &RewardsWindowControlsViews::_animator);
    f("openButtonSwitcher", &RewardsWindowControlsViews::_openButtonSwitcher);
}
HV_COMPONENT(RewardsWindowControlsViews);

void RewardsWindowBackView::Show() { SetTrigger(_animator, _showAnimTrigger); }
void RewardsWindowBackView::Hide() { SetTrigger(_animator, _hideAnimTrigger); }
float RewardsWindowBackView::ShowDuration() const { return LengthOf(_animator, _showClip); }
float RewardsWindowBackView::HideDuration() const { return LengthOf(_animator, _hideClip); }

void RewardsWindowBackView::Describe(Fields<RewardsWindowBackView>& f) {
    f("showAnimTrigger", &RewardsWindowBackView::_showAnimTrigger);
    f("hideAnimTrigger", &RewardsWindowBackView::_hideAnimTrigger);
    f("showClip", &RewardsWindowBackView::_showClip);
    f("hideClip", &RewardsWindowBackView::_hideClip);
    f("animator", &RewardsWindowBackView::_animator);
}
HV_COMPONENT(RewardsWindowBackView);

}  // namespace hv::rewards
