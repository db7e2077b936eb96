/*
 * Runs signals through bound commands and through a small editor context, and checks the outcome
 * by the lines that commands and mediators write to one shared journal. The first half drives a
 * binder directly: a dispatch creates or reuses commands, which run in sequence or together and
 * may hold, fail or raise further signals. The second half builds a context under a scene root,
 * where views gain and lose mediators as they wake and are destroyed. Order matters throughout,
 * since the expectations compare the journal line by line. The last test checks the conversions
 * between enum values and their names.
 */
#include <gmock/gmock.h>

#include "editor/common/EditorTypes.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct NameSignal final : Signal<std::string> {};
struct PingSignal final : Signal<> {};
struct CountSignal final : Signal<int> {};

/// A model that commands write to.
struct JournalModel final : public virtual Injectable {
    Journal lines;
    /// A command that waits keeps its resume here.
    std::function<void(bool)> pending;
};

// The tag tells apart two commands bound to the same signal: dispatching "a" writes "first a" from
// one and "second a" from the other.
struct Noting : Command<std::string> {
    explicit Noting(std::string tag) : tag(std::move(tag)) {}
    void Execute(std::string name) override { model->lines.push_back(tag + " " + name); }
    std::string tag;
    Inject<JournalModel> model{this};
};
struct First final : Noting {
    First() : Noting("first") {}
};
struct Second final : Noting {
    Second() : Noting("second") {}
};

/// Holds its sequence until the model's `pending` is called.
struct Waiting final : Command<> {
    void Execute() override {
        model->lines.push_back("wait");
        // Keeps the command running after Execute returns. Without it the sequence would go on to
        // the next command at once, before the test calls `pending`.
        Retain();
        // The model holds this callback and can outlive the command, so the captured life token is
        // checked before `this` is touched. After the binder is cleared, a late call returns here
        // and does nothing.
        model->pending = [this, life = Life()](bool good) {
            if (!life.IsAlive()) return;
            if (good)
                Release();
            else
                Fail();
        };
    }
    Inject<JournalModel> model{this};
};

struct Failing final : Command<> {
    void Execute() override {
        model->lines.push_back("fail");
        Fail();
    }
    Inject<JournalModel> model{this};
};

struct Counting final : Command<int> {
    void Execute(int value) override {
        model->lines.push_back("count " + std::to_string(value) + " run " + std::to_string(++runs));
    }
    // Counts the runs of this one instance, so a number above 1 in the journal proves that the
    // binder used the same object again.
    int runs = 0;
    Inject<JournalModel> model{this};
};

struct Raising final : Command<> {
    void Execute() override { Raise<NameSignal>("from ping"); }
};

class CommandBinderTest : public testing::Test {
protected:
    // Maps the fixture's own model, so the commands write to the very object whose lines the test
    // reads.
    CommandBinderTest() { injector.Map<JournalModel>().ToValue(model); }

    Journal& Lines() { return model->lines; }

    test::TestRun run;
    Injector injector;
    SignalHub hub;
    // Declared after the injector and the hub because it is built from both. Members are destroyed
    // in reverse order, so the binder goes before them.
    CommandBinder binder{injector, hub};
    std::shared_ptr<JournalModel> model = std::make_shared<JournalModel>();
};

TEST_F(CommandBinderTest, ASequenceWaitsForARetainedCommandAndStopsAtAFailure) {
    injector.Map<SignalHub>().ToValue(hub);
    binder.Bind<NameSignal>().To<First>().To<Waiting>().To<Second>().InSequence();

    hub.Get<NameSignal>().Dispatch("a");
    EXPECT_THAT(Lines(), ElementsAre("first a", "wait"));
    EXPECT_EQ(binder.Find<NameSignal>()->RunningCount(), 1);
    // Releasing resumes the sequence inside this call, and the second command still receives the
    // "a" of the original dispatch.
    model->pending(true);
    EXPECT_THAT(Lines(), ElementsAre("first a", "wait", "second a"));
    EXPECT_EQ(binder.Find<NameSignal>()->RunningCount(), 0);

    Lines().clear();
    hub.Get<NameSignal>().Dispatch("b");
    // Failing ends the sequence instead: "second b" is never written, and the count still drops
    // back to 0.
    model->pending(false);
    EXPECT_THAT(Lines(), ElementsAre("first b", "wait"));
    EXPECT_EQ(binder.Find<NameSignal>()->RunningCount(), 0);
}

