/*
 * Checks how mediators and their views are created, shown, hidden and released as game states
 * change, windows open and notifications load. Most of the mediators here write a letter and an
 * event into one shared journal, which the context injects into them, so a test can compare the
 * exact order of calls with a string. The fixture puts the templates in place and starts a root
 * context; window tests add a child context on top. Views are destroyed with the frames, so
 * several tests step the run before they look.
 */
#include "contracts/game/IGameStateManager.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/mediation/ChildContexts.hpp"
#include "shell/mediation/GameStateObjects.hpp"
#include "shell/mediation/NotificationMediatorManager.hpp"
#include "shell/mediation/WindowMediatorManager.hpp"
#include "tests/shell/ShellFixture.hpp"

namespace hv::shell {
namespace {

using game::GameState;

struct PlainView : Component {};
HV_COMPONENT(PlainView);

constexpr char WorldTemplate[] = R"({"PlainView": {}})";
// Has the Rect that the world template lacks, and a scale of 2 so that a test can see the scale
// being reset.
constexpr char PanelTemplate[] = R"({"Rect": {}, "scale": 2, "PlainView": {}})";

/// Writes what happens to it into the context's journal.
template <char Letter, class Base>
struct Noting : MediatorOf<PlainView, Base> {
    // Adds an entry such as "h:show " with a trailing space, which the expected strings have to
    // include.
    void Note(std::string_view what) { *journal += fmt::format("{}:{} ", Letter, what); }
    void Mediate() override { Note(this->Target() ? "mediate" : "mediate without a view"); }
    void UnMediate() override { Note("unmediate"); }
    void Dispose() override { Note("dispose"); }

    // Filled by injection with the string that the fixture installed, so it must be there before
    // the first note is written.
    Inject<std::string> journal{this};
};

template <char Letter>
struct Hud : Noting<Letter, IHUDMediator> {
    void Show() override { this->Note("show"); }
    void Hide() override { this->Note("hide"); }
};

struct MapMediator : Noting<'m', IMediator> {};
struct MainHUDMediator : Hud<'h'> {};
struct DailyTaskGameHUDMediator : Hud<'d'> {};
HV_MEDIATOR(MapMediator);
HV_MEDIATOR(MainHUDMediator);
HV_MEDIATOR(DailyTaskGameHUDMediator);

// A window hears of its view through InvokeMediated or InvokeViewFailed, and the journal shows
// "ready" or the error's text where other mediators show "mediate".
struct Window : Noting<'w', IWindowMediator> {
    bool IsDisplayed() const override { return true; }
    bool IsMediated() const override { return static_cast<bool>(Target()); }
    void InvokeMediated() override { Note("ready"); }
    void InvokeViewFailed(const std::string& error) override { Note(error); }
};

struct FakeGameStates : game::IGameStateManager {
    const GameState* Current() const override { return current; }
    // The new state is stored before the event is raised, so a listener that asks for Current
    // already sees it.
    void SetCurrent(const GameState& state) override { CHANGE_STATE.Invoke(*(current = &state)); }
    bool IsExist(const GameState&) const override { return true; }
    bool IsPreviousState(const GameState&) const override { return false; }

    const GameState* current = nullptr;
};

struct MediationTest : ShellFixture {
    MediationTest() {
        PutTemplate("UIElements/Map/Map", WorldTemplate);
        PutTemplate("Windows/BaseHud/BaseHud - Map", PanelTemplate);
        PutTemplate("Zirur2/DailyTask/DailyTaskGameHUDEffectView", WorldTemplate);
        PutTemplate("Test/Panel", PanelTemplate);
        // The layers are borrowed because they belong to the scene, not to the context. The
        // journal is shared with the test, which reads it.
        Start({journal, Link::ToBorrowed<IUILayers>(layers), Link::Create<FakeGameStates, game::IGameStateManager>(),
               std::make_shared<HUDExtension>(), TypeOf<NotificationMediatorManager>()});
    }

