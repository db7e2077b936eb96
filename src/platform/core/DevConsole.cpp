/*
 * Keeps named callbacks in one list that lasts for the current run and finds them by exact,
 * case-sensitive name. Registering, listing and running share that list, which is made on first
 * use and dropped by EndRun.
 */
#include "platform/core/DevConsole.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

struct Action {
    std::string name;
    std::function<void()> run;
};

PerRun<std::vector<Action>> actions;

}  // namespace

void DevConsole::Register(std::string name, std::function<void()> action) {
    const auto found = std::ranges::find(*actions, name, &Action::name);
    if (found != actions->end()) {
        // Only the callback is swapped, so the entry keeps its place in the order that Names
        // returns.
        found->run = std::move(action);
    } else {
        actions->push_back({std::move(name), std::move(action)});
    }
}

std::vector<std::string> DevConsole::Names() {
    std::vector<std::string> names;
    for (const Action& action : *actions) names.push_back(action.name);
    return names;
}

bool DevConsole::Run(const std::string& name) {
    const auto found = std::ranges::find(*actions, name, &Action::name);
    if (found == actions->end()) return false;
    // A copy: the action may register others.
    const std::function<void()> run = found->run;
    // An empty function is skipped, yet the name still counts as found.
    if (run) run();
    return true;
}

}  // namespace hv
