/*
 * Taps and swipes on a small canvas and checks which events the top bar raises, how it swaps its
 * menu buttons, and how its slide and chat bubble behave. The layout text places the buttons and
 * swipe areas, and the tests aim at those coordinates. TopButtons writes the name of each raised
 * event into one string, so a test clears it, acts, and compares order and number at once.
 */
#include <gtest/gtest.h>

#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "ui/hud/HudTopButtonsView.hpp"

namespace hv::ui {

namespace {

/// The buttons stand in a row; the menu's swipe area and the chat's lie below them.
constexpr char Bar[] = R"({"name": "Bar", "Rect": {"size": [1000, 1000]},
    "BaseHudTopButtonsView": {"menuOpenButton": "Open", "menuCloseButton": "Close", "settingsButton": "Settings",
        "friendsButton": "Friends", "faqButton": "Faq", "chatButton": "Chat", "menuSwipe": "Menu", "chatSwipe": "Chat",
        "chatBubble": "Bubble", "chatBubbleText": "Count", "animator": "."},
    "Animator": {"states": {"MenuOpen": {"tracks": {"Slide:scale": [[0, 1], [0.5, 2]]}},
                            "MenuClose": {"tracks": {"Slide:scale": [[0, 2], [0.5, 1]]}}}},
    "children": [
        {"name": "Slide"},
        {"name": "Open", "Rect": {"at": [-400, 300], "size": [90, 90]}, "Button": {}},
        {"name": "Close", "active": false, "Rect": {"at": [-400, 300], "size": [90, 90]}, "Button": {}},
        {"name": "Settings", "Rect": {"at": [-200, 300], "size": [90, 90]}, "Button": {}},
        {"name": "Friends", "Rect": {"at": [0, 300], "size": [90, 90]}, "Button": {}},
        {"name": "Faq", "Rect": {"at": [200, 300], "size": [90, 90]}, "Button": {}},
        {"name": "Chat", "Rect": {"at": [300, -200], "size": [200, 200]}, "Image": {}, "Button": {},
         "SwipeComponent": {}, "children": [
            {"name": "Bubble", "active": false, "children": [{"name": "Count", "Text": {}}]}]},
        {"name": "Menu", "Rect": {"at": [-200, -200], "size": [400, 200]}, "Image": {}, "SwipeComponent": {}}]})";

struct TopButtons {
    TopButtons() : view(ui.Get<BaseHudTopButtonsView>("Bar")) {
        const auto note = [this](OneListener<>& signal, const char* name) {
            // The space after each name keeps neighbours apart, so a double event reads as the
            // name twice.
            signal.Add([this, name] { events += std::string(name) + " "; });
        };
        note(view.MENU_OPEN, "open");
        note(view.MENU_CLOSE, "close");
        note(view.SETTINGS_CLICKED, "settings");
        note(view.FRIENDS_CLICKED, "friends");
        note(view.FAQ_CLICKED, "faq");
        note(view.CHAT_CLICKED, "chat");
    }

    // A sideways drag from the given point; a negative dx goes left. The finger is lifted at the
    // end, so each swipe is complete.
    void Swipe(Vec2 from, float dx) {
        ui.Press(from);
        ui.MoveTo(from + Vec2(dx, 0), 3);
        ui.Release();
    }

    // The canvas comes before the view, because the view is a reference to a component that lives
    // on it.
    test::TestCanvas ui{Bar};
    BaseHudTopButtonsView& view;
    std::string events;
};

TEST(BaseHudTopButtonsView, EachButtonRaisesItsOwnEvent) {
    TopButtons bar;
    for (const Vec2 at : {Vec2(-400, 300), Vec2(-200, 300), Vec2(0, 300), Vec2(200, 300), Vec2(300, -200)})
        bar.ui.Tap(at);
    EXPECT_EQ(bar.events, "open settings friends faq chat ");

    // Opening the panel swaps the two menu buttons, which share one place, so a tap at the same
    // point now means close.
    bar.view.ShowPanel();
    bar.events.clear();
    bar.ui.Tap({-400, 300});
    EXPECT_EQ(bar.events, "close ") << "the open menu offers its close button in the same place";
    EXPECT_FALSE(bar.ui.Node("Open").ActiveSelf());
    bar.view.HidePanel();
    EXPECT_TRUE(bar.ui.Node("Open").ActiveSelf());
    EXPECT_FALSE(bar.ui.Node("Close").ActiveSelf());

    // Switching the view off and on must neither lose the handlers nor add them again: one tap
    // gives one "friends ", where double wiring would give two.
    bar.view.Object().SetActive(false);
    bar.events.clear();
    bar.view.Object().SetActive(true);
    bar.ui.run.RunFrames(1);
    bar.ui.Tap({0, 300});
    EXPECT_EQ(bar.events, "friends ") << "switched off and on again, every button is wired once";
}