TEST_F(CommandBinderTest, AFailureDuringExecuteStopsTheSequenceButNotCommandsRunTogether) {
    binder.Bind<NameSignal>().To<First>().To<Failing>().To<Second>().InSequence();
    // Bound without InSequence, so the failure of the first command does not keep the second from
    // running. The count of 1 below is the waiting command, which is still retained.
    binder.Bind<PingSignal>().To<Failing>().To<Waiting>();

    hub.Get<NameSignal>().Dispatch("x");
    EXPECT_THAT(Lines(), ElementsAre("first x", "fail"));

    Lines().clear();
    hub.Get<PingSignal>().Dispatch();
    EXPECT_THAT(Lines(), ElementsAre("fail", "wait"));
    EXPECT_EQ(binder.Find<PingSignal>()->RunningCount(), 1);
}

TEST_F(CommandBinderTest, ACommandMustTakeTheSignalsValuesOrNone) {
    // The signal carries an int and the command takes a string, so To itself throws, before
    // anything is dispatched. A command without parameters fits, as the next line shows.
    EXPECT_THAT(test::ErrorOf([&] { binder.Bind<CountSignal>().To<First>(); }), testing::HasSubstr("takes"));
    EXPECT_NO_THROW(binder.Bind<CountSignal>().To<Failing>());
}

TEST_F(CommandBinderTest, OnceListensOnceAndPooledCommandsAreUsedAgain) {
    // Pooling keeps the instance between dispatches: 4 gives "run 1" and 5 gives "run 2". A fresh
    // command would write "run 1" both times.
    binder.Bind<CountSignal>().To<Counting>().Pooled();
    binder.Bind<NameSignal>().To<First>().Once();

    hub.Get<CountSignal>().Dispatch(4);
    hub.Get<CountSignal>().Dispatch(5);
    hub.Get<NameSignal>().Dispatch("one");
    hub.Get<NameSignal>().Dispatch("two");
    EXPECT_THAT(Lines(), ElementsAre("count 4 run 1", "count 5 run 2", "first one"));
}

TEST_F(CommandBinderTest, ACommandRaisesSignalsOfItsContextInsideTheDispatch) {
    // The raising command must reach the same hub that the binder listens on, so the hub is mapped
    // before the dispatch.
    injector.Map<SignalHub>().ToValue(hub);
    binder.Bind<PingSignal>().To<Raising>();
    binder.Bind<NameSignal>().To<Second>();
    hub.Get<PingSignal>().Dispatch();
    EXPECT_THAT(Lines(), ElementsAre("second from ping"));
}

TEST_F(CommandBinderTest, ClearingDropsRetainedCommandsAndTheirLateCallbacks) {
    binder.Bind<PingSignal>().To<Waiting>().To<Failing>().InSequence();
    hub.Get<PingSignal>().Dispatch();
    binder.Clear();
    // The model still holds the callback of the dropped command. Had it resumed the sequence,
    // "fail" would follow "wait".
    model->pending(true);
    EXPECT_THAT(Lines(), ElementsAre("wait"));
    // Clearing removed the binding as well, so this dispatch adds no second "wait".
    hub.Get<PingSignal>().Dispatch();
    EXPECT_THAT(Lines(), ElementsAre("wait"));
}

// --- Mediation and the context -----------------------------------------------------------------------------------

struct PanelView final : EditorView {
    OneListener<> Clicked;
};
struct ElementView final : EditorView {};

struct PanelMediator final : Mediator<PanelView> {
    void OnRegister() override {
        model->lines.push_back("register");
        View().Clicked.Add(this, [this] { Raise<PingSignal>(); });
        // Listening is tied to this mediator, so it ends when the mediator is removed with its
        // view.
        Listen<NameSignal>(this, [this](const std::string& name) { model->lines.push_back("heard " + name); });
    }
    void OnRemove() override { model->lines.push_back("remove"); }
    Inject<JournalModel> model{this};
};

struct TestViews final : ViewsMappingBase {
    using ViewsMappingBase::ViewsMappingBase;
    void Map() override {
        mediationBinder.Bind<PanelView, PanelMediator>();
        // Makes the view known without a mediator, so an element under the root does not add to
        // MediatorCount.
        mediationBinder.BindWithoutMediator<ElementView>();
    }
};
struct TestModels final : ModelsMappingBase {
    using ModelsMappingBase::ModelsMappingBase;
    // Commands, mediators and the test must share one model, or their lines would land in separate
    // journals.
    void Map() override { injectionBinder.Map<JournalModel>().AsSingleton(); }
};
struct TestCommands final : CommandsMappingBase {
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override {
        commandBinder.Bind<PingSignal>().To<Raising>();
        commandBinder.Bind<StartSignal>().To<Failing>();
    }
    struct StartSignal final : Signal<> {};
};

