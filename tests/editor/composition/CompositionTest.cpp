/*
 * Follows the editor's context through its life: the chain of signals at the start, the closing of
 * the remote store at the end, the order of the teardown and the fresh models of a new opening.
 * The EditorTest cases use the fixture's context over scratch folders and raise its signals by
 * hand. The EditorRootTest cases put a LevelEditorContextRoot on a scene object and end it by
 * destroying that object.
 */
#include <gmock/gmock.h>

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/OperationCommands.hpp"
#include "editor/composition/LevelEditorContextRoot.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/editor/composition/EditorFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

TEST_F(EditorTest, TheStartChainReachesReadyAndClosesTheOverlayWithoutSettings) {
    struct Heard : Tracked {
        std::vector<std::string> lines;
    } heard;
    // The scratch folders hold no settings, so loading them logs this error. The chain must go on
    // all the same, or the overlay would never be told to close.
    hv::test::ExpectLoggedError noSettings("Cannot load level editor config: ");
    ComposedContext& context = Context();
    context.Signals().Get<ContiniousOperationStartedSignal>().AddListener(&heard,
                                                                          [&] { heard.lines.push_back("started"); });
    context.Signals().Get<LevelEditorReadySignal>().AddListener(&heard, [&] { heard.lines.push_back("ready"); });
    context.Signals().Get<ContiniousOperationCompletedSignal>().AddListener(
        &heard, [&] { heard.lines.push_back("completed"); });
    // The fixture's context does not raise the start by itself, which leaves time to add the
    // listeners first.
    context.Raise<StartSignal>();
    EXPECT_THAT(heard.lines, ElementsAre("started", "ready", "completed"));
}

TEST_F(EditorTest, TheEndOfTheEditorClosesTheSharedStore) {
    Context().Raise<DisposeSignal>();
    EXPECT_TRUE(Context().remote->disposed);
}

struct ProbeView final : EditorView {};
// Notes its removal in a journal that the test maps into the context.
struct ProbeMediator final : Mediator<ProbeView> {
    void OnRemove() override { journal->push_back("mediator removed"); }
    Inject<std::vector<std::string>> journal{this};
};

TEST(EditorRootTest, DestroyingTheRootRemovesTheMediatorsBeforeTheContextHearsThatItEnds) {
    hv::test::TestRun run;
    SceneObject& root = SceneObject::Create("Editor");
    auto& editor = root.AddComponent<LevelEditorContextRoot>();
    VeliskContext* context = editor.Context();
    ASSERT_TRUE(context && context->IsStarted());

    auto journal = std::make_shared<std::vector<std::string>>();
    // Mapped before the probe view is created, because its mediator has the journal injected. The
    // test holds a share of it, so it can still be read once the root and the context have gone.
    context->InjectionBinder().Map<std::vector<std::string>>().ToValue(journal);
    context->Mediation().Bind<ProbeView, ProbeMediator>();
    SceneObject::Create("Probe", &root).AddComponent<ProbeView>();
    EXPECT_EQ(context->Mediation().MediatorCount(), 1);

    struct Counter : Tracked {
        int updates = 0;
    } counter;
    context->Signals().Get<UpdateSignal>().AddListener(&counter, [&] { ++counter.updates; });
    context->Signals().Get<DisposeSignal>().AddListener(&counter, [&] { journal->push_back("disposed"); });
    run.RunFor(0.1);
    EXPECT_GT(counter.updates, 0);

    root.DestroyImmediate();
    // Mediators go first, while the context they work with has not yet been told to end.
    EXPECT_THAT(*journal, ElementsAre("mediator removed", "disposed"));
}

TEST(EditorRootTest, EachOpeningStartsFromFreshModels) {
    hv::test::TestRun run;
    for (int opening = 0; opening < 2; ++opening) {
        SceneObject& root = SceneObject::Create("Editor");
        auto& reports =
            root.AddComponent<LevelEditorContextRoot>().Context()->InjectionBinder().Require<OperationReportsModel>();
        // Counted first, because the start may have left reports of its own.
        const size_t atStart = reports.Reports().size();
        reports.AddReport(OperationReport("Probe"));
        EXPECT_EQ(reports.Reports().size(), atStart + 1);
        // On the second round a model that had outlived the first root would hold two of these.
        EXPECT_EQ(std::ranges::count(reports.Reports(), std::string("Probe"), &OperationReport::Description), 1);
        root.DestroyImmediate();
    }
}

}  // namespace
}  // namespace hv::editor::test
