/*
 * Translates SDL events into calls on the input feed and wraps SDL's text input and clipboard.
 * Mouse and finger positions are both brought to fractions of the window first and then to screen
 * units with y up, so the window and the screen may differ in size. Editing keys go through a
 * table, while typed characters arrive as separate text events.
 */
#include "platform/render/SdlInput.hpp"

#include <SDL.h>

#include <memory>

#include "platform/core/Application.hpp"

namespace hv {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

// Codes are SDL key symbols, which follow the keyboard layout. The letters need Control, or typing
// a plain "a" would select everything.
constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},    {SDLK_v, Key::Paste, true},
};

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key, needsControl] : KeyBindings) {
        if (code != event.keysym.sym || (needsControl && !(event.keysym.mod & KMOD_CTRL))) continue;
        // A held Escape would close one window after another.
        if (key != Key::Escape || !event.repeat) InputFeed::KeyDown(key, event.keysym.mod & KMOD_SHIFT);
    }
}

/// From fractions of the window, measured from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size()); }

}  // namespace

void SdlInput::Feed(const SDL_Event& event, Vec2i windowSize) {
    // Half a pixel is added to aim at the pixel's centre: x = 0 in a window 100 wide is 0.005,
    // which on a screen 200 wide gives 1.
    const auto mouse = [&](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / Vec2(windowSize)); };
    // SDL reports fingers as fractions of the window already, so no window size is needed.
    const auto finger = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputFeed::MouseMove(mouse(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons are ignored.
            if (event.button.button == SDL_BUTTON_LEFT) InputFeed::MouseDown(mouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) InputFeed::MouseUp(mouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL: return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return InputFeed::TouchDown(event.tfinger.fingerId, finger());
        case SDL_FINGERMOTION: return InputFeed::TouchMove(event.tfinger.fingerId, finger());
        case SDL_FINGERUP: return InputFeed::TouchUp(event.tfinger.fingerId, finger());
        case SDL_KEYDOWN: return FeedKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        default: return;
    }
}

// SDL sends text events only while text input is on, and on phones this also brings up the screen
// keyboard.
void SdlInput::SetTextInput(bool wanted) {
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool SdlInput::HasScreenKeyboard() const { return SDL_HasScreenKeyboardSupport() == SDL_TRUE; }

std::string SdlInput::Clipboard() {
    // SDL hands over memory that the caller must free. The returned string copies the text before
    // the pointer releases it, and a null result becomes an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlInput::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace hv