    // Empties the journal as it reads it, so an expectation covers only what happened since the
    // last one.
    std::string TakeNotes() { return std::exchange(*journal, {}); }
    std::string Enter(const GameState& state) {
        context->Require<game::IGameStateManager>().SetCurrent(state);
        // One frame lets the managers carry out what the change of state calls for before the
        // notes are read.
        run.Step();
        return TakeNotes();
    }
    IMediatorContext& Registry() { return context->Require<IMediatorContext>(); }

    std::shared_ptr<std::string> journal = std::make_shared<std::string>();
    UILayers& layers = SceneObject::Create("Root").AddComponent<UILayers>();
};

TEST_F(MediationTest, TheMapAndTheHudsFollowTheGamesStates) {
    EXPECT_EQ(Enter(GameState::Main), "h:mediate h:show m:mediate ");
    const Handle<PlainView> map = Registry().GetMediator<MapMediator>()->Target();
    const auto hud = Registry().GetMediator<MainHUDMediator>();
    // A handle turns false once its object is destroyed, which is how the test tells a hidden view
    // from a released one.
    const Handle<PlainView> hudView = hud->Target();
    EXPECT_TRUE(layers.GetLayer(UILayer::HUD).Contains(*hudView));
    EXPECT_EQ(map->Object().Parent(), nullptr);
    EXPECT_TRUE(hud->StatePrefabTargetProvider->IsContainsState());

    // Three degrees of leaving follow. Welcome only hides the HUD and keeps its view; HillClimb
    // also releases the HUD but merely deactivates the map; Game releases the map as well.
    EXPECT_EQ(Enter(GameState::Welcome), "h:hide ");
    EXPECT_FALSE(hud->StatePrefabTargetProvider->IsContainsState());
    EXPECT_EQ(Enter(GameState::Main), "h:show ");

    EXPECT_EQ(Enter(GameState::HillClimb), "h:hide h:unmediate h:dispose ");
    EXPECT_FALSE(hudView);
    EXPECT_FALSE(map->Object().ActiveSelf());
    EXPECT_EQ(Enter(GameState::Main), "h:mediate h:show ");
    EXPECT_TRUE(map->Object().ActiveSelf());

    EXPECT_EQ(Enter(GameState::Game), "h:hide h:unmediate h:dispose d:mediate d:show m:unmediate m:dispose ");
    EXPECT_FALSE(map);
    Enter(GameState::Main);
    // The second visit to Game finds the mediator of the first still alive, so there is no new
    // "d:mediate".
    EXPECT_THAT(Enter(GameState::Game), testing::Not(testing::HasSubstr("d:mediate")));
}

TEST_F(MediationTest, AnObjectThatLeavesItsStatesLosesItsViewOrItsMediatorToo) {
    // The inner state has the outer one as its parent, so entering it brings in the objects of
    // both, the parent's first.
    const State outer("outer", 20), inner("inner", 21, &outer), elsewhere("elsewhere", 22);
    PutTemplate("Test/Other", WorldTemplate);
    auto& manager = context->Require<MapMediatorManager>();
    manager.Map(MediatorClass::Of<Noting<'i', IMediator>>(), "Test/Panel", StateAction::UnloadInAnotherState, {&inner},
                {});
    manager.Map(MediatorClass::Of<Noting<'o', IMediator>>(), "Test/Other", StateAction::UnMediateInAnotherState,
                {&outer}, {});
    // On leaving, 'o' is only unmediated, while 'i' is disposed too; that is the difference
    // between the two actions. Coming back mediates both again.
    for (const State* state : {&inner, &elsewhere, &inner}) manager.ChangeState(*state);
    EXPECT_EQ(TakeNotes(), "o:mediate i:mediate o:unmediate i:unmediate i:dispose o:mediate i:mediate ");
    manager.ChangeState(inner, true);
    EXPECT_EQ(TakeNotes(), "o:unmediate i:unmediate i:dispose o:mediate i:mediate ") << "forced, all go and come back";
}

TEST_F(MediationTest, AMissingTemplateIsReportedAndTheStatesGoOn) {
    const State broken("broken", 20);
    // Set up before the change of state, so that it is already listening when the error is logged.
    test::ExpectLoggedError expected("Could not load 'Test/Missing'");
    auto& manager = context->Require<GameHUDMediatorManager>();
    manager.Map(MediatorClass::Of<Hud<'x'>>(), "Test/Missing", StateAction::DeactiveInAnotherState, {&broken}, {});
    manager.ChangeState(broken);
    EXPECT_EQ(Enter(GameState::Main), "h:mediate h:show m:mediate ");
}

// The child context is a member of the derived fixture, so it is destroyed before the base
// destructor disposes the root context it was built on.
struct WindowsTest : MediationTest {
    WindowsTest() {
        windows.Install(std::make_shared<WindowsContextExtensions>());
        windows.Initialize();
    }

