/*
 * Drives the editor's shared widgets: sliding and popping panels, locks, toggles, tabs, draggable
 * containers and their helpers. Animated views hand a state name and a completion to
 * EditorAnimator::Play, whose tween calls back at its end; they guard that call with `Life()`,
 * since the view may be gone by then. Input runs the other way, from pointer events and clicks
 * through a view's own state to a signal for its listeners. Views that hook a button or a toggle
 * unhook by owner when they are disabled or destroyed.
 */
#include "editor/base/widgets/Widgets.hpp"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/Console.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_ENUM(EditorAnimator::Motion, Pop, SlideLeft, SlideRight)
HV_ENUM(HUDPopUpActivatorView::ActivationMode, Click, Hold)

HV_COMPONENT(EditorAnimator);
HV_COMPONENT(HUDSelectableView);
HV_COMPONENT(HUDLockView);
HV_COMPONENT(HUDSlidableView);
HV_COMPONENT(UIPopUpView);
HV_COMPONENT(UIAnimatedPopUpView);
HV_COMPONENT(UIRotatableView);
HV_COMPONENT(HUDLoadingView);
HV_COMPONENT(UILayoutLastElement);
HV_COMPONENT(PropertyToggleView);
HV_COMPONENT(HUDPopUpActivatorView);
HV_COMPONENT(HUDDraggableContainerView);
HV_COMPONENT(HUDTabbedView);
HV_COMPONENT(HUDTabsView);

// --- EditorAnimator -------------------------------------------------------------------------------------------

void EditorAnimator::Describe(Fields<EditorAnimator>& f) {
    f("seconds", &EditorAnimator::_seconds);
    f("motion", &EditorAnimator::_motion);
}

// Starts the tweens and returns at once; `done` runs when they end. Showing first jumps to a
// starting pose, while hiding leaves from wherever the object is now, so a hide that interrupts a
// show does not jump.
void EditorAnimator::Play(std::string_view state, std::function<void()> done) {
    const bool show = state == "Show";
    if (!show && state != "Hide") {
        Console::Warning("The editor's animator of {} has no state \"{}\"", Object().Name(), state);
        // The completion still runs for an unknown state, so a caller that waits for it, such as a
        // pop-up about to go inactive, does not hang.
        if (done) done();
        return;
    }
    SceneObject& object = Object();
    // Tweens of an earlier call would pull the same scale, alpha or position against the new ones.
    Tweens::Kill(object);
    ++_playing;
    const auto finish = [this, done = std::move(done)] {
        --_playing;
        if (done) done();
    };
    CanvasGroup& group = object.GetOrAddComponent<CanvasGroup>();
    if (_motion == Motion::Pop) {
        if (show) {
            group.alpha = 0;
            object.SetLocalScale(0.92f);
        }
        // The scale tween carries no completion. It lasts as long as the alpha tween below, which
        // reports the end for both, so `done` does not run twice. OutBack carries the scale from
        // 0.92 a little past 1 before it settles there.
        Tweens::Scale(object, show ? 1.0f : 0.96f, _seconds).SetEase(show ? Ease::OutBack : Ease::InQuad);
        const auto ended = [this, finish] {
            if (IsPlaying()) finish();
        };
        // The group's own alpha: a plain fade would take the first alpha of the object, which is its image's when it
        // has one, and leave the group hidden while the panel takes every tap.
        // The analyzer loses the completion in the tween, which owns it and frees it when it ends or is killed.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        Tweens::Animate(object, "CanvasGroup.alpha", show ? 1.0f : 0.0f, _seconds).OnComplete({this, ended});
        return;
    }
    // A slide moves out of the screen's side and back; it starts from where the panel rests.
    if (!_restX) _restX = object.LocalPosition().x;
    const float width = object.FindRectTransform() ? object.FindRectTransform()->Size().x : 400.0f;
    // With a rest of 100 and a width of 300, SlideLeft goes to -200 and SlideRight to 400. An
    // object without a RectTransform counts as 400 wide.
    const float away = *_restX + (_motion == Motion::SlideLeft ? -width : width);
    if (show) object.SetLocalPosition(Vec3(away, object.LocalPosition().y, object.LocalPosition().z));
    group.alpha = 1;
    // As above: the tween owns its completion.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    Tweens::LocalMoveX(object, show ? *_restX : away, _seconds).OnComplete({this, [this, finish] {
                                                                                if (!IsPlaying()) return;
                                                                                finish();
                                                                            }});
}

