/*
 * Turns clicks and swipes on the top bar into requests, and plays the menu's slide when told to. A
 * swipe or click changes nothing here by itself: it invokes an event, and the menu moves once the
 * listener calls ShowPanel or HidePanel. These two set _isShown, which the swipes are checked
 * against and which OnEnable uses to restore a slide that was cut off.
 */
#include "ui/hud/HudTopButtonsView.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/lists/DragGestures.hpp"

namespace hv::ui {

HV_COMPONENT(BaseHudTopButtonsView);

namespace {

void SetActive(const Handle<SceneObject>& object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}

Handle<SceneObject> ObjectOf(const Handle<Button>& button) {
    return button ? Handle<SceneObject>(button->Object()) : Handle<SceneObject>();
}

}  // namespace

void BaseHudTopButtonsView::Describe(Fields<BaseHudTopButtonsView>& f) {
    f("menuOpenButton", &BaseHudTopButtonsView::_menuOpenButton);
    f("menuCloseButton", &BaseHudTopButtonsView::_menuCloseButton);
    f("settingsButton", &BaseHudTopButtonsView::_settingsButton);
    f("friendsButton", &BaseHudTopButtonsView::_friendsButton);
    f("faqButton", &BaseHudTopButtonsView::_faqButton);
    f("chatButton", &BaseHudTopButtonsView::_chatButton);
    f("menuSwipe", &BaseHudTopButtonsView::_menuSwipe);
    f("chatSwipe", &BaseHudTopButtonsView::_chatSwipe);
    f("animator", &BaseHudTopButtonsView::_animator);
    f("chatBubble", &BaseHudTopButtonsView::_chatBubble);
    f("chatBubbleText", &BaseHudTopButtonsView::_chatBubbleText);
}

void BaseHudTopButtonsView::OnEnable() {
    // Buttons are optional; one that is missing is skipped. Each listener added here is taken off
    // in OnDisable, so switching the view on again does not double it.
    const auto click = [this](const Handle<Button>& button, void (BaseHudTopButtonsView::*handler)()) {
        if (button) button->onClick.Add(this, handler);
    };
    click(_menuOpenButton, &BaseHudTopButtonsView::OnMenuOpenClick);
    click(_menuCloseButton, &BaseHudTopButtonsView::OnMenuCloseClick);
    click(_settingsButton, &BaseHudTopButtonsView::OnSettingsClick);
    click(_friendsButton, &BaseHudTopButtonsView::OnFriendsClick);
    click(_faqButton, &BaseHudTopButtonsView::OnFaqClick);
    click(_chatButton, &BaseHudTopButtonsView::OnChatClick);
    if (_menuSwipe) _menuSwipe->SWIPE.Add(this, &BaseHudTopButtonsView::OnMenuSwipe);
    if (_chatSwipe) _chatSwipe->SWIPE.Add(this, &BaseHudTopButtonsView::OnChatSwipe);
    // A menu switched off in the middle of its slide comes back where the slide would have ended.
    if (std::exchange(_isAnimationCut, false) && _animator)
        _animator->Play(_isShown ? MenuOpenState : MenuCloseState, 1);
}

void BaseHudTopButtonsView::OnDisable() {
    for (const Handle<Button>& button :
         {_menuOpenButton, _menuCloseButton, _settingsButton, _friendsButton, _faqButton, _chatButton}) {
        if (button) button->onClick.RemoveAll(this);
    }
    if (_menuSwipe) _menuSwipe->SWIPE.RemoveAll(this);
    if (_chatSwipe) _chatSwipe->SWIPE.RemoveAll(this);
    // A slide started at 10.0 that lasts 0.5 ends at 10.5: switching off at 10.2 marks it as cut,
    // at 11.0 it does not.
    _isAnimationCut = Time::Now() < _animationEnd;
}

void BaseHudTopButtonsView::Play(const char* state) {
    if (!_animator || !_animator->Play(state)) {
        // Nothing is running, so a later OnDisable must not take an older end time for a cut
        // slide.
        _animationEnd = 0;
        return;
    }
    // Read after Play has succeeded, so that the length belongs to the new state.
    _animationEnd = Time::Now() + _animator->CurrentStateLength();
}

// The state and the two buttons change even if the animation cannot play. MENU_OPEN is not
// invoked, so a listener may call this without setting itself off again.
void BaseHudTopButtonsView::ShowPanel() {
    Play(MenuOpenState);
    _isShown = true;
    SetActive(ObjectOf(_menuCloseButton), true);
    SetActive(ObjectOf(_menuOpenButton), false);
}

void BaseHudTopButtonsView::HidePanel() {
    Play(MenuCloseState);
    _isShown = false;
    SetActive(ObjectOf(_menuOpenButton), true);
    SetActive(ObjectOf(_menuCloseButton), false);
}

// Swipes towards the state the menu is already in are ignored. Until the listener answers with
// ShowPanel or HidePanel, a repeated swipe repeats the request.
void BaseHudTopButtonsView::OnMenuSwipe(bool isRight) {
    if (isRight && !_isShown)
        MENU_OPEN.Invoke();
    else if (!isRight && _isShown)
        MENU_CLOSE.Invoke();
}

void BaseHudTopButtonsView::OnChatSwipe(bool isRight) {
    if (!isRight) CHAT_CLICKED.Invoke();
}

// A count of 99 with `over` reads "99+", without it "99". Zero is written too, but the bubble is
// then switched off.
void BaseHudTopButtonsView::SetChatMessageCount(int count, bool over) {
    SetActive(_chatBubble, count > 0);
    if (_chatBubbleText) _chatBubbleText->SetText(std::to_string(count) + (over ? "+" : ""));
}

void BaseHudTopButtonsView::ShowChatButton() { SetActive(ObjectOf(_chatButton), true); }

void BaseHudTopButtonsView::HideChatButton() { SetActive(ObjectOf(_chatButton), false); }

}  // namespace hv::ui
