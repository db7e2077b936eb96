/*
 * Supplies the overlay's small views, which turn calls from their owner into animator flags,
 * active objects and texts, and turn button clicks into events. Most of the state is visual; the
 * exceptions that steer behaviour are the cooldown button's availability, the service button's
 * shared data and the account's e-mail, each consulted when a click arrives. The safe-area panel
 * stands apart: it remembers the screen values it last used and recomputes its offsets only when
 * one of them differs.
 */
#include "backoffice/overlay/ui/Widgets.hpp"

#include <cmath>

#include "backoffice/overlay/ui/LocalizationManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::backoffice {
namespace {

void SetBool(const Handle<Animator>& animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

// Only the first "{0}" is replaced, and a format without one comes back unchanged: "Unlink {0}"
// with "abc" gives "Unlink abc". The inserted value is not searched again, so a "{0}" inside it
// stays as it is.
std::string ReplaceFirst(std::string format, const std::string& value) {
    if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace

// With an animator, hiding only lowers the flag and leaves the object active, since deactivating
// it here would cut the hiding animation short. Without one, the object itself is switched at
// once.
void AnimatedElement::Set(bool visible) {
    if (_animator) {
        _animator->SetBool(ANIMATION_PARAMETER_NAME_VISIBLE, visible);
        if (visible) Object().SetActive(true);
    } else {
        Object().SetActive(visible);
    }
}

void AnimatedElement::Describe(Fields<AnimatedElement>& f) { f("animator", &AnimatedElement::_animator); }

// Unlike AnimatedElement, the object is deactivated at once even when there is an animator, so no
// animation of its own plays out after loading ends.
void LoaderView::Set(bool loading) {
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_LOADING, loading);
    Object().SetActive(loading);
}

void LoaderView::Describe(Fields<LoaderView>& f) { f("animator", &LoaderView::_animator); }

// The first live object of GroupActive answers for the whole group, by its own active flag. If
// that list holds no live object the answer is false, even after Switch(true).
bool GroupSwitcher::IsActive() const {
    for (const Handle<SceneObject>& object : GroupActive)
        if (object) return object->ActiveSelf();
    return false;
}

void GroupSwitcher::Switch(bool flag) {
    for (const Handle<SceneObject>& object : GroupActive)
        if (object) object->SetActive(flag);
    // This group comes second, so an object listed in both groups ends up with the opposite of the
    // flag.
    for (const Handle<SceneObject>& object : GroupDeactive)
        if (object) object->SetActive(!flag);
}

void GroupSwitcher::Describe(Fields<GroupSwitcher>& f) {
    f("groupActive", &GroupSwitcher::GroupActive);
    f("groupDeactive", &GroupSwitcher::GroupDeactive);
}

void SafeAreaPanel::Awake() {
    _rectTransform = Object().FindRectTransform();
    // Without a rectangle there is nothing to inset, so the panel's whole object is destroyed, not
    // just this component.
    if (!_rectTransform) {
        Console::Error("The safe-area panel {} has no rectangle", Object().Name());
        return Object().Destroy();
    }
    Refresh();
}

void SafeAreaPanel::Refresh() {
    const Rect safe = Screen::SafeArea();
    const Vec2i size = Screen::Size();
    const DeviceOrientation orientation = Screen::Rotation();
    // The canvas takes its new size from the screen later in the frame than this runs: until it has, the offsets
    // would be worked out in the old canvas's units.
    const Vec2 canvas = CanvasSize();
    // All four values must match for the work to be skipped. The canvas size is among them so that
    // a canvas that changes later than the screen still triggers a second pass with the right
    // units.
    if (safe == _lastSafeArea && size == _lastScreenSize && orientation == _lastOrientation &&
        canvas == _lastCanvasSize)
        return;
    _lastSafeArea = safe;
    _lastScreenSize = size;
    _lastOrientation = orientation;
    _lastCanvasSize = canvas;
    Apply(safe, orientation, size);
}

// Climbs as long as the parent also has a rectangle and takes the size of the topmost one. If
// there is none the size is zero, which makes every inset zero.
Vec2 SafeAreaPanel::CanvasSize() const {
    const SceneObject* root = &Object();
    while (root->Parent() && root->Parent()->FindRectTransform()) root = root->Parent();
    return root->FindRectTransform() ? root->FindRectTransform()->Size() : Vec2(0);
}

// The remembered values are not updated here, so the debug offsets stay until Refresh sees a real
// change of screen or canvas.
void SafeAreaPanel::ApplyDebugValues() {
    Apply(_debugSafeArea, _debugOrientation, {static_cast<int>(_debugWidth), static_cast<int>(_debugHeight)});
}

void SafeAreaPanel::Apply(const Rect& safe, DeviceOrientation orientation, Vec2i size) {
    // Both dimensions are divisors below, so a screen without a size must leave the offsets alone.
    if (!_rectTransform || size.x <= 0 || size.y <= 0) return;
    // Offsets are in units of the canvas at the root of the panel's hierarchy.
    const Vec2 canvas = CanvasSize();
    const float width = static_cast<float>(size.x);
    const float height = static_cast<float>(size.y);
    const bool right = orientation == DeviceOrientation::LandscapeRight;
    const bool left = orientation == DeviceOrientation::LandscapeLeft;

    // Insets convert screen pixels to canvas units. With a screen 2000 wide, a canvas 1000 wide
    // and a safe area from x 90 to 1910, the left inset is 90 * 1000 / 2000 = 45 and the right one
    // (1910 - 2000) * 1000 / 2000 = -45. Right and top offsets are negative because they point
    // inwards from the far edge.
    float insetLeft = 0, insetRight = 0, insetBottom = 0, insetTop = 0;
    // The side insets apply only in the two landscape orientations, each with its own switch per
    // side; in any other orientation they stay zero.
    if ((right && _conformLeftLsr) || (left && _conformLeftLsl)) insetLeft = std::ceil(safe.x * canvas.x / width);
    if ((right && _conformRightLsr) || (left && _conformRightLsl))
        insetRight = std::ceil((safe.x + safe.width - width) * canvas.x / width);
    if (_conformBottom) insetBottom = std::ceil(safe.y * canvas.y / height);
    if (_conformTop) insetTop = std::ceil((safe.y + safe.height - height) * canvas.y / height);
    _rectTransform->SetOffsets({insetLeft, insetBottom}, {insetRight, insetTop});
}

void SafeAreaPanel::Describe(Fields<SafeAreaPanel>& f) {
    f("conformLeftLsr", &SafeAreaPanel::_conformLeftLsr);
    f("conformLeftLsl", &SafeAreaPanel::_conformLeftLsl);
    f("conformRightLsr", &SafeAreaPanel::_conformRightLsr);
    f("conformRightLsl", &SafeAreaPanel::_conformRightLsl);
    f("conformTop", &SafeAreaPanel::_conformTop);
    f("conformBottom", &SafeAreaPanel::_conformBottom);
    f("debugSafeArea", &SafeAreaPanel::_debugSafeArea);
    f("debugOrientation", &SafeAreaPanel::_debugOrientation);
    f("debugWidth", &SafeAreaPanel::_debugWidth);
    f("debugHeight", &SafeAreaPanel::_debugHeight);
    f.Method("ApplyDebugValues", &SafeAreaPanel::ApplyDebugValues);
}

void ButtonWithCooldown::Awake() {
    if (_button) _button->onClick.Add(this, &ButtonWithCooldown::ButtonClick);
    // The button starts locked and stays so until SetAvailable(true), which a finished cooldown
    // calls.
    SetAvailable(false);
}

void ButtonWithCooldown::ButtonClick() {
    // Availability is checked again here, so a click that still gets through while the button is
    // locked raises no event.
    if (_isAvailable) OnClick.Invoke();
}

void ButtonWithCooldown::SetAvailable(bool value) {
    _isAvailable = value;
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_AVAILABLE, value);
    if (_button) _button->SetInteractable(value);
}

void ButtonWithCooldown::SetCooldown(uint32_t seconds) {
    // An earlier cooldown must stop first, or it would unlock the button too soon: after
    // SetCooldown(5) and then SetCooldown(30), the old routine would end the lock after five
    // seconds.
    StopAllRoutines();
    SetAvailable(false);
    StartRoutine(Cooldown(seconds));
}

Routine ButtonWithCooldown::Cooldown(uint32_t seconds) {
    // Zero seconds still waits for a frame, so the button is not unlocked within the SetCooldown
    // call itself.
    if (seconds == 0)
        co_await NextFrame();
    else
        co_await WaitSeconds(static_cast<float>(seconds));
    SetAvailable(true);
}

void ButtonWithCooldown::ShowLoader() {
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_LOADING, true);
    if (_loaderView) _loaderView->ShowLoader();
}