class TestContext final : public BaseVeliskContext {
public:
    // Tears down while this class is still whole. In the base destructor, virtual calls would no
    // longer reach the overrides below.
    ~TestContext() override { TearDown(); }
    JournalModel& Model() { return InjectionBinder().Require<JournalModel>(); }

protected:
    void RaiseStartSignal() override { Signals().Get<TestCommands::StartSignal>().Dispatch(); }
    void RegisterMappings() override {
        RegisterCommandsMapping<TestCommands>();
        RegisterViewsMapping<TestViews>();
        RegisterModelsMapping<TestModels>();
    }
};

/// The scene component that owns a test context, as the editor's root does.
struct TestRoot final : Component, IMediationHost {
    void Awake() override { context.Start(&Object()); }
    void ViewAwake(EditorView& view) override { context.ViewAwake(view); }
    void ViewDestroyed(EditorView& view) override { context.ViewDestroyed(view); }
    TestContext context;
};

TEST(EditorContextTest, ViewsUnderTheRootGetTheirMediatorsAndLoseThemWhenDestroyed) {
    test::TestRun run;
    SceneObject& root = SceneObject::Create("Root");
    // Built while inactive, so that nothing wakes before the root component that hosts the views
    // is in place. Activating the root then wakes the whole tree.
    root.SetActive(false);
    auto& panel = SceneObject::Create("Panel", &root).AddComponent<PanelView>();
    SceneObject::Create("Element", &root).AddComponent<ElementView>();
    auto& host = root.AddComponent<TestRoot>();
    root.SetActive(true);

    TestContext& context = host.context;
    // Models first: the start signal's command found its model.
    EXPECT_THAT(context.Model().lines, ElementsAre("register", "fail"));
    EXPECT_EQ(context.Mediation().MediatorCount(), 1);

    // The click travels from the mediator's PingSignal to the raising command, whose NameSignal
    // comes back to the mediator as "heard from ping", all before Invoke returns.
    panel.Clicked.Invoke();
    EXPECT_THAT(context.Model().lines, ElementsAre("register", "fail", "heard from ping"));

    // A view made later wakes under the root and is mediated at once.
    SceneObject& late = SceneObject::Create("Late", &root);
    late.AddComponent<PanelView>();
    EXPECT_EQ(context.Mediation().MediatorCount(), 2);

    panel.Object().DestroyImmediate();
    EXPECT_EQ(context.Mediation().MediatorCount(), 1);
    EXPECT_EQ(context.Model().lines.back(), "remove");
    context.Model().lines.clear();
    // Two panels were mediated and one is destroyed. A single "heard after" shows that the late
    // panel still listens and the removed mediator does not.
    context.Signals().Get<NameSignal>().Dispatch("after");
    EXPECT_THAT(context.Model().lines, ElementsAre("heard after"));
    root.DestroyImmediate();
}

TEST(EditorTypesTest, NamesAndNumbersOfElementTypesAndColoursMatch) {
    EXPECT_EQ(NameOf(ElementType::ClayEmpty), "ClayEmpty");
    EXPECT_EQ(NameOf(ElementType::FusionBomb), "FusionBomb");
    EXPECT_EQ(ParseElementType("Log"), ElementType::Log);
    // Parsing is case-sensitive and gives an empty optional for a name it does not know, while a
    // number without a name gives an empty string.
    EXPECT_EQ(ParseElementType("log"), std::nullopt);
    EXPECT_EQ(ParseElementType("SuperCube"), std::nullopt);
    EXPECT_EQ(NameOf(static_cast<ElementType>(55)), "");
    // The round trip covers 0 to ElementTypeCount - 1. If two types shared a name, it would parse
    // to one of them and fail for the other.
    for (int number = 0; number < ElementTypeCount; ++number)
        EXPECT_EQ(ParseElementType(NameOf(static_cast<ElementType>(number))), static_cast<ElementType>(number));
    EXPECT_EQ(NameOf(ElementColor::FromGroupColor), "FromGroupColor");
    EXPECT_EQ(ParseElementColor("Super"), ElementColor::Super);
    EXPECT_EQ(NameOf(Direction::Left), "Left");
}

}  // namespace
}  // namespace hv::editor
