/*
 * Runs the opening and closing of the overlay's windows and passes button presses on as events.
 * Window::Open makes two new promises, switches the object on and has the animator controller play
 * the opening clip, whose callback resolves the first promise. Close plays the closing clip, then
 * Disable switches the object off and resolves the second. The flag _isOpen changes before a clip
 * starts, so a late callback can tell whether the window has been opened again.
 */
#include "backoffice/overlay/ui/Window.hpp"

#include "backoffice/overlay/ui/InputManager.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::backoffice {

// The player may be missing: HasClip then answers false and both routines go straight to their
// callback.
void WindowAnimatorController::Awake() { _animation = Object().GetComponent<ClipPlayer>(); }

// A square screen counts as landscape: 1080 by 1080 gives false, 1080 by 1920 gives true.
bool WindowAnimatorController::IsPortraitOrientation() { return Screen::Width() < Screen::Height(); }

bool WindowAnimatorController::HasClip(const std::string& name) const {
    return _animation && _animation->HasClip(name);
}

// On a 1080 by 1920 screen this gives "OpenWindowPortrait" if the player has that clip, otherwise
// "OpenWindow".
std::string WindowAnimatorController::GetOpenAnimationName() const {
    return IsPortraitOrientation() && HasClip(ANIMATION_NAME_OPEN_PORTRAIT) ? ANIMATION_NAME_OPEN_PORTRAIT
                                                                            : ANIMATION_NAME_OPEN;
}

std::string WindowAnimatorController::GetCloseAnimationName() const {
    return IsPortraitOrientation() && HasClip(ANIMATION_NAME_CLOSE_PORTRAIT) ? ANIMATION_NAME_CLOSE_PORTRAIT
                                                                             : ANIMATION_NAME_CLOSE;
}

void WindowAnimatorController::PlayOpenAnimation(Callback callback) { StartRoutine(OpenRoutine(std::move(callback))); }

void WindowAnimatorController::PlayCloseAnimation(Callback callback) {
    StartRoutine(CloseRoutine(std::move(callback)));
}

// A stopped routine does not reach its callback, so the caller must do itself what the callback
// would have done, as ForceClose does with Disable.
void WindowAnimatorController::StopAnimation() {
    StopAllRoutines();
    if (_animation) _animation->Stop();
}

Routine WindowAnimatorController::OpenRoutine(Callback callback) {
    if (_animation) {
        const std::string closing = GetCloseAnimationName();
        while (_animation->IsPlaying(closing)) co_await NextFrame();
        // The name is kept for the whole routine, so turning the device during the clip does not
        // change which clip is waited for.
        const std::string opening = GetOpenAnimationName();
        _animation->Play(opening);
        if (HasClip(ANIMATION_NAME_IDLE)) _animation->PlayQueued(ANIMATION_NAME_IDLE);
        co_await EndOfFrame();
        while (_animation->IsPlaying(opening)) co_await NextFrame();
    }
    if (callback) callback();
}

Routine WindowAnimatorController::CloseRoutine(Callback callback) {
    if (_animation) {
        const std::string opening = GetOpenAnimationName();
        while (_animation->IsPlaying(opening)) co_await NextFrame();
        _animation->Play(GetCloseAnimationName());
        co_await EndOfFrame();
        while (_animation->IsPlaying() && !_animation->IsPlaying(ANIMATION_NAME_IDLE)) co_await NextFrame();
    }
    if (callback) callback();
}

void WindowAnimatorController::Describe(Fields<WindowAnimatorController>&) {}

void Window::Open() {
    if (_isOpen) return;
    _isOpen = true;
    // New promises belong to each opening and are set before the object is switched on, so code
    // run by the activation or by _onOpen already gets the new ones.
    _openAnimationPromise = std::make_shared<Promise<void>>();
    _disablePromise = std::make_shared<Promise<void>>();
    Object().SetActive(true);
    if (_animatorController) {
        _animatorController->PlayOpenAnimation({this, &Window::OpenAnimationFinish});
    } else {
        _openAnimationPromise->Resolve();
    }
    _onOpen.Invoke();
}

void Window::OpenAnimationFinish() {
    if (_openAnimationPromise) _openAnimationPromise->Resolve();
}

// The flag is cleared before the clip starts: a second Close then does nothing, and Disable is let
// through when the clip ends. Without a controller the window is hidden at once.
void Window::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    if (_animatorController)
        _animatorController->PlayCloseAnimation({this, &Window::Disable});
    else
        Disable();
}

