/*
 * Registers what a driver can do with the platform alone: commands for time, input and looking,
 * checks that tell what still keeps the game busy, and weighted random actions. A command's lambda
 * parses the words after its name and then feeds input or runs frames through the driver; an
 * exception from it becomes a failed answer in Driver::Execute. The random actions write a command
 * line and hand it to Driver::Act, so that the journal holds each as a line of its own. Points in
 * command lines count from the top left, those in code from the bottom left.
 */
#include "tools/drive/BasicCommands.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/animation/Animator.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/net/Http.hpp"
#include "platform/tween/Timeline.hpp"
#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Nodes.hpp"
#include "tools/drive/Stage.hpp"

namespace hv::drive {
namespace {

constexpr double LongestWait = 24 * 3600;
// A hundred years of 365 days, in seconds. LongestWait, one day, is the unit here, so a change to
// it scales this limit too.
constexpr double LongestSkip = 100 * 365 * LongestWait;
constexpr double DragSeconds = 0.3;
constexpr double AnimationPatience = 8;
constexpr double MostNotches = 1000;

// For commands whose only argument is a duration. End throws on anything left over, so "wait 2 3"
// fails before a frame has run.
double Seconds(Arguments& arguments, double max) {
    const double seconds = arguments.Number("SECONDS", 0, max);
    arguments.End();
    return seconds;
}

void Press(Driver& driver, Key key) {
    InputFeed::KeyDown(key);
    driver.DeliverInput();
}

/// In the order in which a phone reports it.
void SetInBackground(bool inBackground) {
    if (inBackground) Application::SetFocused(false);
    Application::SetPaused(inBackground);
    if (!inBackground) Application::SetFocused(true);
}

Value TapAt(Driver& driver, Vec2 point) {
    // Looked up before the tap, because the tap runs frames in which the object may move or go
    // away. Where nothing is hit, the answer's "hit" is null and the tap is sent all the same.
    const SceneObject* hit = EventSystem::Raycast(point);
    Value answer = Value::Of({{"hit", hit ? Value(UniquePath(*hit)) : Value()}});
    driver.Tap(point);
    return answer;
}

Value ListNodes() {
    Value::Array nodes;
    for (const Node& node : VisibleNodes()) {
        nodes.push_back(Value::Of({{"path", UniquePath(*node.object)},
                                   {"text", node.text},
                                   {"rect", RectFromTopLeft(node.area)},
                                   {"tappable", node.tapPoint.has_value()}}));
    }
    return Value::Of({{"nodes", std::move(nodes)}});
}

Value ListTree(const std::vector<SceneObject*>& roots) {
    Value::Array lines;
    for (SceneObject* root : roots) std::ranges::copy(DescribeTree(*root), std::back_inserter(lines));
    return Value::Of({{"tree", std::move(lines)}});
}

void AddTimeCommands(Driver& driver) {
    driver.Add("wait", [&](Arguments& arguments) { driver.Frames().RunFor(Seconds(arguments, LongestWait)); });
    driver.Add("until idle", [&] { driver.UntilIdle(); });
    driver.Add("pause", [] { SetInBackground(true); });
    driver.Add("resume", [] { SetInBackground(false); });
    driver.Add("skip", [](Arguments& arguments) { Clock::Skip(FromSeconds(Seconds(arguments, LongestSkip))); });
}

void AddInputCommands(Driver& driver) {
    driver.Add("tap", [&](Arguments& arguments) { return TapAt(driver, AimAt(FindObject(arguments.Rest("PATH")))); });
    driver.Add("tap-at", [&](Arguments& arguments) {
        const Vec2 point = arguments.Point();
        arguments.End();
        return TapAt(driver, point);
    });
    driver.Add("drag", [&](Arguments& arguments) {
        // Two statements, not two arguments of one call: C++ leaves the order in which arguments
        // are evaluated open, and the start must be read before the end.
        const Vec2 from = arguments.Point();
        const Vec2 to = arguments.Point();
        const double seconds = arguments.IsEmpty() ? DragSeconds : arguments.Number("SECONDS", 0, LongestWait);
        arguments.End();
        driver.Drag(from, to, seconds);
    });
    driver.Add("wheel", [&](Arguments& arguments) {
        const Vec2 point = arguments.Point();
        const double notches = arguments.Number("NOTCHES", -MostNotches, MostNotches);
        arguments.End();
        // Queued ahead of the wheel, so that the pointer is already at the point when the notches
        // arrive.
        InputFeed::MouseMove(point);
        InputFeed::Wheel({0, notches});
        driver.DeliverInput();
    });
    driver.Add("type", [&](Arguments& arguments) {
        const std::string text = arguments.Rest("TEXT");
        if (!Keyboard::IsVisible()) throw std::runtime_error("no input field has the focus");
        InputFeed::Text(text);
        driver.DeliverInput();
    });
    driver.Add("key", [&](Arguments& arguments) { Press(driver, FromValue<Key>(arguments.Rest("NAME"))); });
    driver.Add("back", [&] { Press(driver, Key::Escape); });
    driver.Add("close", [] {
        Application::RequestClose();
        // Read after the request, so the answer tells whether the request led to quitting.
        return Value::Of({{"quitting", Value(Application::IsQuitRequested())}});
    });
    driver.Add("monkey", [&](Arguments& arguments) { driver.Monkey(Seconds(arguments, LongestWait)); });
    driver.Add("replay", [&](Arguments& arguments) {
        const std::string file = arguments.Word("FILE");
        // Without a frame the replay runs to the journal's end. The upper limit lies below 2^53,
        // so a double holds every whole frame number in the range exactly; a fraction is cut off.
        const std::optional<int64_t> last =
            arguments.IsEmpty() ? std::nullopt
                                : std::optional(static_cast<int64_t>(arguments.Number("FRAME", 0, 1e15)));
        arguments.End();
        return driver.Replay(file, last);
    });
}

void AddLookingCommands(Driver& driver) {
    driver.Add("nodes", ListNodes);
    driver.Add("tree", [](Arguments& arguments) {
        return ListTree(arguments.IsEmpty() ? Scene::Roots() : std::vector{&FindObject(arguments.Rest("PATH"))});
    });
    driver.Add("calls", [] { return Value::Of({{"calls", ToValue(CallLog::Take(), {.enumsAsNames = true})}}); });
    driver.Add("shot", [](Arguments& arguments) { SaveScreenshot(arguments.Rest("FILE")); });
    driver.Add("load", [&](Arguments& arguments) {
        ShowOnStage(arguments.Rest("TEMPLATE"));
        driver.Frames().Step();
    });
}

// Counts only tweens that will end by themselves. An endless or paused one would keep "until idle"
// waiting for something that does not come.
bool IsAnyTweenRunning() {
    const auto willEnd = [](const Timeline& line) { return !line.IsEndless() && !line.isPaused && !line.IsComplete(); };
    return !Timeline::Select(willEnd).empty();
}

bool IsAnyClipRunning() {
    const auto willEnd = [](const Animator* animator) { return animator->IsEnabled() && animator->WillEnd(); };
    return std::ranges::any_of(Scene::FindComponents<Animator>(), willEnd);
}

void AddBusyChecks(Driver& driver) {
    driver.AddBusyCheck("input", InputFeed::HasPending);
    driver.AddBusyCheck("a request", [] { return Http::PendingCount() > 0; });
    // The patience runs from the start of the wait for idleness, not from the tween's own start:
    // once that many seconds have passed, the check is no longer asked and a longer animation does
    // not hold up the wait.
    driver.AddBusyCheck("a tween", IsAnyTweenRunning, AnimationPatience);
    driver.AddBusyCheck("a clip", IsAnyClipRunning, AnimationPatience);
    driver.AddBusyCheck("a list", [] {
        const auto isMoving = [](const ScrollView* list) { return list->IsEnabled() && list->IsMoving(); };
        return std::ranges::any_of(Scene::FindComponents<ScrollView>(), isMoving);
    });
}

Vec2 AnyPoint(Driver& driver) {
    // Drawn in a statement of its own, so that x always takes the first number and y the second.
    // Two draws within one call could swap, and the same seed would then give other points.
    const float x = driver.MonkeyRandom().Value();
    return Vec2(x, driver.MonkeyRandom().Value()) * Vec2(Screen::Size());
}

/// A point from the bottom left as the words of a command, from the top left, that give back the same point.
std::string PointWords(Vec2 point) {
    // Undoes the flip in Arguments::Point: on a screen 1000 high, y = 250 is written as 750 and
    // read back as 1000 - 750 = 250. The values are widened to double because that is the type the
    // words are parsed as.
    return fmt::format("{} {}", static_cast<double>(point.x),
                       static_cast<double>(Screen::Height()) - static_cast<double>(point.y));
}

void MonkeyTap(Driver& driver, Vec2 point) { driver.Act("tap-at " + PointWords(point)); }

void TapAnyControl(Driver& driver) {
    std::vector<Node> nodes = VisibleNodes();
    // Removed before the pick, so that a node without a tap point is never chosen; if none
    // remains, the tap goes to a random point instead.
    std::erase_if(nodes, [](const Node& node) { return !node.tapPoint; });
    const std::optional<Vec2> point = nodes.empty() ? std::nullopt : driver.MonkeyRandom().Pick(nodes).tapPoint;
    MonkeyTap(driver, point ? *point : AnyPoint(driver));
}

void DragAnywhere(Driver& driver) {
    const Vec2 from = AnyPoint(driver);
    const Vec2 to = AnyPoint(driver);
    const double seconds = driver.MonkeyRandom().Value() * DragSeconds;
    driver.Act(fmt::format("drag {} {} {}", PointWords(from), PointWords(to), seconds));
}

void TypeAnything(Driver& driver) {
    static constexpr const char* Texts[] = {"a", "Fox", "42", "a b", "<b>", "Лиса", "旅", "🦊"};
    // Drawn even when no field has the focus and the text goes unused, so the monkey's random
    // sequence does not depend on the keyboard here.
    const char* text = driver.MonkeyRandom().Pick(Texts);
    // A text goes only to a focused field, and the key to whatever listens.
    if (Keyboard::IsVisible()) driver.Act(std::string("type ") + text);
    const std::vector<Key> keys = EnumValues<Key>();
    const Key key = driver.MonkeyRandom().Pick(keys);
    // Escape is what the "back" command presses, and that has an action and a weight of its own.
    // Enter takes its place here, and so comes up for two of the drawn keys.
    driver.Act("key " + EnumName(key == Key::Escape ? Key::Enter : key));
}

void LeaveAndReturn(Driver& driver) {
    constexpr double LongestAbsence = 600;
    // Three separate lines in the journal, so a replay repeats the same absence. None of these
    // commands asks the driver for a frame, so the clock jumps while the game is in the
    // background.
    driver.Act("pause");
    driver.Act(fmt::format("skip {}", driver.MonkeyRandom().Value() * LongestAbsence));
    driver.Act("resume");
}

// These weights add up to 100 and read as percentages while they are the only ones. Driver::Monkey
// sums whatever has been registered, so further actions lower the share of each.
void AddMonkeyActions(Driver& driver) {
    driver.AddMonkeyAction(40, TapAnyControl);
    driver.AddMonkeyAction(35, [](Driver& self) { MonkeyTap(self, AnyPoint(self)); });
    driver.AddMonkeyAction(14, DragAnywhere);
    driver.AddMonkeyAction(5, [](Driver& self) { self.Act("back"); });
    driver.AddMonkeyAction(5, TypeAnything);
    driver.AddMonkeyAction(1, LeaveAndReturn);
}

}  // namespace

// The registered lambdas hold a reference to this driver, so it must stay at the same address for
// as long as they can be called.
void AddBasicCommands(Driver& driver) {
    AddTimeCommands(driver);
    AddInputCommands(driver);
    AddLookingCommands(driver);
    AddBusyChecks(driver);
    AddMonkeyActions(driver);
}

}  // namespace hv::drive
