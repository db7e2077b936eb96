/*
 * Runs the short-lived parts of the team window: pop-up buttons that close themselves, and toasts
 * shown one after another. Open buttons listen to one event shared for the run, which the trigger
 * on a list raises when it scrolls; a finished touch, a click or being disabled closes them too.
 * Closing goes through the _isDestroyed flag, so several causes in one frame destroy the object
 * once. Toasts wait in a queue, and a single CSTimer drives each through fading in, staying and
 * fading out, its action choosing the next phase.
 */
#include "clans/window/ClanPopUps.hpp"

#include <algorithm>

#include "clans/window/ClanWindowPages.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::clans {

HV_COMPONENT(UIClansScrollEventTrigger);
HV_COMPONENT(UIClanPopUpButton);
HV_COMPONENT(UIClanTwoPopUpButton);
HV_COMPONENT(UIClanHintHolder);

// The timer is stopped before its action runs, so the action may call Start again for a further
// phase. Time beyond the duration is not carried over: advancing a 0.25 s timer by 1 s fires once,
// and a restart begins at 0.
void CSTimer::Advance(float seconds) {
    if (!_running) return;
    _elapsed += seconds;
    if (_elapsed < _duration) return;
    _elapsed = _duration;
    _running = false;
    if (_onTimer) _onTimer();
}

namespace {

/// The pop-up buttons of this run that a scroll closes.
PerRun<Event<>> scrolled;

// Uses IfCreated so that removing a listener does not bring the event into being just for that.
void StopListening(UIClanPopUpButtonBase* button) {
    if (Event<>* event = scrolled.IfCreated()) event->Remove(button, &UIClanPopUpButtonBase::CloseButton);
}

}  // namespace

Event<>& UIClansScrollEvent::OnScroll() { return *scrolled; }

// --- The trigger

void UIClansScrollEventTrigger::Describe(Fields<UIClansScrollEventTrigger>& f) {
    f("scroll", &UIClansScrollEventTrigger::_scroll);
}

void UIClansScrollEventTrigger::OnEnable() {
    // Without an assigned scroll view, the one on the same object is used.
    if (!_scroll) _scroll = Object().GetComponent<ScrollView>();
    if (_scroll) _scroll->onValueChanged.Add(this, [this](Vec2) { OnScrolled(); });
}

void UIClansScrollEventTrigger::OnDisable() {
    if (_scroll) _scroll->onValueChanged.RemoveAll(this);
}

void UIClansScrollEventTrigger::OnScrolled() { UIClansScrollEvent::OnScroll().Invoke(); }

// --- Pop-up buttons

void UIClanPopUpButtonBase::OnEnable() {
    UIClansScrollEvent::OnScroll().Add(this, &UIClanPopUpButtonBase::CloseButton);
}

// A disabled button no longer hears scrolls, so it closes now instead of coming back later.
void UIClanPopUpButtonBase::OnDisable() {
    StopListening(this);
    CloseButton();
}

void UIClanPopUpButtonBase::OnDestroy() { StopListening(this); }

// Closes in two steps: a touch that began while the button was open and has been lifted sets the
// flag, and the following Update destroys the object. Closing at once could remove the button
// before its own click arrives. Only the first touch is watched.
void UIClanPopUpButtonBase::Update() {
    if (_closeNextFrame) {
        CloseButton();
        return;
    }
    // The touch that made the button does not count: only one that begins while it is open.
    if (Input::TouchCount() == 0) return;
    const TouchPoint& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began && Time::FrameCount() > _enabledFrame) _touchBegan = true;
    if (_touchBegan && touch.IsLifted()) _closeNextFrame = true;
}

// The flag is set before Destroy, so a further call, such as one from OnDisable during the
// teardown, does nothing.
void UIClanPopUpButtonBase::CloseButton() {
    if (_isDestroyed) return;
    _isDestroyed = true;
    Object().Destroy();
}