// --- HUDSelectableView ------------------------------------------------------------------------------------------

void HUDSelectableView::Describe(Fields<HUDSelectableView>& f) {
    f.Base<EditorView>();
    f("selection", &HUDSelectableView::_selection);
    f("holdDelay", &HUDSelectableView::_holdDelay);
}

// The enabled state of `_selection` is the only record of being selected, so a view without one
// reports false even after SetSelected(true).
bool HUDSelectableView::IsSelected() const { return _selection && _selection->IsEnabled(); }

void HUDSelectableView::SetSelected(bool selected) {
    if (_selection && _selection->IsEnabled() != selected) _selection->SetEnabled(selected);
}

// Raises the hold signal once per press. With a delay of 0.5 and a press at 10.0, it comes in the
// first update later than 10.5; `_isHold` then blocks further ones until the next press.
void HUDSelectableView::Update() {
    if (!_isInteract || _isHold || Time::Now() <= _timer) return;
    _isHold = true;
    OnHoldSignal.Invoke(*this);
}

void HUDSelectableView::OnPointerClick(const PointerEvent& /*event*/) { SelectSignal.Invoke(*this); }

void HUDSelectableView::OnPointerDown(const PointerEvent& /*event*/) {
    _isInteract = true;
    _isHold = false;
    _timer = Time::Now() + _holdDelay;
}

// Letting go before the delay has passed clears `_isInteract`, so Update raises no hold for that
// press.
void HUDSelectableView::OnPointerUp(const PointerEvent& /*event*/) {
    _isInteract = false;
    _isHold = false;
}

// --- HUDLockView ------------------------------------------------------------------------------------------------

void HUDLockView::Describe(Fields<HUDLockView>& f) {
    f.Base<EditorView>();
    f("image", &HUDLockView::_image);
    f("lockSprite", &HUDLockView::_lockSprite);
    f("unlockSprite", &HUDLockView::_unlockSprite);
    f("enabledByDefault", &HUDLockView::_enabledByDefault);
}

void HUDLockView::Awake() {
    if (!_image) _image = Object().GetComponent<Image>();
    SetEnabled(_enabledByDefault);
    EditorView::Awake();
}

// Changes the state and the sprite without raising a signal. Only a click raises
// StateChangedSignal, so code that sets the lock does not hear its own change.
void HUDLockView::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_image) _image->SetSprite(enabled ? _lockSprite : _unlockSprite);
}

void HUDLockView::OnPointerClick(const PointerEvent& /*event*/) {
    SetEnabled(!_enabled);
    StateChangedSignal.Invoke(_enabled);
}

// --- HUDSlidableView --------------------------------------------------------------------------------------------

void HUDSlidableView::Describe(Fields<HUDSlidableView>& f) {
    f.Base<EditorView>();
    f("animator", &HUDSlidableView::_animator);
    f("visibilityButton", &HUDSlidableView::_visibilityButton);
    f("content", &HUDSlidableView::_content);
}

void HUDSlidableView::Awake() {
    if (!_animator) _animator = Object().GetComponent<EditorAnimator>();
    if (_visibilityButton) _visibilityButton->onClick.Add(this, [this] { Toggle(); });
    // Starts open and without animation, which also brings `_isVisible` into line with the content
    // before the first toggle.
    Show(true);
    EditorView::Awake();
}

void HUDSlidableView::OnDestroy() {
    // The completion captures a bare `this`, so it is dropped with the view.
    _animationCompleteCallback = nullptr;
    if (_visibilityButton) _visibilityButton->onClick.RemoveAll(this);
    EditorView::OnDestroy();
}

void HUDSlidableView::Toggle() {
    if (_isVisible)
        Hide(false);
    else
        Show(false);
}

void HUDSlidableView::Show(bool force) {
    // The content has to be active before the animation plays, or there would be nothing to see.
    if (_content) _content->SetActive(true);
    // A hide that is still playing keeps its completion, which the next end of an animation runs.
    if (!force && _animator)
        _animator->Play("Show", [this, life = Life()] {
            if (life.IsAlive()) OnAnimationComplete();
        });
    _isVisible = true;
}

