#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace hv

namespace hv::ui {

class SwipeComponent;

/// A bar of top buttons with a menu that slides open: settings, friends, help and the chat with its bubble of unread
/// messages. A swipe to the right over the menu asks to open it, one to the left to close it; a swipe to the left over
/// the chat button opens the chat. It only reports; whoever drives it decides what a request does.
class BaseHudTopButtonsView : public Component {
public:
    OneListener<> MENU_OPEN;
    OneListener<> MENU_CLOSE;
    OneListener<> SETTINGS_CLICKED;
    OneListener<> FRIENDS_CLICKED;
    OneListener<> FAQ_CLICKED;
    OneListener<> CHAT_CLICKED;

    void ShowPanel();
    void HidePanel();

    /// The bubble shows while there are messages; `over` says there are more than the count.
    void SetChatMessageCount(int count, bool over);
    void ShowChatButton();
    void HideChatButton();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<BaseHudTopButtonsView>& f);

private:
    static constexpr char MenuOpenState[] = "MenuOpen";
    static constexpr char MenuCloseState[] = "MenuClose";

    void Play(const char* state);
    void OnMenuSwipe(bool isRight);
    void OnChatSwipe(bool isRight);
    void OnMenuOpenClick() { MENU_OPEN.Invoke(); }
    void OnMenuCloseClick() { MENU_CLOSE.Invoke(); }
    void OnSettingsClick() { SETTINGS_CLICKED.Invoke(); }
    void OnFriendsClick() { FRIENDS_CLICKED.Invoke(); }
    void OnFaqClick() { FAQ_CLICKED.Invoke(); }
    void OnChatClick() { CHAT_CLICKED.Invoke(); }

    Handle<Button> _menuOpenButton;
    Handle<Button> _menuCloseButton;
    Handle<Button> _settingsButton;
    Handle<Button> _friendsButton;
    Handle<Button> _faqButton;
    Handle<Button> _chatButton;
    Handle<SwipeComponent> _menuSwipe;
    Handle<SwipeComponent> _chatSwipe;
    Handle<Animator> _animator;
    Handle<SceneObject> _chatBubble;
    Handle<Text> _chatBubbleText;

    bool _isShown = false;
    /// When the menu's last animation ends, in seconds of the game's clock.
    double _animationEnd = 0;
    /// The menu's animation was cut short by the view being switched off.
    bool _isAnimationCut = false;
};

}  // namespace hv::ui
