#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.hpp"
#include "platform/records/Value.hpp"
#include "platform/scene/Runtime.hpp"

namespace hv::drive {

/// The words after a command's name. Taking one that is missing or malformed throws, naming it.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    std::string Word(std::string_view what);
    double Number(std::string_view what, double min, double max);
    /// Two numbers, pixels from the top left, as a point of the screen.
    Vec2 Point();
    /// All that is left, blanks included.
    std::string Rest(std::string_view what);
    bool IsEmpty() const;
    /// Throws if anything is left.
    void End() const;

private:
    std::string_view _rest;
};

struct DriverOptions {
    /// Without one, the run keeps nothing.
    std::optional<std::filesystem::path> profile;
    uint64_t seed = 1;
    Vec2i size{540, 960};
    /// "KEY=VALUE".
    std::vector<std::string> settings;
    /// A file that the run writes its commands into, each with the frame at which it began, for `replay`.
    std::optional<std::filesystem::path> journal;
    /// Whether the run keeps the machine's clock, its frames keeping pace with it, in place of the virtual one.
    bool isOnMachineClock = false;
    /// With a profile: the clock goes on from the moment that the last run on it reached (`ProfileClock`).
    bool keepsClock = false;
};

class ProfileClock;

/// One run with no window, on virtual time unless it keeps the machine's clock, operated by lines of text.
/// docs/test-tools.md lists the commands.
class Driver {
public:
    static constexpr double UntilLimit = 120;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Adds a command, or replaces the one of that name, which may be several words. `run` takes the Arguments or
    /// nothing, returns the members of the answer or nothing, and throws to fail.
    template <class F>
    void Add(std::string name, F run) {
        if constexpr (std::is_invocable_v<F>) {
            Add(std::move(name), [run = std::move(run)](Arguments& arguments) {
                arguments.End();
                return run();
            });
        } else if constexpr (std::is_void_v<std::invoke_result_t<F, Arguments&>>) {
            Add(std::move(name), [run = std::move(run)](Arguments& arguments) {
                run(arguments);
                return Value();
            });
        } else {
            _commands[std::move(name)] = std::move(run);
        }
    }
    /// `until idle` waits while any of these is true. One that decoration can keep true for ever counts only for the
    /// first `patience` seconds of the wait.
    void AddBusyCheck(std::string name, std::function<bool()> isBusy, double patience = 2 * UntilLimit);
    /// The same, with what `until idle` says when it gives up while this is busy, in place of the name.
    void AddBusyCheck(std::string name, std::function<bool()> isBusy, std::function<std::string()> describe,
                      double patience = 2 * UntilLimit);
    /// Something for `monkey` to do, as often as its weight says among all weights.
    void AddMonkeyAction(int weight, std::function<void(Driver&)> action);

    /// Runs one line. The answer has "ok" and, when that is false, "error".
    Value Execute(std::string_view line);
    /// For tests: like Execute, but a failure throws.
    Value Do(std::string_view line);
    /// Answers each line until the input ends or the game quits.
    void Serve(std::istream& commands, std::ostream& answers);
    bool HasCommandFailed() const { return _hasCommandFailed; }

    Runtime& Frames() { return _runtime; }
    /// Runs frames until the condition holds; throws, naming `what`, after UntilLimit seconds.
    void Until(std::string_view what, const std::function<bool()>& holds);
    void UntilIdle();
    /// Runs frames until all that was fed to the input has been seen.
    void DeliverInput();
    /// Points of the screen, from the bottom left.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Monkey(double seconds);
    /// Runs a command of the monkey's, which the journal keeps as a line of its own; a failure throws.
    void Act(std::string_view command);
    /// Runs the commands of a journal, each at the frame at which it began, up to the frame `last` if given. A second
    /// replay goes on after the frames that the first has played.
    Value Replay(const std::filesystem::path& journal, std::optional<int64_t> last);
    /// The monkey's own, so that the game's random numbers are left alone.
    RandomStream& MonkeyRandom() { return _monkeyRandom; }

private:
    struct BusyCheck {
        std::string name;
        std::function<bool()> isBusy;
        double patience;
        std::function<std::string()> describe;
    };
    struct MonkeyAction {
        int weight;
        std::function<void(Driver&)> action;
    };

    Value Dispatch(std::string_view line);
    void Journal(std::string_view line, std::string_view prefix = {});
    const BusyCheck* FindBusy(double waited) const;

    Runtime _runtime;
    std::unique_ptr<ProfileClock> _clock;
    bool _hasCommandFailed = false;
    RandomStream _monkeyRandom;
    std::map<std::string, std::function<Value(Arguments&)>> _commands;
    std::vector<BusyCheck> _busyChecks;
    std::vector<MonkeyAction> _monkeyActions;
    std::ofstream _journal;
    /// How many commands run inside one another; only the outermost ones are journaled.
    int _depth = 0;
    /// Where the next replay begins: after the frames that the last one has played.
    int64_t _replayFrom = 0;
};

}  // namespace hv::drive