void UIClanPopUpButton::Describe(Fields<UIClanPopUpButton>& f) {
    f("caption", &UIClanPopUpButton::_textCaption).Required();
    f("button", &UIClanPopUpButton::_button).Required();
    f("back", &UIClanPopUpButton::_imgBack).Required();
    f("spriteGreen", &UIClanPopUpButton::_spriteGreen);
    f("spriteRed", &UIClanPopUpButton::_spriteRed);
    f("fontGreen", &UIClanPopUpButton::_fontGreen);
    f("fontRed", &UIClanPopUpButton::_fontRed);
}

void UIClanPopUpButton::Awake() { _button->onClick.Add(this, &UIClanPopUpButton::OnClickViewTeam); }

void UIClanPopUpButton::Init(std::function<void()> onClickAction, const std::string& text, BackgroundType backType,
                             bool flipEnabled) {
    SetBackType(backType);
    _onClickAction = std::move(onClickAction);
    const ClanSystemPopup* popup = ClanSystemPopup::Instance();
    // Without a window there is nothing to translate with, and the key itself is shown.
    _textCaption->SetText(popup ? popup->Localize(text) : text);
    _flipEnabled = flipEnabled;
}

// The caption's colour changes in either case, but a missing sprite leaves the present background
// in place.
void UIClanPopUpButton::SetBackType(BackgroundType type) {
    switch (type) {
        case BackgroundType::Red:
            _textCaption->color = _fontRed;
            if (_spriteRed) _imgBack->SetSprite(_spriteRed);
            break;
        case BackgroundType::Green:
            _textCaption->color = _fontGreen;
            if (_spriteGreen) _imgBack->SetSprite(_spriteGreen);
            break;
    }
}

void UIClanPopUpButton::OnClickViewTeam() {
    if (_isDestroyed) return;
    // The action may close the window and with it this button.
    const std::function<void()> action = _onClickAction;
    CloseButton();
    if (action) action();
}

// The placement test runs once, in the first update after Init asked for it, and not in Init
// itself.
void UIClanPopUpButton::Update() {
    UIClanPopUpButtonBase::Update();
    if (!_flipEnabled) return;
    _flipEnabled = false;
    // Opens upwards when its bottom would leave the screen, with its content upright.
    auto bottomOf = [](const SceneObject& object) {
        float bottom = 0;
        // The first corner starts the minimum; starting from 0 would hide a bottom edge that lies
        // above 0.
        bool first = true;
        for (const Vec3& corner : object.FindRectTransform()->WorldCorners()) {
            bottom = first ? corner.y : std::min(bottom, corner.y);
            first = false;
        }
        return bottom;
    };
    // Climbs while the parent has a RectTransform, so the topmost one in that unbroken chain
    // stands for the screen.
    const SceneObject* screen = &Object();
    while (screen->Parent() && screen->Parent()->FindRectTransform()) screen = screen->Parent();
    Object().GetRectTransform();
    if (screen == &Object() || bottomOf(Object()) >= bottomOf(*screen)) return;
    // With the button's bottom at -20 and the screen's at 0, the object is mirrored in y. The
    // inner button is mirrored again, and -1 times -1 gives upright content.
    Object().SetLocalScale(Vec3(1, -1, 1));
    _button->Object().SetLocalScale(Vec3(1, -1, 1));
}

void UIClanTwoPopUpButton::Describe(Fields<UIClanTwoPopUpButton>& f) {
    f("caption1", &UIClanTwoPopUpButton::_textButton1).Required();
    f("caption2", &UIClanTwoPopUpButton::_textButton2).Required();
    f("button1", &UIClanTwoPopUpButton::_button1).Required();
    f("button2", &UIClanTwoPopUpButton::_button2).Required();
}

void UIClanTwoPopUpButton::Awake() {
    _button1->onClick.Add(this, &UIClanTwoPopUpButton::OnClickButton1);
    _button2->onClick.Add(this, &UIClanTwoPopUpButton::OnClickButton2);
}

void UIClanTwoPopUpButton::Init(ButtonContent button1, ButtonContent button2) {
    _textButton1->SetText(button1.Caption);
    _textButton2->SetText(button2.Caption);
    _buttonContent1 = std::move(button1);
    _buttonContent2 = std::move(button2);
}