// A forced hide switches the content off at once. Otherwise the content stays on until the
// animation ends, or goes at once when there is no animator.
void HUDSlidableView::Hide(bool force) {
    if (force) {
        if (_content) _content->SetActive(false);
    } else {
        _animationCompleteCallback = [this] {
            if (_content) _content->SetActive(false);
        };
        if (_animator)
            _animator->Play("Hide", [this, life = Life()] {
                if (life.IsAlive()) OnAnimationComplete();
            });
        else
            OnAnimationComplete();
    }
    // Flips as the hide begins, not as it ends, so a click during the animation already asks for a
    // show.
    _isVisible = false;
}

void HUDSlidableView::OnAnimationComplete() {
    // The member is emptied before the call, so a second end finds nothing to run, and a
    // completion set from inside the callback is kept.
    if (auto callback = std::exchange(_animationCompleteCallback, nullptr)) callback();
}

// --- Pop-ups ----------------------------------------------------------------------------------------------------

void UIPopUpView::Describe(Fields<UIPopUpView>& f) {
    f.Base<EditorView>();
    f("closeButton", &UIPopUpView::_closeButton);
    f("hiddenAtStart", &UIPopUpView::_hiddenAtStart);
    f("replacesOthers", &UIPopUpView::_replacesOthers);
}

void UIPopUpView::Start() {
    // Hiding waits for Start so that Awake and OnEnable have run by then. A Show that came earlier
    // has set `_shown` and wins.
    if (_hiddenAtStart && !_shown) Object().SetActive(false);
}

void UIPopUpView::OnEnable() {
    if (_closeButton) _closeButton->onClick.Add(this, [this] { OnCloseClickedCallback(); });
}

void UIPopUpView::OnDisable() {
    if (_closeButton) _closeButton->onClick.RemoveAll(this);
}

void UIPopUpView::OnCloseClickedCallback() {
    // Raised before the hide, so listeners still find the pop-up active.
    CloseClickedSignal.Invoke();
    Hide();
}

void UIPopUpView::HideReplacedSiblings() {
    SceneObject* parent = _replacesOthers ? Object().Parent() : nullptr;
    if (!parent) return;
    for (SceneObject* sibling : parent->Children()) {
        auto* other = sibling == &Object() ? nullptr : sibling->GetComponent<UIPopUpView>();
        // Inactive siblings are passed over, so their Hide does not run again and an animated one
        // does not play for nothing.
        if (other && other->_replacesOthers && sibling->ActiveSelf()) other->Hide();
    }
}

void UIPopUpView::Show() {
    HideReplacedSiblings();
    // Must come before the activation and before Start, which reads it.
    _shown = true;
    Object().SetActive(true);
}
void UIPopUpView::Hide() { Object().SetActive(false); }

void UIAnimatedPopUpView::Describe(Fields<UIAnimatedPopUpView>& f) {
    f.Base<UIPopUpView>();
    f("animator", &UIAnimatedPopUpView::_animator);
    f("showStateName", &UIAnimatedPopUpView::_showStateName);
    f("hideStateName", &UIAnimatedPopUpView::_hideStateName);
}

void UIAnimatedPopUpView::Show() {
    HideReplacedSiblings();
    _shown = true;
    Object().SetActive(true);
    // Looked up again at each call when the template names none, so an animator added later is
    // found.
    EditorAnimator* animator = _animator ? _animator.Get() : Object().GetComponent<EditorAnimator>();
    // Without an animator the end is reported straight away, so overrides of OnShowEnd run in
    // either case.
    if (!animator) return OnShowEnd();
    animator->Play(_showStateName, [this, life = Life()] {
        if (life.IsAlive()) OnShowEnd();
    });
}

void UIAnimatedPopUpView::Hide() {
    EditorAnimator* animator = _animator ? _animator.Get() : Object().GetComponent<EditorAnimator>();
    // Skips the animation for an object that is not on screen and goes straight to the end, which
    // clears the object's own active flag even when a parent is what hides it.
    if (!animator || !Object().ActiveInHierarchy()) return OnHideEnd();
    animator->Play(_hideStateName, [this, life = Life()] {
        if (life.IsAlive()) OnHideEnd();
    });
}

void UIAnimatedPopUpView::OnHideEnd() { Object().SetActive(false); }

// --- Spinners ---------------------------------------------------------------------------------------------------

void UIRotatableView::Describe(Fields<UIRotatableView>& f) {
    f.Base<EditorView>();
    f("spinner", &UIRotatableView::_spinner);
    f("speed", &UIRotatableView::_spinnerRotationSpeed);
}