void ButtonWithCooldown::HideLoader() {
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_LOADING, false);
    if (_loaderView) _loaderView->HideLoader();
}

// Stopping the routine leaves the availability as it was, so a button disabled during a cooldown
// comes back locked.
void ButtonWithCooldown::OnDisable() {
    // A cooldown does not run on while the button is away; the next SetCooldown starts a new one.
    StopAllRoutines();
}

void ButtonWithCooldown::Describe(Fields<ButtonWithCooldown>& f) {
    f("animator", &ButtonWithCooldown::_animator);
    f("button", &ButtonWithCooldown::_button).Required();
    f("loaderView", &ButtonWithCooldown::_loaderView);
}

void ButtonView::StartLoading() {
    if (_loaderView) _loaderView->ShowLoader();
}
void ButtonView::FinishLoading() {
    if (_loaderView) _loaderView->HideLoader();
}

void ButtonView::Describe(Fields<ButtonView>& f) {
    f("button", &ButtonView::_button).Required();
    f("loaderView", &ButtonView::_loaderView);
}

void ServiceButtonView::Awake() {
    if (_linkButton) _linkButton->onClick.Add(this, &ServiceButtonView::LinkService);
    if (_unlinkButton) _unlinkButton->onClick.Add(this, &ServiceButtonView::UnlinkService);
}

