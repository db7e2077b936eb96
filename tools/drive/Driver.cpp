/*
 * Turns lines of text into commands on a running game and answers each with an object that says
 * whether it worked. Execute is the way in: it journals an outermost line, Dispatch finds the
 * command by its leading words, and Arguments takes the rest apart. Commands move the game on by
 * stepping the runtime, and may run further lines through Do or Act, which the shared depth count
 * marks as nested. A journaled line carries its frame and a check value, by which Replay runs it
 * at the same moment and notices the first difference.
 */
#include "tools/drive/Driver.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <ranges>

#include "framework/log/Log.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/layout/Layout.hpp"
#include "standins/device/StandIns.hpp"
#include "tools/drive/BasicCommands.hpp"
#include "tools/drive/ProfileClock.hpp"
#include "tools/drive/ServerCommands.hpp"
#include "tools/drive/TeamCommands.hpp"

namespace hv::drive {
namespace {

/// One thing often starts the next a few frames after it ends.
constexpr int IdleFrames = 12;
constexpr double FarthestPixel = 100'000;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Matches whole words only: "tap Open" starts with "tap", but "tap-at 1 2" does not, since a "-"
// follows instead of a space.
bool StartsWithWords(std::string_view line, std::string_view words) {
    return line.starts_with(words) && (line.size() == words.size() || line[words.size()] == ' ');
}

/// What a replay compares at each command: the game's next random number and the number of objects in the scene.
std::string Check() {
    // A copy, so that drawing from it leaves the game's own sequence where it was; otherwise
    // journaling would change the run that it records.
    RandomStream next = Random::Stream();
    return fmt::format("{:016x}.{}", next.Next(), Scene::ObjectCount());
}

/// Commands whose work the journal already holds in the lines that follow them, or that write files.
bool IsReplayedAsIs(std::string_view command) {
    return !StartsWithWords(command, "monkey") && !StartsWithWords(command, "replay") &&
           !StartsWithWords(command, "shot");
}

struct JournalLine {
    int64_t frame;
    std::string check;
    std::string command;
};

// Reads "120 00000000000000ff.57 tap Open" as frame 120, check "00000000000000ff.57" and command
// "tap Open". Blank lines and those that begin with "#" give nothing; a malformed line throws,
// which ends the replay.
std::optional<JournalLine> ReadJournalLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return std::nullopt;
    Arguments words(line);
    const std::string frame = words.Word("the frame");
    const std::optional<int64_t> number = ParseNumber<int64_t>(frame);
    if (!number || *number < 0) Fail("\"{}\" does not begin with a frame", line);
    std::string check = words.Word("the check");
    return JournalLine{*number, std::move(check), words.Rest("the command")};
}

}  // namespace

std::string Arguments::Word(std::string_view what) {
    _rest = Trim(_rest);
    // Without a further space, find returns npos and substr takes all that is left, so the last
    // word needs no special case.
    const std::string_view word = _rest.substr(0, _rest.find(' '));
    if (word.empty()) Fail("{} is missing", what);
    _rest.remove_prefix(word.size());
    return std::string(word);
}

double Arguments::Number(std::string_view what, double min, double max) {
    const std::string word = Word(what);
    const std::optional<double> number = ParseNumber<double>(word);
    // Phrased as "not inside the range" because every comparison with NaN is false: this form
    // rejects NaN, while "below min or above max" would let it through.
    if (!number || !(*number >= min && *number <= max))
        Fail("{} must be a number from {} to {}, not \"{}\"", what, min, max, word);
    return *number;
}

Vec2 Arguments::Point() {
    const double x = Number("X", -FarthestPixel, FarthestPixel);
    const double y = Number("Y", -FarthestPixel, FarthestPixel);
    // Commands count y downwards from the top, the platform upwards from the bottom: on a screen
    // 1000 high, "10 30" becomes (10, 970).
    return {x, Screen::Height() - y};
}

std::string Arguments::Rest(std::string_view what) {
    // Empties the arguments as it reads them, so that a following End or IsEmpty finds nothing
    // left.
    const std::string_view rest = Trim(std::exchange(_rest, {}));
    if (rest.empty()) Fail("{} is missing", what);
    return std::string(rest);
}

bool Arguments::IsEmpty() const { return Trim(_rest).empty(); }

void Arguments::End() const {
    if (!IsEmpty()) Fail("unexpected \"{}\"", Trim(_rest));
}

