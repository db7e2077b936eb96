/*
 * Tells whether a downloaded text may replace a stored copy, and bounds how long a step waits for
 * its server. `Begin` ties the step's continuation to the timer's tick, and from then on the
 * answer and the deadline compete: both go through `Stop`, which lets the first of them win.
 */
#include "game/startup/Downloads.hpp"

#include <optional>

#include "framework/tasks/ITimer.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/Value.hpp"

namespace hv::game {

namespace {

PerRun<std::optional<DateTime>> deadline;

}  // namespace

bool IsRecordWith(std::string_view json, std::initializer_list<std::string_view> members) {
    try {
        const Value record = Value::ParseJson(json);
        if (!record.IsObject()) return false;
        return std::ranges::all_of(members, [&](std::string_view name) {
            const Value* member = record.Find(name);
            // A member that is present but null counts as absent, so {"Platforms":null} fails a
            // check for "Platforms".
            return member && !member->IsNull();
        });
    } catch (const std::exception&) {
        return false;
    }
}

DateTime ServerWait::Deadline() {
    std::optional<DateTime>& end = *deadline;
    // Later waits share this end: one that begins three seconds after the first has one second
    // left.
    if (!end) end = Clock::SteadyUtcNow() + Limit;
    return end.value_or(DateTime{});
}

void ServerWait::Begin(ITimer& timer, std::function<void()> goOn) { Begin(timer, std::move(goOn), Deadline()); }

void ServerWait::Begin(ITimer& timer, std::function<void()> goOn, DateTime until) {
    if (_hasGoneOn) return;  // The answer came at once.
    _until = until;
    _goOn = std::move(goOn);
    _timer = &timer;
    _timer->TICK.Add(this, &ServerWait::OnTick);
}

bool ServerWait::Answer() { return Stop(); }

void ServerWait::OnTick() {
    if (Clock::SteadyUtcNow() < _until || !Stop()) return;
    Console::Warning("The servers have not answered the start in {} seconds; it goes on without them",
                     std::chrono::duration_cast<std::chrono::seconds>(Limit).count());
    // Moved out before the call, because the step that goes on may destroy this wait.
    if (const std::function<void()> goOn = std::exchange(_goOn, {})) goOn();
}

bool ServerWait::Stop() {
    if (_hasGoneOn) return false;
    _hasGoneOn = true;
    if (_timer) _timer->TICK.Remove(this, &ServerWait::OnTick);
    return true;
}

}  // namespace hv::game