void ServiceButtonView::SetFlag(const char* name, bool value) { SetBool(_animator, name, value); }

// Null data means that the service is not linked. The texts then keep their last content, and only
// the flag and the two groups change, of which exactly one is active afterwards. The text elements
// are used unchecked, which relies on the template binding them as Describe requires.
void ServiceButtonView::UpdateService(std::shared_ptr<UserServiceData> serviceData) {
    _serviceData = std::move(serviceData);
    if (_serviceData) {
        _nameTextElement->SetText(_serviceData->userName);
        _unlinkTextElement->SetText(
            ReplaceFirst(LocalizationManager::Instance().GetText(_localizationKeyUnlink), _serviceData->userName));
    }
    SetFlag(ANIMATOR_PARAMETER_NAME_LINKED, _serviceData != nullptr);
    if (_linkedGroup) _linkedGroup->SetActive(_serviceData != nullptr);
    if (_unlinkedGroup) _unlinkedGroup->SetActive(_serviceData == nullptr);
}

void ServiceButtonView::ShowSubmitButtons() { SetFlag(ANIMATOR_PARAMETER_NAME_SUBMIT, true); }
void ServiceButtonView::HideSubmitButtons() { SetFlag(ANIMATOR_PARAMETER_NAME_SUBMIT, false); }

void ServiceButtonView::ShowLoader() {
    SetFlag(ANIMATOR_PARAMETER_NAME_LOADING, true);
    if (_loaderView) _loaderView->ShowLoader();
}

void ServiceButtonView::HideLoader() {
    SetFlag(ANIMATOR_PARAMETER_NAME_LOADING, false);
    if (_loaderView) _loaderView->HideLoader();
}