// The monkey has a stream of its own, seeded with the inverted seed: its draws do not use up the
// game's random numbers, and one seed still fixes both.
Driver::Driver(const DriverOptions& options) : _runtime(options.seed), _monkeyRandom(~options.seed) {
    if (options.isOnMachineClock) {
        Clock::UseRealTime();
        _runtime.KeepPace(true);
    }
    if (options.journal) {
        _journal.open(*options.journal, std::ios::trunc);
        if (!_journal) Fail("the journal {} cannot be written", options.journal->string());
        _journal << "# halvane-drive --seed " << options.seed << '\n';
    }
    for (const std::string& setting : options.settings) Settings::Assign(setting);
    if (options.profile) Folders::UseProfile(*options.profile);
    if (options.profile && options.keepsClock) _clock = std::make_unique<ProfileClock>();
    Screen::SetSize(options.size);
    // What the board and the schedulers log as errors fails the command, as the game's own errors do.
    Log::Settings().PrintsErrors = true;
    CallLog::Start();
    standins::InstallStandIns();
    AddBasicCommands(*this);
    AddServerCommands(*this);
    AddTeamCommands(*this);
}

Driver::~Driver() = default;

void Driver::AddBusyCheck(std::string name, std::function<bool()> isBusy, double patience) {
    _busyChecks.push_back({std::move(name), std::move(isBusy), patience, {}});
}

void Driver::AddBusyCheck(std::string name, std::function<bool()> isBusy, std::function<std::string()> describe,
                          double patience) {
    _busyChecks.push_back({std::move(name), std::move(isBusy), patience, std::move(describe)});
}

void Driver::AddMonkeyAction(int weight, std::function<void(Driver&)> action) {
    _monkeyActions.push_back({weight, std::move(action)});
}

// Names match by prefix, so a longer name has to be tried before a shorter one that begins it;
// "until" would otherwise take "idle" as its argument. The command gets what follows its name: for
// "tap-at 10 20" that is " 10 20", whose leading space Word trims.
Value Driver::Dispatch(std::string_view line) {
    // From the back, so that "until idle" is tried before "until".
    for (const auto& [name, run] : _commands | std::views::reverse) {
        if (!StartsWithWords(line, name)) continue;
        Arguments arguments(line.substr(name.size()));
        return run(arguments);
    }
    Fail("unknown command \"{}\"", line);
}

// Called before the command runs, and flushed at once, so after a crash the last line names the
// command that was under way. The layout is flushed even without a journal, so that keeping one
// does not change the run.
void Driver::Journal(std::string_view line, std::string_view prefix) {
    // Looking at the screen lays it out, which a replay does at the same moments.
    Layout::Flush();
    if (!_journal.is_open()) return;
    _journal << prefix << Time::FrameCount() << ' ' << Check() << ' ' << line << '\n' << std::flush;
}

Value Driver::Execute(std::string_view line) {
    line = Trim(line);
    // Only the outermost line is journaled, since replaying it runs its nested ones again. "monkey
    // 60" is written behind "# ", which ReadJournalLine passes over, because its actions follow as
    // lines of their own.
    if (_depth == 0) Journal(line, IsReplayedAsIs(line) ? "" : "# ");
    ++_depth;
    try {
        Value answer = Value::Of({{"ok", true}});
        // A command that returns no object is answered with just "ok".
        if (Value result = Dispatch(line); result.IsObject()) {
            for (Member& member : result.Members()) answer.Set(member.name, std::move(member.value));
        }
        --_depth;
        if (_clock && _depth == 0) _clock->Keep();
        return answer;
    } catch (const std::exception& error) {
        // The depth must come down on this path too, or later commands would count as nested and
        // neither be journaled nor keep the clock.
        --_depth;
        if (_clock && _depth == 0) _clock->Keep();
        _hasCommandFailed = true;
        return Value::Of({{"ok", false}, {"error", error.what()}});
    }
}

// For actions inside a running command, whose lines Execute takes for nested and does not journal.
// Called outside of one, it would write the line twice, here and in Execute.
void Driver::Act(std::string_view command) {
    Journal(command);
    Do(command);
}

Value Driver::Replay(const std::filesystem::path& journal, std::optional<int64_t> last) {
    int commands = 0;
    int failed = 0;
    int64_t lastFrame = -1;
    Value astray;
    for (const std::string& text : Split(files::Read(journal), '\n')) {
        const std::optional<JournalLine> line = ReadJournalLine(text);
        // Frames before _replayFrom were covered by an earlier call. After a replay up to frame
        // 100 it is 101, so the next call on the same journal goes on from there.
        if (!line || !IsReplayedAsIs(line->command) || line->frame < _replayFrom) continue;
        if (last && line->frame > *last) break;
        lastFrame = line->frame;
        while (Time::FrameCount() < line->frame) _runtime.Step();
        Layout::Flush();
        // Keeps only the first difference, as later ones mostly follow from it. The frame can
        // differ too: the loop above only steps forward, so a command that took more frames than
        // when recorded leaves the count past the line's frame.
        if (astray.IsNull() && (Time::FrameCount() != line->frame || Check() != line->check)) {
            astray = Value::Of({{"frame", Time::FrameCount()}, {"command", line->command}});
        }
        ++commands;
        if (!Execute(line->command)["ok"].AsBool()) ++failed;
    }
    if (last) {
        while (Time::FrameCount() < *last) _runtime.Step();
        lastFrame = *last;
    }
    // The maximum keeps a call with an earlier last frame from moving the mark back and running
    // commands twice.
    _replayFrom = std::max(_replayFrom, lastFrame + 1);
    return Value::Of(
        {{"commands", commands}, {"failed", failed}, {"frame", Time::FrameCount()}, {"astray", std::move(astray)}});
}

