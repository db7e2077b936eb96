/*
 * Gives tests the goals and level options models with a real hub, injector and command binder. The
 * constructor maps the models but binds no commands; a test calls Bind for each table it needs
 * before it dispatches that table's signals. The models are shared pointers, so a test and the
 * commands see the same state.
 */
#pragma once

#include <memory>

#include "editor/goals/GoalsModel.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// The goals and level options models with their command tables, bound as the editor's context binds them.
class SettingsFixture {
public:
    SettingsFixture() {
        injector.Map<SignalHub>().ToValue(hub);
        injector.Map<GoalsModel>().ToValue(goals);
        injector.Map<GeneratorsModel>().ToValue(generators);
        injector.Map<LevelAbilityModel>().ToValue(ability);
        injector.Map<OptionsModel>().ToValue(options);
        injector.Map<PowerUpSettingsModel>().ToValue(powerUps);
    }

    template <class Table>
    void Bind() {
        // The table object lives only for this call; what it binds stays in the binder.
        Table(injector, binder).Map();
    }

    /// Counts the dispatches of a signal from now on.
    template <class S>
    std::shared_ptr<int> Count() {
        // The listener and the caller share the counter, so it keeps rising after this returns.
        // Each call starts a new one at 0.
        auto count = std::make_shared<int>(0);
        hub.Get<S>().AddListener(&_listener, [count](auto&&...) { ++*count; });
        return count;
    }

    hv::test::TestRun run;
    Injector injector;
    SignalHub hub;
    // Must stay declared after the injector and the hub it is built from.
    CommandBinder binder{injector, hub};
    std::shared_ptr<GoalsModel> goals = std::make_shared<GoalsModel>();
    std::shared_ptr<GeneratorsModel> generators = std::make_shared<GeneratorsModel>();
    std::shared_ptr<LevelAbilityModel> ability = std::make_shared<LevelAbilityModel>();
    std::shared_ptr<OptionsModel> options = std::make_shared<OptionsModel>();
    std::shared_ptr<PowerUpSettingsModel> powerUps = std::make_shared<PowerUpSettingsModel>();

private:
    Tracked _listener;
};

}  // namespace hv::editor::test
