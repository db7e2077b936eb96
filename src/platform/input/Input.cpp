#include "platform/input/Input.hpp"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

constexpr int64_t MouseSource = std::numeric_limits<int64_t>::min();

struct PointerChange {
    int64_t source;
    TouchPhase phase;
    Vec2 position;
};

struct WheelTurn {
    Vec2 notches;
};

struct InputState final : Tracked {
    InputState() { Frame::Subscribe(FramePhase::Input, {this, &InputState::BeginFrame}); }

    void BeginFrame();
    /// Each of these says whether the change fitted into this frame; one that does not waits for the next.
    bool Apply(const PointerChange& change);
    bool Apply(const WheelTurn& turn);
    bool Apply(const KeyStroke& stroke);

    void AddTouch(const PointerChange& change);
    void AgeTouches();
    const TouchPoint* Finger(int fingerId) const;

    std::deque<std::variant<PointerChange, WheelTurn, KeyStroke>> pending;
    std::vector<TouchPoint> touches;
    /// The device's number for each of the touches.
    std::vector<int64_t> sources;
    std::vector<KeyStroke> strokes;
    Vec2 mousePosition{0};
    Vec2 wheel{0};
    bool hovering = false;

    KeyboardHost* host = nullptr;
    bool keyboardVisible = false;
    std::string clipboard;
};

PerRun<InputState> state;

const TouchPoint* InputState::Finger(int fingerId) const {
    const auto found = std::ranges::find(touches, fingerId, &TouchPoint::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

void InputState::AddTouch(const PointerChange& change) {
    int fingerId = 0;
    while (Finger(fingerId)) ++fingerId;
    touches.push_back({fingerId, TouchPhase::Began, change.position});
    sources.push_back(change.source);
    if (fingerId == 0) mousePosition = change.position;
}

bool InputState::Apply(const PointerChange& change) {
    const auto source = std::ranges::find(sources, change.source);
    if (source == sources.end()) {
        if (change.phase == TouchPhase::Began) {
            AddTouch(change);
        } else if (change.source == MouseSource && !Finger(0)) {
            mousePosition = change.position;
            hovering = true;
        }
        return true;
    }

    TouchPoint& touch = touches[source - sources.begin()];
    if (touch.phase == TouchPhase::Began || touch.IsLifted()) return false;
    if (change.phase == TouchPhase::Began) return true;
    if (change.phase == TouchPhase::Moved && change.position == touch.position) return true;
    touch.phase = change.phase;
    touch.deltaPosition += change.position - touch.position;
    touch.position = change.position;
    if (touch.fingerId == 0) mousePosition = change.position;
    return true;
}

bool InputState::Apply(const WheelTurn& turn) {
    wheel += turn.notches;
    return true;
}

bool InputState::Apply(const KeyStroke& stroke) {
    // GetKeyDown cannot count, and a second press of the back key means something.
    if (stroke.text.empty() && stroke.key == Key::Escape && Input::IsBackPressed()) return false;
    strokes.push_back(stroke);
    return true;
}

void InputState::AgeTouches() {
    for (size_t i = touches.size(); i-- > 0;) {
        if (touches[i].IsLifted()) {
            touches.erase(touches.begin() + static_cast<ptrdiff_t>(i));
            sources.erase(sources.begin() + static_cast<ptrdiff_t>(i));
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].deltaPosition = Vec2(0);
        }
    }
}

void InputState::BeginFrame() {
    AgeTouches();
    strokes.clear();
    wheel = Vec2(0);
    hovering = false;

    const auto apply = [this](const auto& change) { return Apply(change); };
    while (!pending.empty() && std::visit(apply, pending.front())) pending.pop_front();
}

void Feed(int64_t source, TouchPhase phase, Vec2 position) {
    state->pending.emplace_back(PointerChange{source, phase, position});
}

}  // namespace

std::span<const TouchPoint> Input::Touches() { return state->touches; }

const TouchPoint& Input::GetTouch(int index) { return state->touches.at(index); }

Vec2 Input::MousePosition() { return state->mousePosition; }

bool Input::GetMouseButton() {
    const TouchPoint* finger = state->Finger(0);
    return finger && !finger->IsLifted();
}

bool Input::GetMouseButtonDown() {
    const TouchPoint* finger = state->Finger(0);
    return finger && finger->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp() {
    const TouchPoint* finger = state->Finger(0);
    return finger && finger->IsLifted();
}

bool Input::IsHovering() { return state->hovering; }

Vec2 Input::WheelDelta() { return state->wheel; }

bool Input::GetKeyDown(Key key) {
    return std::ranges::any_of(state->strokes,
                               [key](const KeyStroke& stroke) { return stroke.text.empty() && stroke.key == key; });
}

bool Input::TakeKeyDown(Key key) {
    return std::erase_if(state->strokes,
                         [key](const KeyStroke& stroke) { return stroke.text.empty() && stroke.key == key; }) > 0;
}

std::span<const KeyStroke> Input::KeyStrokes() { return state->strokes; }

namespace {
/// From the bottom up.
PerRun<std::vector<const CoveringBackKey*>> covers;
}  // namespace

CoveringBackKey::CoveringBackKey() {
    covers->push_back(this);
    Frame::Subscribe(FramePhase::Clicks, {this, &CoveringBackKey::Catch});
}

// The frame lets go of the step with its owner.
CoveringBackKey::~CoveringBackKey() {
    if (auto* list = covers.IfCreated()) std::erase(*list, this);
}

void CoveringBackKey::Catch() {
    if (covers->back() == this && Input::TakeKeyDown(Key::Escape)) _pressed = true;
}

bool Keyboard::IsVisible() { return state->keyboardVisible; }

bool Keyboard::IsOnScreen() { return state->keyboardVisible && state->host && state->host->HasScreenKeyboard(); }

void Keyboard::SetVisible(bool visible) {
    state->keyboardVisible = visible;
    if (state->host) state->host->SetTextInput(visible);
}

std::string Keyboard::Clipboard() { return state->host ? state->host->Clipboard() : state->clipboard; }

void Keyboard::SetClipboard(const std::string& text) {
    state->clipboard = text;
    if (state->host) state->host->SetClipboard(text);
}

void InputFeed::MouseMove(Vec2 position) { Feed(MouseSource, TouchPhase::Moved, position); }

void InputFeed::MouseDown(Vec2 position) { Feed(MouseSource, TouchPhase::Began, position); }

void InputFeed::MouseUp(Vec2 position) { Feed(MouseSource, TouchPhase::Ended, position); }

void InputFeed::TouchDown(int64_t id, Vec2 position) { Feed(id, TouchPhase::Began, position); }

void InputFeed::TouchMove(int64_t id, Vec2 position) { Feed(id, TouchPhase::Moved, position); }

void InputFeed::TouchUp(int64_t id, Vec2 position) { Feed(id, TouchPhase::Ended, position); }

void InputFeed::TouchCancel(int64_t id, Vec2 position) { Feed(id, TouchPhase::Canceled, position); }

void InputFeed::Wheel(Vec2 notches) { state->pending.emplace_back(WheelTurn{notches}); }

void InputFeed::KeyDown(Key key, bool shift) { state->pending.emplace_back(KeyStroke{.key = key, .shift = shift}); }

void InputFeed::Text(std::string utf8) {
    if (!utf8.empty()) state->pending.emplace_back(KeyStroke{.text = std::move(utf8)});
}

void InputFeed::SetKeyboardHost(KeyboardHost* host) {
    if (host || state.IfCreated()) state->host = host;
}

bool InputFeed::HasPending() { return !state->pending.empty(); }

}  // namespace hv