// Linking makes sense only without data and unlinking only with it. The checks sit in the handlers
// because Describe also exposes both methods by name, so a call need not come from the matching
// button.
void ServiceButtonView::LinkService() {
    if (!_serviceData) LinkButtonClickEvent.Invoke();
}

void ServiceButtonView::UnlinkService() {
    // The event hands over the shared data itself, so a listener can keep it alive after this view
    // gets new data.
    if (_serviceData) UnlinkButtonClickEvent.Invoke(_serviceData);
}

void ServiceButtonView::Describe(Fields<ServiceButtonView>& f) {
    f("nameTextElement", &ServiceButtonView::_nameTextElement).Required();
    f("unlinkTextElement", &ServiceButtonView::_unlinkTextElement).Required();
    f("animator", &ServiceButtonView::_animator);
    f("loaderView", &ServiceButtonView::_loaderView);
    f("linkButton", &ServiceButtonView::_linkButton);
    f("unlinkButton", &ServiceButtonView::_unlinkButton);
    f("linkedGroup", &ServiceButtonView::_linkedGroup);
    f("unlinkedGroup", &ServiceButtonView::_unlinkedGroup);
    f("localizationKeyUnlink", &ServiceButtonView::_localizationKeyUnlink);
    f.Method("LinkService", &ServiceButtonView::LinkService);
    f.Method("UnlinkService", &ServiceButtonView::UnlinkService);
}

void AccountView::Awake() {
    // The handlers read Email when the click comes, not when they are added, so SetEmail may be
    // called after Awake and the events still carry the current address.
    _selectButton->onClick.Add(this, [this] { AccountSelectButtonClickEvent.Invoke(Email); });
    _removeButton->onClick.Add(this, [this] { AccountRemoveButtonClickEvent.Invoke(Email); });
}

void AccountView::SetEmail(const std::string& email) {
    Email = email;
    _emailTextElement->SetText(email);
}

// Loading changes only the display. The buttons stay as they are, so an owner that wants them
// locked meanwhile calls EnableButtons(false) as well.
void AccountView::StartLoading() {
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_LOADING, true);
    if (_loaderView) _loaderView->ShowLoader();
}

void AccountView::FinishLoading() {
    SetBool(_animator, ANIMATOR_PARAMETER_NAME_LOADING, false);
    if (_loaderView) _loaderView->HideLoader();
}

void AccountView::EnableButtons(bool value) {
    _selectButton->SetInteractable(value);
    _removeButton->SetInteractable(value);
}

void AccountView::Describe(Fields<AccountView>& f) {
    f("selectButton", &AccountView::_selectButton).Required();
    f("removeButton", &AccountView::_removeButton).Required();
    f("emailTextElement", &AccountView::_emailTextElement).Required();
    f("animator", &AccountView::_animator);
    f("loaderView", &AccountView::_loaderView);
}

void UiTextLocalizer::UpdateText() {
    // The text on the same object is looked up on first need and then kept. If there is none the
    // call does nothing, and the next one looks again. The key is resolved anew each time, so
    // calling this again refreshes the text.
    if (!_targetTextComponent) _targetTextComponent = Object().GetComponent<Text>();
    if (_targetTextComponent) _targetTextComponent->SetText(LocalizationManager::Instance().GetText(_localizationKey));
}

void UiTextLocalizer::Describe(Fields<UiTextLocalizer>& f) { f("key", &UiTextLocalizer::_localizationKey).Required(); }

HV_COMPONENT(AnimatedElement);
HV_COMPONENT(LoaderView);
HV_COMPONENT(GroupSwitcher, "CorvellaIdGroupSwitcher");
HV_COMPONENT(SafeAreaPanel);
HV_COMPONENT(ButtonWithCooldown);
HV_COMPONENT(ButtonView);
HV_COMPONENT(ServiceButtonView);
HV_COMPONENT(AccountView);
HV_COMPONENT(UiTextLocalizer);

}  // namespace hv::backoffice
