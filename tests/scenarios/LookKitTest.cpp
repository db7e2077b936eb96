/*
 * Runs one script of taps, drags and typing over the kit/DemoWidgets scene and checks what the
 * widgets then hold, at three screen sizes. The script gets its input through callbacks, so the
 * same checks run with driver commands and with mouse and keyboard events sent to a window on a
 * virtual desktop. A replay test plays the scene at random twice from one seed, undrawn and then
 * drawn, and compares the two records as text.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Window.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "tests/support/platform/VirtualDesktop.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Nodes.hpp"

namespace hv::drive {
namespace {

template <class T>
T& Get(std::string_view path) {
    return FindObject(path).RequireComponent<T>();
}

/// A point of an object's rectangle as "X Y" from the top left; `y` runs upwards.
std::string PointOf(std::string_view path, float x = 0.5f, float y = 0.5f) {
    const Rect area = Canvas::ScreenRect(FindObject(path));
    // Flips the height, since the rectangle counts from the bottom. On a screen 960 high, an area
    // with y 100 and height 50 has its middle at 125, which is written as 835.
    return fmt::format("{:.0f} {:.0f}", area.x + area.width * x, Screen::Height() - (area.y + area.height * y));
}

/// The player's hands, on the driver or on a desktop.
struct Hands {
    std::function<void(const std::string& point)> tap;
    std::function<void(const std::string& from, const std::string& to)> drag;
    std::function<void(const std::string& text)> type;
};

void ExpectEveryWidgetToWork(Driver& driver, const Hands& hands) {
    driver.Do("load kit/DemoWidgets");
    driver.Do("until idle");
    int clicks = 0;
    Get<Button>("Done").onClick.Add([&] { ++clicks; });

    hands.tap(PointOf("Switch"));
    EXPECT_FALSE(Get<Toggle>("Switch").IsOn());

    hands.drag(PointOf("Handle"), PointOf("HandleArea", 0.2f));
    EXPECT_NEAR(Get<Slider>("Slider").GetValue(), 0.2f, 0.01f);

    hands.tap(PointOf("Name"));
    hands.type("Fox 7");
    EXPECT_EQ(Get<InputField>("Name").GetText(), "Fox 7");

    // An upward drag pulls the content up with it. Position 0 is the end of the list, so the drag
    // has to reach it.
    hands.drag(PointOf("List", 0.5f, 0.05f), PointOf("List", 0.5f, 0.95f));
    driver.Do("until idle");
    EXPECT_NEAR(Get<ScrollView>("List").VerticalPosition(), 0, 0.001f);

    hands.tap(PointOf("Done"));
    EXPECT_EQ(clicks, 1);

    const Bitmap picture = Graphics::Screenshot();
    const Rect button = Canvas::ScreenRect(FindObject("Done"));
    // 0.4 of the width left of centre is a tenth in from the left edge: 20 pixels in on a button
    // 200 wide.
    const Vec2i face = button.Center() - Vec2(button.width * 0.4f, 0);
    const Pixel green = picture.At(face.x, picture.Height() - face.y);
    EXPECT_GT(green.g, green.r + 40) << "the button is not drawn where it is tapped";
}

class LookKit : public testing::TestWithParam<Vec2i> {};

TEST_P(LookKit, WorksWithNoDisplay) {
    Driver driver({.size = GetParam()});
    ExpectEveryWidgetToWork(driver, {[&](auto& point) { driver.Do("tap-at " + point); },
                                     [&](auto& from, auto& to) { driver.Do("drag " + from + " " + to); },
                                     [&](auto& text) { driver.Do("type " + text); }});
}

TEST_P(LookKit, WorksInARealWindow) {
    const test::VirtualDesktop desktop({1920, 2880});
    Driver driver({.size = GetParam()});
    Window window("Look kit");
    Application::SetDrawing(false);
    ASSERT_EQ(Screen::Size(), GetParam());

    // Events must reach the window and then the driver before the step, or the frame would run
    // without them. Drawing is on for that one frame and off for those the driver runs by itself.
    const auto act = [&](const std::string& actions) {
        desktop.Act("Look kit", actions);
        window.PollEvents();
        driver.DeliverInput();
        Application::SetDrawing(true);
        driver.Frames().Step();
        Application::SetDrawing(false);
    };
    const auto move = [](const std::string& point) { return "mousemove --window %1 " + point; };
    // Typed keys go to the window with the focus, so it is taken before the script starts.
    act("windowfocus --sync %1");
    ExpectEveryWidgetToWork(driver,
                            {[&](auto& point) { act(move(point) + " click 1"); },
                             [&](auto& from, auto& to) { act(move(from) + " mousedown 1 " + move(to) + " mouseup 1"); },
                             [&](auto& text) { act("type --window 0 '" + text + "'"); }});
}

INSTANTIATE_TEST_SUITE_P(, LookKit, testing::Values(Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1536, 2048)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

std::string StateAfterMonkey(bool isDrawing) {
    constexpr int Frames = 10'000;
    Driver driver({.seed = 7, .size = {54, 96}});
    Application::SetDrawing(isDrawing);
    driver.Do("load kit/DemoWidgets");

    std::string state;
    // Writes value and frame, such as true@12, so a change that comes one frame later makes the
    // records differ too.
    const auto record = [&](const auto& value) { state += fmt::format("{}@{} ", ToJson(value), Time::FrameCount()); };
    Get<Toggle>("Switch").onValueChanged.Add(record);
    Get<Slider>("Slider").onValueChanged.Add(record);
    Get<ScrollView>("List").onValueChanged.Add(record);
    Get<InputField>("Name").onValueChanged.Add(record);
    driver.Monkey(Frames * Runtime::DefaultFrameTime);
    EXPECT_EQ(Graphics::LastFrame().drawCalls > 0, isDrawing);
    // The next random number shows whether both runs drew equally often from the stream, even
    // where the scenes match.
    return state + driver.Do("tree").ToJson() + std::to_string(Random::Stream().Next());
}

TEST(Replay, TheSameSeedGivesTheSameStateWithDrawingOnAndOff) {
    const std::string undrawn = StateAfterMonkey(false);
    EXPECT_TRUE(undrawn == StateAfterMonkey(true));
    // Two records without changes would also be equal, so the @ marks are counted.
    EXPECT_GT(std::ranges::count(undrawn, '@'), 500) << "the monkey changed hardly anything";
}

}  // namespace
}  // namespace hv::drive
