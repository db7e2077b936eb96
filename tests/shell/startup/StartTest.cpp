/*
 * Starts the shell's opening scene under different delay settings and checks in which frame its
 * managers initialise, when ticks begin and how the interface layers cover one another. SlowStart
 * takes the place of the scene's own start behaviour and installs managers that each use up clock
 * time and note their frame. Since the clock is skipped forward and frames are run by hand, the
 * results do not depend on the machine's speed.
 */
#include <gmock/gmock.h>

#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/startup/ApplicationBehaviour.hpp"
#include "shell/startup/VantorStartBehaviour.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::shell {
namespace {

struct SlowManager : Manager {
    void Initialize() override {
        Manager::Initialize();
        // Moves the clock without sleeping, so each manager costs 6 ms of the frame's budget.
        Clock::Skip(std::chrono::milliseconds(6));
        frame = Time::FrameCount();
    }

    // Stays at -1 until the manager has been initialised.
    int64_t frame = -1;
};

struct SlowStart : VantorStartBehaviour {
    void PreinitializeContext() override {
        for (auto& manager : managers) GetContext()->Install(manager = std::make_shared<SlowManager>());
    }
    void PostInitializeContext() override {
        // Subscribed once the context is initialised, so the count tells how many frames ran after
        // the start was over.
        GetContext()->Require<ITimer>().TICK.Add(this, [this] { ++ticks; });
    }
    void OnEnumInitializeNowProgress(int count) override { progress.push_back(count); }

    std::array<std::shared_ptr<SlowManager>, 5> managers;
    std::vector<int> progress;
    int ticks = 0;
};
HV_COMPONENT(SlowStart);

// Setting the scene's own behaviour to null removes it, and the settings become the members of the
// one put in its place. The doubled braces are JSON braces escaped for the formatter; an empty
// string leaves every setting at its default.
SlowStart& StartWith(std::string_view settings) {
    const auto scene = R"({{"include": "Scenes/Start", "VantorStartBehaviour": null, "SlowStart": {{ {} }} }})";
    return Template::FromJson(fmt::format(fmt::runtime(scene), settings)).Instantiate<SlowStart>();
}

TEST(StartBehaviour, WithoutDelayItInitialisesAtOnceAndTicksFromTheNextFrame) {
    test::TestRun run;
    SlowStart& start = StartWith("");
    EXPECT_TRUE(start.GetContext()->Initialized());
    EXPECT_EQ(start.ticks, 0);
    run.RunFrames(2);
    EXPECT_EQ(start.ticks, 2);

    std::string heard;
    auto& application = start.GetContext()->Require<IApplication>();
    application.PAUSE.Add([&] { heard += "pause "; });
    application.RESUME.Add([&] { heard += "resume "; });
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(heard, "pause resume ");
}

TEST(StartBehaviour, AFrameDelaySpreadsTheStartByItsBudget) {
    test::TestRun run;
    SlowStart& start = StartWith(R"("delayType": "Frame")");
    EXPECT_EQ(start.GetContext(), nullptr);
    run.RunFrames(5);
    std::vector<int64_t> frames;
    frames.reserve(start.managers.size());
    for (const auto& manager : start.managers) frames.push_back(manager->frame);
    // Two managers take 12 ms, which ends a frame's share, while one at 6 ms does not: hence two,
    // two and one. The last progress count passes 4 by more than may be known here, as it can
    // include managers besides these five.
    EXPECT_THAT(frames, testing::ElementsAre(1, 1, 2, 2, 3));
    EXPECT_THAT(start.progress, testing::ElementsAre(2, 4, testing::Gt(4)));
    // The start ends in frame 3, so of the five frames run only 4 and 5 tick.
    EXPECT_EQ(start.ticks, 2);
}

TEST(StartBehaviour, AFrameDelayOfNoFramesBeginsAtOnce) {
    test::TestRun run;
    SlowStart& start = StartWith(R"("delayType": "Frame", "delayFrames": 0)");
    ASSERT_NE(start.GetContext(), nullptr);
    // Frame 0 means that it was initialised during instantiation, before any frame had run.
    EXPECT_EQ(start.managers[0]->frame, 0);
}

TEST(StartBehaviour, ATimeDelayPutsOffTheWholeStart) {
    test::TestRun run;
    SlowStart& start = StartWith(R"("delayType": "Time", "delayTime": 2.5)");
    // 2.4 seconds fall short of the 2.5 set, and the 0.2 that follow go past it.
    run.RunFor(2.4);
    EXPECT_EQ(start.GetContext(), nullptr);
    run.RunFor(0.2);
    EXPECT_TRUE(start.GetContext()->Initialized());
}

TEST(UILayers, EachLayerCoversThoseBeforeItAndTheRootBlocksThemAll) {
    test::TestRun run;
    auto& layers = StartWith("").GetContext()->Require<IUILayers>();
    const Template cover = Template::FromJson(R"({"Rect": {"anchor": "fill"}, "Image": {}})");
    // Two units inside the screen's far corner, so a layer that did not reach the edges would be
    // missed.
    const Vec2 corner = Vec2(Screen::Size()) - 2.f;
    for (const UILayer layer : EnumValues<UILayer>()) {
        SceneObject& view = cover.Instantiate();
        // Views added earlier stay in place, so each new one has to win the raycast over all of
        // those before it.
        layers.GetLayer(layer).Add(view);
        run.Step();
        EXPECT_EQ(EventSystem::Raycast(corner), &view) << EnumName(layer);
    }
    // With this raycaster off the ray passes through to the view in TUTORIAL; blocking turned off
    // at the root then hides all layers from it.
    layers.GetLayer(UILayer::LOADING).SetEnabledGraphicRaycaster(false);
    EXPECT_TRUE(layers.GetLayer(UILayer::TUTORIAL).Contains(*EventSystem::Raycast(corner)));
    layers.GetLayer(UILayer::ROOT).Get<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast(corner), nullptr);
}

}  // namespace
}  // namespace hv::shell