// For callers that cannot go on after a failure. The error is prefixed with the line, so a failure
// in nested commands names each Do it passed through.
Value Driver::Do(std::string_view line) {
    Value answer = Execute(line);
    if (!answer["ok"].AsBool()) Fail("{}: {}", line, answer["error"].AsString());
    return answer;
}

void Driver::Serve(std::istream& commands, std::ostream& answers) {
    // Quitting is tested before the read, so that the loop does not wait for another line once the
    // game wants to end.
    for (std::string line; !Application::IsQuitRequested() && std::getline(commands, line);) {
        if (!Trim(line).empty())
            answers << Execute(line).ToJson() << '\n' << std::flush;  // The peer waits for each answer.
    }
}

void Driver::Until(std::string_view what, const std::function<bool()>& holds) {
    if (!_runtime.RunUntil(holds, UntilLimit)) Fail("no {} after {} seconds", what, UntilLimit);
}

// A check whose patience has run out is skipped without being called. The result points into
// _busyChecks, so it must not be kept while checks are added.
const Driver::BusyCheck* Driver::FindBusy(double waited) const {
    const auto found = std::ranges::find_if(
        _busyChecks, [&](const BusyCheck& check) { return waited < check.patience && check.isBusy(); });
    return found == _busyChecks.end() ? nullptr : &*found;
}

void Driver::UntilIdle() {
    const double start = Time::UnscaledNow();
    std::string lastBusy;
    int calmFrames = 0;
    const auto isIdle = [&] {
        const BusyCheck* busy = FindBusy(Time::UnscaledNow() - start);
        if (busy) lastBusy = busy->describe ? busy->describe() : busy->name;
        calmFrames = busy ? 0 : calmFrames + 1;
        // Needs thirteen calm tests in a row, since the count must exceed IdleFrames; a single
        // busy one starts it again from zero.
        return calmFrames > IdleFrames;
    };
    if (!_runtime.RunUntil(isIdle, UntilLimit)) Fail("still busy after {} seconds: {}", UntilLimit, lastBusy);
}

void Driver::DeliverInput() {
    while (InputFeed::HasPending()) _runtime.Step();
    // One frame more after the queue has emptied, so that the game can respond to the last event
    // before the command answers.
    _runtime.Step();
}

void Driver::Tap(Vec2 point) {
    InputFeed::MouseDown(point);
    InputFeed::MouseUp(point);
    DeliverInput();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so that a drag of zero seconds still reaches its end point.
    const int steps = std::max(1, static_cast<int>(seconds / Runtime::DefaultFrameTime));
    InputFeed::MouseDown(from);
    _runtime.Step();
    for (int step = 1; step <= steps; ++step) {
        // With four steps the shares are 0.25, 0.5, 0.75 and 1: the last move lands on the end
        // point before the button is released there.
        InputFeed::MouseMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        _runtime.Step();
    }
    InputFeed::MouseUp(to);
    DeliverInput();
}

void Driver::Monkey(double seconds) {
    constexpr int LongestRestFrames = 20;
    int totalWeight = 0;
    for (const MonkeyAction& action : _monkeyActions) totalWeight += action.weight;

    const double end = Time::UnscaledNow() + seconds;
    // Tested only between actions, so the last action and its rest may run past the end.
    while (Time::UnscaledNow() < end && !Application::IsQuitRequested()) {
        auto chosen = _monkeyActions.begin();
        // Walks the list, taking off each weight until the roll fits. With weights 40, 35 and 14
        // first, a roll of 80 becomes 40, then 5, which is below 14 and chooses the third. The
        // loop has no test for the list's end: it relies on a roll below the total, and so on at
        // least one action with a positive weight.
        for (int roll = _monkeyRandom.Range(0, totalWeight); roll >= chosen->weight; ++chosen) roll -= chosen->weight;
        chosen->action(*this);
        _runtime.RunFrames(_monkeyRandom.Range(1, LongestRestFrames));
    }
}

}  // namespace hv::drive
