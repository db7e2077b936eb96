#pragma once

#include <gmock/gmock.h>

#include "framework/actions/ActionManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/Frame.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabPathProviders.hpp"
#include "shell/startup/BaseGameContext.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::shell {

/// A root context with the game's path rules, ticked by the frames of a run.
struct ShellFixture : testing::Test, Tracked {
    ~ShellFixture() override {
        if (context) context->Dispose();
    }

    /// Calling it again is a restart: the old context goes, and what is on disk stays.
    void Start(std::initializer_list<Installable> items = {}) {
        if (context) context->Dispose();
        context = std::make_unique<BaseGameContext>();
        context->Install({std::make_shared<PrefabPathExtenstion>(), TypeOf<ActionManager>()}).Install(items);
        context->Initialize();
        Frame::Unsubscribe(FramePhase::Tick, {this, &ShellFixture::Tick});
        Frame::Subscribe(FramePhase::Tick, {this, &ShellFixture::Tick});
    }

    void Tick() {
        context->Require<ITick>().Tick();
        context->Require<ITick>().PostTick();
    }

    IPrefabManager& Prefabs() { return context->Require<IPrefabManager>(); }

    static void PutTemplate(std::string_view path, std::string json = "{}") {
        Resources::Put(ResourceKind::Template, path, std::move(json));
    }

    test::TestRun run;
    std::unique_ptr<BaseGameContext> context;
};

}  // namespace hv::shell
