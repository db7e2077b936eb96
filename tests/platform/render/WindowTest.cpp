#include "platform/render/Window.hpp"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Application.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/support/platform/Stage.hpp"
#include "tests/support/platform/VirtualDesktop.hpp"

namespace hv::test {
namespace {

/// Sets a variable of the environment, or with null removes it, for a while.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* former = std::getenv(name)) _former = former;
        Set(value);
    }
    ~Variable() { Set(_former ? _former->c_str() : nullptr); }

private:
    void Set(const char* value) { value ? setenv(_name, value, true) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _former;
};

void Send(SDL_Event event) { SDL_PushEvent(&event); }

class WindowTest : public testing::Test {
protected:
    Variable driver{"SDL_VIDEODRIVER", "offscreen"};
    Stage stage{{300, 400}};
    Window window{"Test"};
};

TEST_F(WindowTest, FeedsTheMouseFromTheBottomLeftAndEscapeOncePerPress) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 100}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    window.PollEvents();
    stage.run.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Vec2i(Input::GetTouch(0).position), Vec2i(30, 299));
    EXPECT_TRUE(Input::IsBackPressed());

    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    window.PollEvents();
    stage.run.Step();
    ASSERT_EQ(Input::KeyStrokes().size(), 1u);
    EXPECT_TRUE(Input::GetKeyDown(Key::Paste));
}

TEST(WindowPlacement, TheWindowOpensWhereAndAsLargeAsThePlayerLeftItWhileADisplayShowsThatPlace) {
    const Variable driver{"SDL_VIDEODRIVER", "offscreen"};
    const Stage stage{{300, 400}};
    const auto placement = [] {
        SDL_Window* native = SDL_GL_GetCurrentWindow();
        Vec2i place, size;
        SDL_GetWindowPosition(native, &place.x, &place.y);
        SDL_GetWindowSize(native, &size.x, &size.y);
        return std::pair(place, size);
    };
    {
        Window window{"Test"};
        EXPECT_EQ(placement().second, Vec2i(300, 400)) << "the first run opens at the screen's size";
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 900, 600);
        SDL_SetWindowPosition(SDL_GL_GetCurrentWindow(), 40, 30);
        Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MOVED, .data1 = 40, .data2 = 30}});
        window.PollEvents();
        EXPECT_EQ(Screen::Size(), Vec2i(900, 600));
    }
    {
        Screen::SetSize({300, 400});
        Window window{"Test"};
        EXPECT_EQ(placement(), std::pair(Vec2i(40, 30), Vec2i(900, 600)));
        EXPECT_EQ(Screen::Size(), Vec2i(900, 600)) << "the game draws for the window that it has";
        Screen::SetSize({600, 1000});  // The game turns the screen, as the level editor does.
        window.PollEvents();
        EXPECT_GT(placement().second.y, placement().second.x) << "the window turns with it";
    }
    StoredSettings::SetInt("window.x", 400);
    {
        Window window{"Test"};
        SDL_Rect screen;
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
        ASSERT_GT(400 + 900, screen.w) << "a place from which the window reaches off the screen";
        EXPECT_EQ(placement(), std::pair(Vec2i(screen.w - 900, 30), Vec2i(900, 600))) << "moved in whole, as large";
    }
    StoredSettings::SetInt("window.x", 100000);
    {
        Window window{"Test"};
        EXPECT_NE(placement().first.x, 100000) << "a place that no display shows any more is given up";
        EXPECT_EQ(placement().second, Vec2i(900, 600));
    }
}

TEST_F(WindowTest, MinimisingPausesAndClosingEndsTheLoopWhichKeepsToTheFrameRate) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    window.PollEvents();
    EXPECT_TRUE(Application::IsPaused());

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    stage.AddBlock(Red, {0, 0, 8, 8});
    stage.run.Step();
    Application::SetTargetFrameRate(30);
    Frame::Subscribe(FramePhase::Tick, [frames = 0]() mutable {
        if (++frames == 6) Send({.type = SDL_QUIT});
    });
    const auto start = std::chrono::steady_clock::now();
    window.Run(stage.run);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(195));
    EXPECT_EQ(Time::FrameCount(), 7);
    EXPECT_EQ(Graphics::LastFrame().triangles, 2);
}

// The display gone, nothing can ask the player, whose close would otherwise wait for an answer: the loop ends after
// the frame under way, and the caller hears why.
TEST_F(WindowTest, ALostDisplayEndsTheLoopWithoutAskingAndSaysSo) {
    Application::SetCloseGuard([] { return true; });
    Frame::Subscribe(FramePhase::Tick, [frames = 0]() mutable {
        if (++frames == 3) Window::ReportLostDisplay();
    });
    EXPECT_THAT(ErrorOf([&] { window.Run(stage.run); }), testing::HasSubstr("connection to the display was lost"));
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FALSE(Application::IsCloseAsked());
}

// A maximised window keeps the size that the window manager gives it, which ignores a request for another: when the
// game turns its screen, as the level editor does, the screen takes the window's real size, instead of one that the
// window never gets and that would be drawn into a corner of it.
TEST(Window, AMaximisedWindowKeepsItsSizeAndTheScreenTakesItWhenTheGameTurns) {
    // A display reported lost by an earlier test leaves SDL's video running on the driver that it had.
    while (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    VirtualDesktop desktop({1920, 1080});
    desktop.StartWindowManager();
    const Stage stage{{540, 960}};
    Window window("Maximised");
    // Each wait ends when `done` holds, or after `polls` hundredths of a second on a busy machine.
    const auto settle = [&](auto done, int polls) {
        for (int poll = 0; poll < polls && !done(); ++poll) {
            SDL_Delay(10);
            window.PollEvents();
        }
    };
    // A request made before the window manager has framed the window may go unheard: it is asked again.
    for (int tries = 0; tries < 10 && Screen::Width() <= 1000; ++tries) {
        SDL_MaximizeWindow(SDL_GL_GetCurrentWindow());
        settle([] { return Screen::Width() > 1000; }, 100);
    }
    settle([] { return false; }, 50);
    const Vec2i maximised = Screen::Size();
    ASSERT_GT(maximised.x, maximised.y) << "the window manager maximised the window on the wide desktop";
    ASSERT_EQ(desktop.WindowSize("Maximised"), maximised);

    for (const ScreenOrientation turn : {ScreenOrientation::Portrait, ScreenOrientation::Landscape}) {
        Screen::SetOrientation(turn);
        settle([] { return false; }, 100);
        EXPECT_EQ(Screen::Size(), maximised);
        EXPECT_EQ(desktop.WindowSize("Maximised"), maximised);
    }
    SDL_RestoreWindow(SDL_GL_GetCurrentWindow());
    settle([&] { return Screen::Size() != maximised; }, 500);
    Screen::SetOrientation(Screen::Orientation() == ScreenOrientation::Portrait ? ScreenOrientation::Landscape
                                                                                : ScreenOrientation::Portrait);
    const Vec2i turned = Screen::Size();
    settle([&] { return desktop.WindowSize("Maximised") == turned; }, 500);
    EXPECT_EQ(desktop.WindowSize("Maximised"), Screen::Size()) << "a window of its own size still turns with the game";
}

TEST(Window, AMissingDisplayIsOneClearLine) {
    const TestRun run;
    const Variable none[] = {{"SDL_VIDEODRIVER", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
    EXPECT_THAT(ErrorOf([] { Window("Test"); }), testing::MatchesRegex("There is no display[^\n]*"));
}

}  // namespace
}  // namespace hv::test
