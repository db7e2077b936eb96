#pragma once

#include <gtest/gtest.h>

#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITimer.hpp"
#include "stubs/ISoundManager.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::system {

struct FakeSound : game::ISoundManagerStub {
    bool IsSoundEnabled() const override { return isOn; }
    void SetIsSoundEnabled(bool enabled) override { isOn = enabled; }
    bool isOn = true;
};

/// The language, the settings and the game manager over a fake sound, each made by the test as the game makes it.
struct ShellServices : testing::Test, Tracked {
    ShellServices() {
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<game::ISoundManager>().ToValue(sound);
        injector.Map<ITimer>().ToValue(timer);
    }

    test::TestRun run;
    HVLocalizationManager texts;
    FakeSound sound;
    ITimer timer;
    Injector injector;
};

}  // namespace hv::system