// Works in the middle of an opening or a closing too, since it does not look at _isOpen first. The
// flag must be cleared before Disable, which would otherwise return early.
void Window::ForceClose() {
    _isOpen = false;
    if (_animatorController) _animatorController->StopAnimation();
    Disable();
}

void Window::Disable() {
    if (_isOpen) return;  // Opened again while it was closing.
    Object().SetActive(false);
    // Resolved after the object is switched off, so whoever waits finds the window already hidden.
    // The promise is null until the first Open.
    if (_disablePromise) _disablePromise->Resolve();
}

void Window::OnDisable() {
    // When Disable switched the object off, its own flag is already off and Disable resolves the
    // promise. Only a window hidden through its parent goes on from here.
    if (!Object().ActiveSelf()) return;
    // Hidden with its parent, a window must not come back with it: it is closed, so that its next opening shows it
    // again, and whoever waits for it to go away is told.
    _isOpen = false;
    Object().SetActive(false);
    if (_disablePromise) _disablePromise->Resolve();
}

void Window::Describe(Fields<Window>& f) {
    f("animatorController", &Window::_animatorController);
    f("onOpen", &Window::_onOpen);
}

// The overlay button starts hidden and appears only when UpdateOverlayButtonVisibility is called
// with true.
void CanvasWindow::Awake() {
    if (_quitButton) _quitButton->onClick.Add(this, [this] { _quitButtonClickEvent.Invoke(); });
    if (_overlayButton) _overlayButton->onClick.Add(this, [this] { _overlayButtonClickEvent.Invoke(); });
    UpdateOverlayButtonVisibility(false);
}

// The back key is held only between OnEnable and OnDisable, hence the check before taking a press.
void CanvasWindow::Update() {
    if (_backKey && _backKey->Take()) _escapeButtonClickEvent.Invoke();
}

void CanvasWindow::OnEnable() {
    _backKey.emplace();
    InputManager::Instance().SetEnabled(true);
}

void CanvasWindow::OnDisable() {
    _backKey.reset();
    if (InputManager::HasInstance()) InputManager::Instance().SetEnabled(false);
}

void CanvasWindow::UpdateOverlayButtonVisibility(bool value) {
    if (_overlayButton) _overlayButton->Object().SetActive(value);
}

void CanvasWindow::UpdateBlackScreenVisibility(bool value) {
    if (_blackScreen) _blackScreen->Object().SetActive(value);
}

// The three container getters dereference without a check and rely on the fields being marked
// Required in Describe.
SceneObject& CanvasWindow::HeaderContainer() const { return _headerContainer->Object(); }
SceneObject& CanvasWindow::BodyContainer() const { return _bodyContainer->Object(); }
SceneObject& CanvasWindow::ServiceWindowsContainer() const { return _serviceWindowsContainer->Object(); }

void CanvasWindow::Describe(Fields<CanvasWindow>& f) {
    f.Base<Window>();
    f("headerContainer", &CanvasWindow::_headerContainer).Required();
    f("bodyContainer", &CanvasWindow::_bodyContainer).Required();
    f("serviceWindowsContainer", &CanvasWindow::_serviceWindowsContainer).Required();
    f("quitButton", &CanvasWindow::_quitButton);
    f("overlayButton", &CanvasWindow::_overlayButton).Required();
    f("blackScreen", &CanvasWindow::_blackScreen);
}

void HeaderWindow::Awake() {
    _backButton->onClick.Add(this, [this] { _backButtonClickEvent.Invoke(); });
    _quitButton->onClick.Add(this, [this] { _quitButtonClickEvent.Invoke(); });
}

// The text is set before the element is shown, so it does not appear with the previous address.
void HeaderWindow::UpdateEmail(const std::string& email) {
    _emailTextElement->SetText(email);
    _emailAnimatedElement->Show();
}

void HeaderWindow::HideEmail() { _emailAnimatedElement->Hide(); }
// The back button stays on screen in both cases; only whether it can be pressed changes.
void HeaderWindow::ShowBackButton() { _backButton->SetInteractable(true); }
void HeaderWindow::HideBackButton() { _backButton->SetInteractable(false); }

void HeaderWindow::Describe(Fields<HeaderWindow>& f) {
    f.Base<Window>();
    f("backButton", &HeaderWindow::_backButton).Required();
    f("quitButton", &HeaderWindow::_quitButton).Required();
    f("emailTextElement", &HeaderWindow::_emailTextElement).Required();
    f("emailAnimatedElement", &HeaderWindow::_emailAnimatedElement).Required();
}

HV_COMPONENT(WindowAnimatorController);
HV_COMPONENT(CanvasWindow);
HV_COMPONENT(HeaderWindow);

}  // namespace hv::backoffice
