#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
}  // namespace hv

namespace hv::clans {

/// A count-down that runs an action when it runs out. It runs only when advanced.
class CSTimer {
public:
    CSTimer(float duration, std::function<void()> onTimer) : _duration(duration), _onTimer(std::move(onTimer)) {}
    /// A timer of no duration does not start.
    void Start() {
        _running = _duration > 0;
        _elapsed = 0;
    }
    void Stop() { _running = false; }
    void SetDuration(float duration) { _duration = duration; }
    bool IsRunning() const { return _running; }
    /// 0 to 1 of the duration passed.
    float Progress() const { return _duration > 0 ? _elapsed / _duration : 1.0F; }
    void Advance(float seconds);

private:
    float _duration = 0;
    float _elapsed = 0;
    bool _running = false;
    std::function<void()> _onTimer;
};

/// The pop-up buttons that are open: a list starting to scroll closes them.
struct UIClansScrollEvent {
    static Event<>& OnScroll();
};

/// On the scrollable list: a scroll of it raises UIClansScrollEvent::OnScroll.
class UIClansScrollEventTrigger final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UIClansScrollEventTrigger>& f);

private:
    void OnScrolled();
    Handle<ScrollView> _scroll;
};

/// A pop-up button beside a list row, which lives until the next touch ends or a list scrolls.
class UIClanPopUpButtonBase : public Component {
public:
    void CloseButton();
    bool IsClosing() const { return _isDestroyed; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    static void Describe(Fields<UIClanPopUpButtonBase>&) {}

protected:
    bool _isDestroyed = false;

private:
    /// The touch that ended closes the button in the next frame, after a tap on it has been delivered.
    bool _closeNextFrame = false;
    int64_t _enabledFrame = 0;
    bool _touchBegan = false;
};

/// One action.
class UIClanPopUpButton final : public UIClanPopUpButtonBase {
public:
    enum class BackgroundType { Green = 0, Red = 1 };

    /// `text` is a key of the Teams texts.
    void Init(std::function<void()> onClickAction, const std::string& text, BackgroundType backType, bool flipEnabled);
    void SetBackType(BackgroundType type);
    void OnClickViewTeam();

    void Awake() override;
    void Update() override;
    static void Describe(Fields<UIClanPopUpButton>& f);

private:
    Handle<Text> _textCaption;
    Handle<Button> _button;
    Handle<Image> _imgBack;
    Sprite _spriteGreen;
    Sprite _spriteRed;
    Color _fontGreen = Color::White();
    Color _fontRed = Color::White();
    std::function<void()> _onClickAction;
    bool _flipEnabled = false;
};

/// Two actions side by side.
class UIClanTwoPopUpButton final : public UIClanPopUpButtonBase {
public:
    struct ButtonContent {
        ButtonContent(std::string caption, std::function<void()> onButtonClick)
            : Caption(std::move(caption)), OnButtonClick(std::move(onButtonClick)) {}
        std::string Caption;
        std::function<void()> OnButtonClick;
    };

    void Init(ButtonContent button1, ButtonContent button2);
    void OnClickButton1() { Click(_buttonContent1); }
    void OnClickButton2() { Click(_buttonContent2); }

    void Awake() override;
    static void Describe(Fields<UIClanTwoPopUpButton>& f);

private:
    void Click(const std::optional<ButtonContent>& content);

    Handle<Text> _textButton1;
    Handle<Text> _textButton2;
    Handle<Button> _button1;
    Handle<Button> _button2;
    std::optional<ButtonContent> _buttonContent1;
    std::optional<ButtonContent> _buttonContent2;
};

/// The window's toasts: a queue of short texts that fade in, stay and fade out, one at a time.
class UIClanHintHolder final : public Component {
public:
    static constexpr std::size_t MAX_MESSAGE_QUEUE_SIZE = 10;
    enum class EState { HideToVisible = 0, Visible = 1, VisibleToHide = 2 };

    /// Without `enableBuffer` a text is dropped while a toast shows; a text already waiting is not queued twice.
    void AddText(const std::string& text, bool enableBuffer);
    void Enqueue(const std::string& text);
    /// Empties the queue; a toast on screen runs to its end.
    void Clear() { _messageQueue.clear(); }
    void SetAlpha(float alpha);
    EState State() const { return _state; }
    std::size_t Waiting() const { return _messageQueue.size(); }
    bool IsShowing() const { return _timer && _timer->IsRunning(); }
    const std::string& ShownText() const { return _shown; }

    float appearanceTime = 0.25F;
    float visibleTime = 1.5F;
    float hideTime = 0.35F;

    void Start() override;
    void Update() override;
    static void Describe(Fields<UIClanHintHolder>& f);

private:
    void ShowNext();
    void OnTimer();

    Handle<CanvasGroup> _canvasGroup;
    Handle<Text> _text;
    std::deque<std::string> _messageQueue;
    std::optional<CSTimer> _timer;
    EState _state = EState::HideToVisible;
    std::string _shown;
};

}  // namespace hv::clans