void UIRotatableView::Update() {
    if (!_spinner) return;
    const Vec3 euler = _spinner->LocalEulerAngles();
    // Scaled by the frame time: at a speed of 360, ten frames of 0.1 s make one full turn, as do a
    // hundred of 0.01 s.
    _spinner->SetLocalRotation(euler.z - _spinnerRotationSpeed * Time::DeltaTime());
}

void HUDLoadingView::Describe(Fields<HUDLoadingView>& f) {
    f.Base<UIRotatableView>();
    f("descriptionText", &HUDLoadingView::_descriptionText);
}

bool HUDLoadingView::IsActive() const { return Object().ActiveSelf(); }

void HUDLoadingView::SetActive(bool active) {
    // Leaves the object alone when it is already in the wanted state.
    if (Object().ActiveSelf() != active) Object().SetActive(active);
}

void HUDLoadingView::UpdateDescription(const std::string& text) {
    if (_descriptionText) _descriptionText->SetText(text);
}

// --- PropertyToggleView -----------------------------------------------------------------------------------------

void PropertyToggleView::Describe(Fields<PropertyToggleView>& f) {
    f.Base<EditorView>();
    f("titleText", &PropertyToggleView::_titleText);
    f("toggle", &PropertyToggleView::_toggle);
}

void PropertyToggleView::Awake() {
    // Fields left empty in the template are filled from the children, inactive ones included, so a
    // row that is built hidden still finds its parts.
    if (!_titleText) _titleText = Object().GetComponentInChildren<Text>(Inactive::Include);
    if (!_toggle) _toggle = Object().GetComponentInChildren<Toggle>(Inactive::Include);
    EditorView::Awake();
}

void PropertyToggleView::OnEnable() { Listen(); }
void PropertyToggleView::OnDisable() { Unlisten(); }

void PropertyToggleView::Listen() {
    if (_toggle) {
        // UpdateValue and OnEnable can both lead here; removing first leaves one handler, and so
        // one signal per change.
        _toggle->onValueChanged.RemoveAll(this);
        // The id is read when the toggle changes, not when it is wired, so a row bound to another
        // property reports the new id without being wired again.
        _toggle->onValueChanged.Add(this, [this](bool value) { ChangeSignal.Invoke(_bindedPropertyId, value); });
    }
}

void PropertyToggleView::Unlisten() {
    if (_toggle) _toggle->onValueChanged.RemoveAll(this);
}

// Binds the row to a property. The id is stored before the value is set and also serves as the
// title.
void PropertyToggleView::UpdateView(const std::string& propertyId, bool value) {
    _bindedPropertyId = propertyId;
    if (_titleText) _titleText->SetText(propertyId);
    UpdateValue(value);
}

void PropertyToggleView::UpdateValue(bool value) {
    // Setting a value from code must not look like a user's change, so the handler is off and the
    // toggle is set without notifying.
    Unlisten();
    if (_toggle) _toggle->SetIsOnWithoutNotify(value);
    // An inactive or disabled row stays unwired here; its OnEnable wires it later. Wiring it now
    // would leave a handler on a row that is switched off.
    if (Object().ActiveInHierarchy() && IsEnabled()) Listen();
}

// --- HUDPopUpActivatorView --------------------------------------------------------------------------------------

void HUDPopUpActivatorView::Describe(Fields<HUDPopUpActivatorView>& f) {
    f.Base<EditorView>();
    f("activeArea", &HUDPopUpActivatorView::_activeArea);
    f("selectableView", &HUDPopUpActivatorView::_selectableView);
    f("container", &HUDPopUpActivatorView::_container);
    f("popUpView", &HUDPopUpActivatorView::_uiPopUpView);
    f("activeByDefault", &HUDPopUpActivatorView::_activeByDefault);
    f("activationMode", &HUDPopUpActivatorView::_activationMode);
}

void HUDPopUpActivatorView::Awake() {
    SetActive(_activeByDefault);
    EditorView::Awake();
}

bool HUDPopUpActivatorView::IsActive() const {
    // The container decides when there is one, and the pop-up is asked only without it. SetActive
    // follows the same order, so a toggle reads and changes the same object.
    if (_container) return _container->ActiveSelf();
    if (_uiPopUpView) return _uiPopUpView->Object().ActiveSelf();
    return false;
}