void UIClanTwoPopUpButton::Click(const std::optional<ButtonContent>& content) {
    // Copied before the object is destroyed, since the content belongs to it. An empty content, as
    // before Init, still closes the button but runs nothing.
    const std::function<void()> action = content ? content->OnButtonClick : nullptr;
    if (!_isDestroyed) {
        _isDestroyed = true;
        Object().Destroy();
    }
    if (action) action();
}

// --- Toasts

void UIClanHintHolder::Describe(Fields<UIClanHintHolder>& f) {
    f("group", &UIClanHintHolder::_canvasGroup).Required();
    f("text", &UIClanHintHolder::_text).Required();
    f("appearanceTime", &UIClanHintHolder::appearanceTime);
    f("visibleTime", &UIClanHintHolder::visibleTime);
    f("hideTime", &UIClanHintHolder::hideTime);
}

void UIClanHintHolder::Start() {
    _timer.emplace(appearanceTime, [this] { OnTimer(); });
    SetAlpha(0);
}

void UIClanHintHolder::SetAlpha(float alpha) { _canvasGroup->alpha = alpha; }

void UIClanHintHolder::AddText(const std::string& text, bool enableBuffer) {
    if (!enableBuffer && IsShowing()) return;
    if (_messageQueue.size() > MAX_MESSAGE_QUEUE_SIZE) return;
    // Only waiting texts are compared. The one on screen has already left the queue, so the same
    // text can be queued again behind it.
    if (std::ranges::find(_messageQueue, text) != _messageQueue.end()) return;
    Enqueue(text);
}

void UIClanHintHolder::Enqueue(const std::string& text) {
    _messageQueue.push_back(text);
    if (!IsShowing()) ShowNext();
}

void UIClanHintHolder::ShowNext() {
    if (_messageQueue.empty() || !_timer) return;
    _shown = _messageQueue.front();
    _messageQueue.pop_front();
    // Other players' names can be in a toast: it is shown as it stands.
    _text->SetRichText(false);
    _text->SetText(_shown);
    _state = EState::HideToVisible;
    _timer->SetDuration(appearanceTime);
    _timer->Start();
}

// Fading in, the toast shrinks from 1.8 times its size to 1 as it becomes opaque: halfway, p is
// 0.5, the scale 1.4 and the alpha 0.5. Unscaled time keeps toasts moving when game time is slowed
// or stopped.
void UIClanHintHolder::Update() {
    if (!_timer || !_timer->IsRunning()) return;
    _timer->Advance(Time::UnscaledDeltaTime());
    // Advance may have run OnTimer; if that started no new phase, the values it set are final.
    if (!_timer->IsRunning()) return;
    const float p = std::clamp(_timer->Progress(), 0.0F, 1.0F);
    switch (_state) {
        case EState::HideToVisible:
            Object().SetLocalScale(1.8F + (1.0F - 1.8F) * p);
            SetAlpha(p);
            break;
        case EState::VisibleToHide: SetAlpha(1 - p); break;
        case EState::Visible: break;
    }
}

// Moves to the next phase each time the timer runs out; with the default times a toast lasts about
// 0.25 + 1.5 + 0.35 = 2.1 s. End values are set exactly here, because the last Update of a fade
// seldom lands on them. After the fade-out the timer rests unless ShowNext finds another text.
void UIClanHintHolder::OnTimer() {
    if (!_timer) return;
    switch (_state) {
        case EState::HideToVisible:
            SetAlpha(1);
            Object().SetLocalScale(1.0F);
            _state = EState::Visible;
            _timer->SetDuration(visibleTime);
            _timer->Start();
            break;
        case EState::Visible:
            _state = EState::VisibleToHide;
            _timer->SetDuration(hideTime);
            _timer->Start();
            break;
        case EState::VisibleToHide:
            SetAlpha(0);
            ShowNext();
            break;
    }
}

}  // namespace hv::clans
