#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "editor/configurations/AlternativeConfigurationsCommands.hpp"
#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// The alternative configurations and the main models that their commands read and write, in an injector of their
/// own. Each test binds the signals it drives as the editor binds them.
class ConfigurationsTest : public testing::Test {
protected:
    ConfigurationsTest() {
        injector.Map<SignalHub>().ToValue(hub);
        injector.Map<AlternativeConfigurationsModel>().ToValue(model);
        injector.Map<GeneratorsModel>().ToValue(generators);
        injector.Map<LevelAbilityModel>().ToValue(ability);
    }

    /// The level's own set-up from the main models, as a load makes it.
    void Init() {
        binder.Bind<StartSignal>().To<InitAlternativeConfigurationsCommand>();
        hub.Get<StartSignal>().Dispatch();
    }

    struct StartSignal final : Signal<> {};

    hv::test::TestRun run;
    Injector injector;
    SignalHub hub;
    CommandBinder binder{injector, hub};
    std::shared_ptr<AlternativeConfigurationsModel> model = std::make_shared<AlternativeConfigurationsModel>();
    std::shared_ptr<GeneratorsModel> generators = std::make_shared<GeneratorsModel>();
    std::shared_ptr<LevelAbilityModel> ability = std::make_shared<LevelAbilityModel>();
    Tracked listener;
};

}  // namespace hv::editor::test
