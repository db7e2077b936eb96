#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "contracts/ui/SequenceWindowData.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/context/Context.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/FakeNetwork.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// Counts the level starts that a sequence asks for.
struct LevelStartBridge final : level::IZirur2BridgeStub {
    void OpenMaxLevelStart() override { ++levelStarts; }
    int levelStarts = 0;
};

/// Runs an event's pop-up sequence on a ticked scheduler, under a root sequence that counts how it ends; the
/// fixture maps the event, its windows and whatever else the sequence injects.
struct PopUpSequenceHarness : testing::Test {
    PopUpSequenceHarness() {
        context.Install(TypeOf<ActionManager>());
        context.Initialize();
        context.Injector().Map<level::IZirur2Bridge>().ToValue(bridge);
        context.Injector().Map<persistence::INetworkManager>().ToValue(network);
        root->ABORTED = [this] { ++aborted; };
        root->COMPLETED = [this] { ++completed; };
    }

    template <class Sequence, class... Args>
    std::shared_ptr<Sequence> Run(Args&&... args) {
        auto sequence = std::make_shared<Sequence>(std::forward<Args>(args)...);
        context.Injector().Inject(*sequence);
        scheduler.RunTask(sequence);
        Settle();
        return sequence;
    }

    /// The window last opened reports as its main button (`complete`) or its close icon would.
    void Report(const std::vector<std::pair<ui::WindowId, ui::WindowDataPtr>>& opened, ui::WindowId id, bool complete) {
        ASSERT_FALSE(opened.empty());
        const auto data = std::dynamic_pointer_cast<ui::SequenceWindowData>(opened.back().second);
        ASSERT_TRUE(data);
        data->SetWindow(id);
        complete ? data->RaiseOnSequenceCompleted() : data->RaiseOnSequenceAborted();
        Settle();
    }

    void Settle() { RunTicked(run, tick, 2); }

    TestRun run;
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    LevelStartBridge bridge;
    FakeNetwork network;
    Context context;
    std::shared_ptr<ui::SequenceData> root = std::make_shared<ui::SequenceData>();
    int aborted = 0;
    int completed = 0;
};

}  // namespace hv::test