TEST(BaseHudTopButtonsView, SwipesOpenAClosedMenuCloseAnOpenOneAndOpenTheChatLeftwards) {
    TopButtons bar;
    // The menu's area is 400 wide around x -200, so it spans -400 to 0. This drag runs from -250
    // to -350 and the next from -250 to -150, both inside it.
    bar.Swipe({-250, -200}, -100);
    EXPECT_EQ(bar.events, "") << "a closed menu does not close";
    bar.Swipe({-250, -200}, 100);
    // From here the checks ask whether an event was raised and not how often, while the empty
    // string above rules out any event at all.
    EXPECT_NE(bar.events.find("open"), std::string::npos);
    EXPECT_EQ(bar.events.find("close"), std::string::npos);

    bar.view.ShowPanel();
    bar.events.clear();
    bar.Swipe({-150, -200}, 100);
    EXPECT_EQ(bar.events, "") << "an open menu does not open";
    bar.Swipe({-150, -200}, -100);
    EXPECT_NE(bar.events.find("close"), std::string::npos);
    EXPECT_EQ(bar.events.find("open"), std::string::npos);

    // Each swipe leaves the chat button, which therefore takes no click.
    bar.events.clear();
    // The chat button spans x 200 to 400. This swipe ends at 500 and the next at 100, and the
    // leftward one is the one that opens the chat.
    bar.Swipe({350, -200}, 150);
    EXPECT_EQ(bar.events, "");
    bar.Swipe({250, -200}, -150);
    EXPECT_NE(bar.events.find("chat"), std::string::npos);
}

TEST(BaseHudTopButtonsView, AMenuSwitchedOffMidSlideComesBackWhereTheSlideEnds) {
    TopButtons bar;
    SceneObject& slide = bar.ui.Node("Slide");
    bar.view.ShowPanel();
    // The slide scales from 1 to 2 in 0.5 s. After 0.1 s it must still be below 1.5, or the view
    // would not be switched off in mid-slide.
    bar.ui.run.RunFor(0.1);
    ASSERT_LT(slide.LocalScale().x, 1.5f);
    bar.view.Object().SetActive(false);
    bar.ui.run.RunFrames(1);
    bar.view.Object().SetActive(true);
    bar.ui.run.RunFrames(2);
    // Two frames after its return the slide stands at its end value, not where it was interrupted
    // and not back at 1.
    EXPECT_EQ(slide.LocalScale(), Vec3(2));
}

TEST(BaseHudTopButtonsView, TheChatBubbleCountsMessagesAndHidesWithoutThem) {
    TopButtons bar;
    // The flag adds a plus sign to the number: 12 with it reads "12+", 3 without it reads "3".
    // Zero hides the whole bubble.
    bar.view.SetChatMessageCount(12, true);
    EXPECT_TRUE(bar.ui.Node("Bubble").ActiveSelf());
    EXPECT_EQ(bar.ui.Get<Text>("Count").GetText(), "12+");
    bar.view.SetChatMessageCount(3, false);
    EXPECT_EQ(bar.ui.Get<Text>("Count").GetText(), "3");
    bar.view.SetChatMessageCount(0, false);
    EXPECT_FALSE(bar.ui.Node("Bubble").ActiveSelf());

    bar.view.HideChatButton();
    EXPECT_FALSE(bar.ui.Node("Chat").ActiveSelf());
    bar.view.ShowChatButton();
    EXPECT_TRUE(bar.ui.Node("Chat").ActiveSelf());
}

}  // namespace

}  // namespace hv::ui
