#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backoffice/account/Promise.hpp"
#include "platform/core/Event.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/widgets/events/MethodCall.hpp"

namespace hv {
class Button;
class ClipPlayer;
class Text;
}  // namespace hv

namespace hv::backoffice {

class AnimatedElement;
class InputManager;

/// One screen of the account overlay.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void ForceClose() = 0;
    virtual PromisePtr<void> GetOpenAnimationPromise() = 0;
    virtual PromisePtr<void> GetDisablePromise() = 0;
};

/// Plays a window's clips: "OpenWindow" and "CloseWindow", their portrait forms when the template has them, and
/// "Idle" after the opening.
class WindowAnimatorController final : public Component {
public:
    static constexpr const char* ANIMATION_NAME_OPEN = "OpenWindow";
    static constexpr const char* ANIMATION_NAME_CLOSE = "CloseWindow";
    static constexpr const char* ANIMATION_NAME_OPEN_PORTRAIT = "OpenWindowPortrait";
    static constexpr const char* ANIMATION_NAME_CLOSE_PORTRAIT = "CloseWindowPortrait";
    static constexpr const char* ANIMATION_NAME_IDLE = "Idle";

    void Awake() override;
    void PlayOpenAnimation(Callback callback);
    void PlayCloseAnimation(Callback callback);
    void StopAnimation();
    std::string GetOpenAnimationName() const;
    std::string GetCloseAnimationName() const;
    static bool IsPortraitOrientation();

    static void Describe(Fields<WindowAnimatorController>& f);

private:
    Routine OpenRoutine(Callback callback);
    Routine CloseRoutine(Callback callback);
    bool HasClip(const std::string& name) const;

    ClipPlayer* _animation = nullptr;
};

/// The base of every overlay window: opening and closing with the template's clips, reported through promises.
class Window : public Component, public virtual IWindow {
public:
    void Open() override;
    void Close() final;
    void ForceClose() final;
    PromisePtr<void> GetOpenAnimationPromise() final { return _openAnimationPromise; }
    PromisePtr<void> GetDisablePromise() final { return _disablePromise; }
    bool IsOpen() const { return _isOpen; }

    void OnDisable() override;

    static void Describe(Fields<Window>& f);

protected:
    void Disable();

private:
    void OpenAnimationFinish();

    Handle<WindowAnimatorController> _animatorController;
    /// Bound in the template; it runs at every opening of a closed window.
    MethodCall _onOpen;
    bool _isOpen = false;
    PromisePtr<void> _openAnimationPromise;
    PromisePtr<void> _disablePromise;
};

class ICanvasWindow : public virtual IWindow {
public:
    virtual Event<>& QuitButtonClickEvent() = 0;
    virtual Event<>& EcsapeButtonClickEvent() = 0;
    virtual Event<>& OverlayButtonClickEvent() = 0;
    virtual void UpdateOverlayButtonVisibility(bool value) = 0;
    virtual void UpdateBlackScreenVisibility(bool value) = 0;
};

/// The overlay's own canvas over the game, with its three containers: header, body and service windows.
class CanvasWindow final : public Window, public ICanvasWindow {
public:
    void Open() override { Window::Open(); }
    Event<>& QuitButtonClickEvent() override { return _quitButtonClickEvent; }
    Event<>& EcsapeButtonClickEvent() override { return _escapeButtonClickEvent; }
    Event<>& OverlayButtonClickEvent() override { return _overlayButtonClickEvent; }
    void UpdateOverlayButtonVisibility(bool value) override;
    void UpdateBlackScreenVisibility(bool value) override;

    SceneObject& HeaderContainer() const;
    SceneObject& BodyContainer() const;
    SceneObject& ServiceWindowsContainer() const;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<CanvasWindow>& f);

private:
    Event<> _quitButtonClickEvent;
    Event<> _escapeButtonClickEvent;
    Event<> _overlayButtonClickEvent;
    /// While the canvas shows, it covers the game, and the back key is the overlay's alone.
    std::optional<CoveringBackKey> _backKey;
    Handle<Component> _headerContainer;
    Handle<Component> _bodyContainer;
    Handle<Component> _serviceWindowsContainer;
    Handle<Button> _quitButton;
    Handle<Button> _overlayButton;
    Handle<Component> _blackScreen;
};

class IHeaderWindow : public virtual IWindow {
public:
    virtual Event<>& BackButtonClickEvent() = 0;
    virtual Event<>& QuitButtonClickEvent() = 0;
    virtual void UpdateEmail(const std::string& email) = 0;
    virtual void HideEmail() = 0;
    virtual void ShowBackButton() = 0;
    virtual void HideBackButton() = 0;
};

/// The strip above every screen: back, the account's address, quit.
class HeaderWindow final : public Window, public IHeaderWindow {
public:
    void Open() override { Window::Open(); }
    Event<>& BackButtonClickEvent() override { return _backButtonClickEvent; }
    Event<>& QuitButtonClickEvent() override { return _quitButtonClickEvent; }
    void UpdateEmail(const std::string& email) override;
    void HideEmail() override;
    void ShowBackButton() override;
    void HideBackButton() override;

    void Awake() override;

    static void Describe(Fields<HeaderWindow>& f);

private:
    Event<> _backButtonClickEvent;
    Event<> _quitButtonClickEvent;
    Handle<Button> _backButton;
    Handle<Button> _quitButton;
    Handle<Text> _emailTextElement;
    Handle<AnimatedElement> _emailAnimatedElement;
};

}  // namespace hv::backoffice