void HUDPopUpActivatorView::SetActive(bool active) {
    if (!_container && _uiPopUpView) {
        // Spares a pop-up that is already in the wanted state a repeated Show or Hide, which for
        // an animated one would replay its motion.
        if (_uiPopUpView->Object().ActiveSelf() == active) return;
        if (active)
            _uiPopUpView->Show();
        else
            _uiPopUpView->Hide();
    } else if (_container && _container->ActiveSelf() != active) {
        _container->SetActive(active);
    }
}

// The mode picks one source: Click needs `_activeArea` and Hold needs `_selectableView`. If the
// one for the mode is missing, nothing is wired.
void HUDPopUpActivatorView::OnEnable() {
    if (_activationMode == ActivationMode::Click && _activeArea)
        _activeArea->onClick.Add(this, [this] { SetActive(!IsActive()); });
    if (_activationMode == ActivationMode::Hold && _selectableView)
        _selectableView->OnHoldSignal.Add(this, [this](HUDSelectableView&) { SetActive(!IsActive()); });
}

void HUDPopUpActivatorView::OnDisable() {
    if (_activeArea) _activeArea->onClick.RemoveAll(this);
    if (_selectableView) _selectableView->OnHoldSignal.RemoveAll(this);
}

// --- HUDDraggableContainerView ----------------------------------------------------------------------------------

void HUDDraggableContainerView::Describe(Fields<HUDDraggableContainerView>& f) {
    f.Base<EditorView>();
    // The camera is not among the described fields; PointerWorld finds it by name when it is first
    // needed.
    f("lock", &HUDDraggableContainerView::_hudLockView);
}

Vec3 HUDDraggableContainerView::StoredPosition() const {
    // The object's name is the key, so containers with the same name share one stored place, and
    // renaming one loses its place.
    const std::string stored = StoredSettings::GetString(Object().Name());
    if (stored.empty()) return Object().Position();
    try {
        const Value value = Value::ParseJson(stored);
        // A coordinate missing from the record counts as 0, while a record that cannot be read at
        // all leaves the object where it is.
        return {value.Find("x") ? value.Find("x")->AsFloat() : 0.0f,
                value.Find("y") ? value.Find("y")->AsFloat() : 0.0f,
                value.Find("z") ? value.Find("z")->AsFloat() : 0.0f};
    } catch (const std::exception&) {
        return Object().Position();
    }
}

void HUDDraggableContainerView::OnEnable() {
    if (!_hudLockView) _hudLockView = Object().GetComponentInChildren<HUDLockView>(Inactive::Include);
    Object().SetPosition(StoredPosition());
}

bool HUDDraggableContainerView::IsLocked() { return _hudLockView && _hudLockView->Enabled(); }

// Falls back to the raw screen position without a camera. The start of a drag and its moves both
// come through here, so offset and pointer share one space.
Vec2 HUDDraggableContainerView::PointerWorld(const PointerEvent& event) {
    if (!_uiCamera) _uiCamera = Camera::Find("UICamera");
    return _uiCamera ? _uiCamera->ScreenToWorldPoint(event.position) : event.position;
}

void HUDDraggableContainerView::OnBeginDrag(const PointerEvent& event) {
    // Decided once per drag: one that begins locked is ignored to its end, even if the lock opens
    // meanwhile. Locking halfway only halts the moves.
    _dragging = !IsLocked();
    // Keeps the grip point under the pointer. An object at (100, 50) gripped at (110, 60) gives
    // (-10, -10); with the pointer at (130, 60) it moves to (120, 50).
    if (_dragging) _dragDelta = Vec2(Object().Position()) - PointerWorld(event);
}

void HUDDraggableContainerView::OnDrag(const PointerEvent& event) {
    if (!_dragging || IsLocked()) return;
    const Vec2 at = PointerWorld(event) + _dragDelta;
    // The pointer has no depth, so the object's own z is carried over.
    Object().SetPosition(Vec3(at, Object().Position().z));
}

void HUDDraggableContainerView::OnEndDrag(const PointerEvent& /*event*/) {
    // A drag that was refused at its start stores nothing.
    if (!std::exchange(_dragging, false)) return;
    const Vec3 at = Object().Position();
    // Doubled braces print as single ones, giving {"x":1.5,"y":2.5,"z":0.5}, with the keys that
    // StoredPosition looks for.
    StoredSettings::SetString(Object().Name(), fmt::format(R"({{"x":{},"y":{},"z":{}}})", at.x, at.y, at.z));
    StoredSettings::Flush();
}