    WindowMediatorManager& Manager() { return windows.Require<WindowMediatorManager>(); }

    WindowsContext windows{*context};
    const TypeId window = TypeId::Of<Window>();
};

TEST_F(WindowsTest, EachOpeningGetsANewMediatorAndView) {
    Manager().Map(MediatorClass::Of<Window>(), "Test/Panel");
    EXPECT_THROW(Manager().Map(MediatorClass::Of<Window>(), "Test/Panel"), std::logic_error);
    const MediatorPtr first = Manager().Get(window);
    const Handle<Component> view = first->TargetComponent();
    EXPECT_EQ(Manager().Get(window), first);
    // The mapping lives in the windows context; the root registry knows nothing of it.
    EXPECT_EQ(Registry().GetMediator(window), nullptr);

    Manager().ReMap(window);
    EXPECT_NE(Manager().Get(window), first);
    // The old view is gone only after a frame, although its mediator was replaced at once.
    run.Step();
    EXPECT_FALSE(view);
    EXPECT_EQ(TakeNotes(), "w:ready w:unmediate w:dispose w:ready ");
}

TEST_F(WindowsTest, AWindowIsToldAtOnceWhenNoViewWillCome) {
    PutTemplate("Test/Bare");
    PutTemplate("Test/Faulty", R"({"NoSuchComponent": {}})");
    // The ways to end up without a view: no template, a template without the PlainView component,
    // and one naming a component that does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"Test/Missing", "Could not load"}, {"Test/Bare", "has no"}, {"Test/Faulty", "NoSuchComponent"}};
    const int objects = Scene::ObjectCount();
    for (const auto& [path, error] : cases) {
        Manager().Map(MediatorClass::Of<Window>(), path);
        EXPECT_FALSE(Manager().Get(window)->TargetComponent());
        EXPECT_THAT(TakeNotes(), testing::HasSubstr(error));
        // Without this the next turn would map the same type twice, which throws.
        Manager().UnMap(window);
    }
    run.Step();
    // An object that was half built for a faulty template must not stay in the scene.
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(MediationTest, ANotificationAppearsWhenItHasLoadedUnlessItWasUnmapped) {
    using Toast = Noting<'t', INotificationMediator>;
    using Stranger = Noting<'s', IMediator>;
    auto& manager = context->Require<NotificationMediatorManager>();
    manager.Map(MediatorClass::Of<Stranger>(), "Test/Panel");
    // Stranger is no INotificationMediator, so asking the notification manager for it ends in an
    // error.
    EXPECT_FALSE(test::ErrorOf([&] { manager.Get(TypeId::Of<Stranger>()); }).empty());
    manager.Map(MediatorClass::Of<Toast>(), "Test/Panel");
    manager.Get(TypeId::Of<Toast>());
    // Unmapped between the request and the end of loading: the mediator is disposed, and the view
    // that arrives later is not attached to it.
    Registry().Unmap<Toast>();
    run.RunFrames(3);
    EXPECT_EQ(TakeNotes(), "t:dispose ");

    manager.Map(MediatorClass::Of<Toast>(), "Test/Panel");
    const MediatorPtr toast = manager.Get(TypeId::Of<Toast>());
    run.RunFrames(3);
    EXPECT_EQ(TakeNotes(), "t:mediate ");
    EXPECT_TRUE(layers.GetLayer(UILayer::NOTIFICATION).Contains(*toast->TargetComponent()));
    // The template's scale of 2 is set back to 1 when the view enters the layer.
    EXPECT_EQ(toast->TargetComponent()->Object().LocalScale(), Vec3(1));
}

struct Ledger {
    int pages = 3;
};

struct LedgerMediator : IMediator {
    // Reads through the injected ledger, so the view has to be injected before Mediate is called.
    // UnMediate sets the number to 0, which makes the release visible from outside.
    void Mediate() override { pagesSeen = ledger->pages; }
    void UnMediate() override { pagesSeen = 0; }

    Inject<Ledger> ledger{this};
    int pagesSeen = 0;
};

TEST_F(MediationTest, AViewThatIsNoComponentIsCreatedAndInjected) {
    Registry()
        .Map<LedgerMediator>()
        .Target(ViewType::Of<Ledger>(), nullptr)
        .TargetProvider<DefaultMediatorTargetProvider>();
    const auto mediator = Registry().GetMediator<LedgerMediator>();
    EXPECT_EQ(mediator->pagesSeen, 3);
    Registry().Unmap<LedgerMediator>();
    // The test still holds the mediator, so it can see that unmapping unmediated it and cleared
    // its reference to the ledger.
    EXPECT_EQ(mediator->pagesSeen, 0);
    EXPECT_FALSE(mediator->ledger);
}

/// Counts what it is asked to do.
struct CountingProvider : IMediatorProvider {
    void Provide(const MediatorPtr&, const ViewType&) override { ++provided; }
    void UnProvide() override { ++unprovided; }

    int provided = 0;
    int unprovided = 0;
};

TEST_F(MediationTest, ARegistryKeepsOneMediatorPerTypeWhateverViewItGets) {
    using Plain = Noting<'p', IMediator>;
    const auto first = std::make_shared<CountingProvider>(), second = std::make_shared<CountingProvider>();
    Registry().Map<Plain>().Target(ViewType::Of<PlainView>(), first);
    MediatorContext child(Registry());
    EXPECT_EQ(&child.Map<Plain>(), &Registry().Map<Plain>()) << "a child registry shares its parent's map";
    // Ledger is a plain type that a mediator registry cannot install.
    EXPECT_THROW(child.Install({TypeOf<Ledger>()}), std::logic_error);

    const auto mediator = Registry().GetMediator<Plain>();
    EXPECT_EQ(Registry().GetMediator<Plain>(), mediator);
    EXPECT_EQ(first->provided, 1);

    Registry().Map<Plain>().Target(ViewType::Of<PlainView>(), second);
    // The old provider is released as soon as the target is replaced, before the mediator is asked
    // for again.
    EXPECT_EQ(first->unprovided, 1);
    EXPECT_EQ(Registry().GetMediator<Plain>(), mediator) << "a new view, the same mediator";
    EXPECT_EQ(second->provided, 1);

    Registry().Map<Plain>().AsSingleton();
    // Changing the mapping itself drops the instance, unlike changing its target, so the next
    // request creates another.
    EXPECT_NE(Registry().GetMediator<Plain>(), mediator);
    EXPECT_EQ(TakeNotes(), "") << "the replaced mediator is dropped, not disposed";

    child.Unmap<Plain>();
    EXPECT_TRUE(child.Get(TypeId::Of<Plain>())) << "only the registry that maps it can unmap it";
    Registry().Dispose();
    EXPECT_EQ(second->unprovided, 0) << "disposing a registry releases no view";
}

}  // namespace
}  // namespace hv::shell