// --- ViewUtils --------------------------------------------------------------------------------------------------

namespace ViewUtils {

Color ConvertElementColorToVantor(ElementColor color) {
    switch (color) {
        case ElementColor::Blue: return ParseHexColor("#3A88FF");
        case ElementColor::Green: return ParseHexColor("#1CD91A");
        case ElementColor::Orange: return ParseHexColor("#FF9800");
        case ElementColor::Purple: return ParseHexColor("#9406A6");
        case ElementColor::Red: return ParseHexColor("#E51C23");
        case ElementColor::Yellow: return ParseHexColor("#FFF446");
        case ElementColor::Super: return ParseHexColor("#EC5BFF");
        default: return Color::White();
    }
}

Color ParseHexColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    // Only RRGGBB and RRGGBBAA pass; a short form such as "#FFF" gives all zeros, which is
    // transparent.
    if (hex.size() != 6 && hex.size() != 8) return Color{0, 0, 0, 0};
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return Color{0, 0, 0, 0};
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    // The value is laid out as RRGGBBAA, so a shift of 24 takes red and 0 takes alpha. For
    // FF9800FF, green is 0x98, or 152/255, about 0.6.
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Accepts "-5" but not "+5" or " 5", as from_chars skips neither a plus sign nor spaces.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string FormatPercentage(int value) { return fmt::format("{}%", value); }

void Wire(const Handle<Button>& button, const Tracked* owner, std::function<void()> handler, bool on) {
    if (!button) return;
    // One owner keeps at most one handler per button through this call. With `on` false it only
    // removes, and `handler` goes unused.
    button->onClick.RemoveAll(owner);
    if (on) button->onClick.Add(owner, [handler = std::move(handler)] { handler(); });
}

}  // namespace ViewUtils

void HUDTabsView::Describe(Fields<HUDTabsView>& f) {
    f.Base<EditorView>();
    f("tab", &HUDTabsView::_tab).Required();
    f("tabs", &HUDTabsView::_tabs).Required();
    // Awake uses `_pages` without a check, so the template has to provide it.
    f("pages", &HUDTabsView::_pages).Required();
    f("selected", &HUDTabsView::_selected);
}

void HUDTabsView::Awake() {
    for (SceneObject* page : _pages->Children()) {
        SceneObject& tab = _tab.Instantiate(_tabs.Get());
        tab.SetName(page->Name());
        if (Text* label = tab.GetComponentInChildren<Text>()) label->SetText(page->Name());
        HUDSelectableView* view = tab.GetComponent<HUDSelectableView>();
        // The count before this page is added is its index. The handler captures it by value, so
        // each tab keeps its own page.
        const int index = static_cast<int>(_pageObjects.size());
        if (view) view->SelectSignal.Add(this, [this, index](HUDSelectableView&) { Select(index); });
        // Pushed even when null, so that both lists stay the same length and one index serves a
        // tab and its page.
        _tabViews.push_back(view);
        _pageObjects.push_back(page);
    }
    EditorView::Awake();
}

void HUDTabsView::Start() { Select(_selected); }

void HUDTabsView::Select(int page) {
    // Without pages the upper bound below would be -1, and std::clamp needs bounds in order.
    if (_pageObjects.empty()) return;
    // Out-of-range requests go to the nearest page: with three pages, 7 selects 2 and -1 selects
    // 0. This also covers a `selected` from the template.
    _selected = std::clamp(page, 0, Count() - 1);
    for (int i = 0; i < Count(); ++i) {
        _pageObjects[static_cast<size_t>(i)]->SetActive(i == _selected);
        if (HUDSelectableView* tab = _tabViews[static_cast<size_t>(i)]) tab->SetSelected(i == _selected);
    }
}

// Gives null for an index out of range and also for a tab whose object has no HUDSelectableView,
// so callers must check either way.
HUDSelectableView* HUDTabsView::Tab(int page) const {
    return page >= 0 && page < Count() ? _tabViews[static_cast<size_t>(page)] : nullptr;
}

SceneObject* HUDTabsView::Page(int page) const {
    return page >= 0 && page < Count() ? _pageObjects[static_cast<size_t>(page)] : nullptr;
}

}  // namespace hv::editor
