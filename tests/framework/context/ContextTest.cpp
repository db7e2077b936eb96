/*
 * Checks the context from installation to disposal: extending, linking, configuring and
 * initialising, then finding, injecting and releasing what it holds. The small managers below
 * write to the journal bound by the fixture, so the order of these steps can be compared as a
 * list. What is installed before Initialize takes effect with it, and what comes later is handled
 * at once.
 */
#include <gmock/gmock.h>

#include "framework/context/BaseExtensions.hpp"
#include "framework/context/Context.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/states/StateDispatcher.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "tests/framework/ContextFixture.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using test::ContextTest;
using test::Journal;
using testing::ElementsAre;
using testing::HasSubstr;

// Left incomplete on purpose: an injection must compile with a mere declaration and still name the
// class in its error.
class NeverDefined;

struct IShop {
    virtual ~IShop() = default;
    virtual void Open() = 0;
};

struct Noting : Manager {
    explicit Noting(std::string name) : name(std::move(name)) {}

    void Initialize() override {
        // The base call throws for a caller other than the context. It has to come first, so that
        // a refused call leaves no note.
        Manager::Initialize();
        journal->push_back("init " + name);
    }
    void Dispose() override { journal->push_back("dispose " + name); }

    std::string name;
    Inject<Journal> journal{this};
};

// Bank and Shop need each other, so neither can be complete when it is made. Links are filled in
// only after both exist.
struct Bank : Noting {
    Bank() : Noting("bank") {}

    Inject<IShop> shop{this};
    // Nothing binds this class. The injection stays empty without disturbing the installation and
    // throws only when it is dereferenced.
    Inject<NeverDefined> absent{this};
};

struct Shop : Noting, IShop {
    Shop() : Noting("shop") {}
    void Open() override {}

    Inject<Bank> bank{this};
};

/// Notes whether the links were all made before it was configured.
struct Table : IConfigurable {
    void Config(IContext& context) override {
        const bool isWired = dynamic_cast<Context&>(context).GetLink<Bank>() && context.Require<Bank>().shop;
        context.Require<Journal>().push_back(isWired ? "config" : "config too early");
    }
};

// Installs its items from within Extend. An item may be another extension, which is then extended
// in a later batch.
struct Extension : IExtension {
    Extension(std::string name, std::vector<Installable> items) : name(std::move(name)), items(std::move(items)) {}

    void Extend(IContext& context) override {
        context.Require<Journal>().push_back("extend " + name);
        context.InstallAll(items);
    }

    std::string name;
    std::vector<Installable> items;
};

Installable Extend(std::string name, std::vector<Installable> items) {
    return std::make_shared<Extension>(std::move(name), std::move(items));
}

TEST_F(ContextTest, ExtendsInBatchesThenConfiguresThenInitialisesEachObjectOnce) {
    const Installable outer = Extend("outer", {Extend("inner", {TypeOf<Bank>(), std::make_shared<Table>()})});
    // The null table and the repeated outer extension must both be harmless: neither adds an entry
    // to the journal.
    root.Install({outer, std::shared_ptr<Table>(),
                  Extend("second", {Link::Create<Shop, IShop>("shop"), TypeOf<Shop>()}), outer});
    root.Initialize();
    root.Initialize();
    // "second" comes before "inner" because what an extension installs waits for the batch after
    // its own. For the same reason the shop, installed by "second", is initialised before the
    // bank, installed by "inner".
    EXPECT_THAT(journal,
                ElementsAre("extend outer", "extend second", "extend inner", "config", "init shop", "init bank"));

    Shop& shop = root.Require<Shop>();
    EXPECT_EQ(shop.bank->shop.Get(), &shop);
    EXPECT_EQ(root.GetLink("shop")->As<Shop>(), &shop);
    EXPECT_EQ(root.GetLink<Noting>(), root.GetLink("shop"));
    EXPECT_EQ(root.Get<Extension>(), nullptr);

    journal.clear();
    root.Dispose();
    root.Dispose();
    // Disposal runs backwards and goes by link. Two links stand for the one shop, so it is
    // disposed twice although it was initialised once, and a Dispose must bear that. The second
    // call on the root adds nothing.
    EXPECT_THAT(journal, ElementsAre("dispose bank", "dispose shop", "dispose shop"));
    EXPECT_EQ(shop.bank->name, "bank") << "disposed objects live on with their context";
}

TEST_F(ContextTest, OnlyTheContextInitialisesAndALateLinkAtOnce) {
    root.Install(TypeOf<Shop>());
    root.Initialize();
    const auto bank = std::make_shared<Bank>();
    // The refused call leaves the bank uninitialised, so the installation below can still
    // initialise it, once.
    EXPECT_EQ(test::ErrorOf([&] { bank->Initialize(); }), "can't invoke method directly");

    root.Install(bank);
    EXPECT_THAT(journal, ElementsAre("init shop", "init bank"));
    EXPECT_TRUE(bank->Initialized());
    EXPECT_FALSE(bank->absent);
    EXPECT_THAT(test::ErrorOf([&] { bank->absent.operator->(); }), HasSubstr("NeverDefined is not bound"));
}

TEST_F(ContextTest, FindsLinksByNameOrClassButNotByInterfaceAndWritesThemOut) {
    const std::string shop(TypeId::Of<Shop>().Name());
    const std::string text = Link::Create<Shop, IShop>().ToString();
    EXPECT_THAT(text, testing::StartsWith("hv::Link (Instance:" + shop + ", Type:" + shop + ", Api:"));
    EXPECT_THAT(text, testing::EndsWith("IShop, Name:)"));

    root.Install({Link::Create<Shop, IShop>("shop"), TypeOf<Shop>()});
    EXPECT_EQ(root.GetLink(TypeId::Of<Shop>()), nullptr) << "nothing is installed before the initialisation";
    root.Initialize();
    EXPECT_EQ(root.GetLink(TypeId::Of<Shop>()), root.GetLink("shop"));
    EXPECT_EQ(root.GetLink(TypeId::Of<Noting>()), nullptr);
    EXPECT_EQ(root.GetLink<Noting>(), root.GetLink("shop")) << "the class's base finds it";
    EXPECT_EQ(root.GetLink<IShop>(), nullptr) << "an interface, though it is the link's API, does not";
    // Once the link is resolved, its instance is no longer written as the bare class name.
    EXPECT_THAT(root.GetLink("shop")->ToString(), testing::Not(HasSubstr("Instance:" + shop)));
    EXPECT_EQ(root.DistinctLinks().size(), 1u);

    root.Install(TypeOf<Bank>());
    // Three links stand for two objects: the named link and the class both lead to the shop, and
    // the third is the bank.
    EXPECT_EQ(root.Links().size(), 3u);
    EXPECT_EQ(root.DistinctLinks().size(), 2u);
}

TEST_F(ContextTest, InitialisesInStepsAndByPriority) {
    root.Install({TypeOf<Shop>(), TypeOf<Bank>()});
    // Without the priority the shop would go first, as it was installed first.
    root.SetPriority(LinkProcessPriority::High, {TypeId::Of<Bank>()});
    StepSequence steps = root.InitializeAsync();
    // One step initialises one object. The context counts as initialised only when the sequence
    // has run to its end.
    ASSERT_TRUE(steps.MoveNext());
    EXPECT_THAT(journal, ElementsAre("init bank"));
    EXPECT_FALSE(root.Initialized());
    steps.RunToEnd();
    EXPECT_THAT(journal, ElementsAre("init bank", "init shop"));
    EXPECT_TRUE(root.Initialized());
}

TEST_F(ContextTest, AChildSeesAndHidesItsParentsBindings) {
    root.Install({Link::Create<Shop, IShop>(), TypeOf<Bank>()});
    root.Initialize();
    // Declared outside the block so that it outlives the child context that fills its injections.
    Bank visitor;
    {
        Context child(&root);
        child.Install(Link::Create<Shop, IShop>());
        child.Initialize();
        child.Injector().Inject(visitor);
        // The child has no bank of its own and finds its parent's, while its own shop hides the
        // parent's shop.
        EXPECT_EQ(child.Get<Bank>(), root.Get<Bank>());
        EXPECT_NE(child.Get<IShop>(), root.Get<IShop>());
        EXPECT_EQ(visitor.shop.Get(), child.Get<IShop>());
    }
    // An injection notices that its context is gone and throws instead of following a dangling
    // pointer.
    EXPECT_THAT(test::ErrorOf([&] { visitor.shop.operator->(); }), HasSubstr("no longer exists"));
}

TEST_F(ContextTest, TheFrameworksExtensionsShareOneTimerAndOneSchedulerButTwoStateMachines) {
    root.Install({std::make_shared<ThreadEnvironment>(), std::make_shared<TimerExtension>(),
                  std::make_shared<TaskExtension>(), std::make_shared<StateExtensions>()});
    root.Initialize();
    EXPECT_TRUE(root.Get<ITick>());
    EXPECT_EQ(root.Get<ITimer>(), root.Get<TimerManager>());
    EXPECT_TRUE(root.Require<TimerManager>().Initialized());
    EXPECT_EQ(root.Get<ITaskScheduler>(), root.Get<TaskScheduler>());
    EXPECT_EQ(root.GetLink("taskScheduler")->As<TaskScheduler>(), root.Get<TaskScheduler>());
    // The two interfaces are compared through their common class, as pointers to different bases
    // can't be compared directly. Two failed casts would both be null and so fail this check.
    EXPECT_NE(dynamic_cast<StateDispatcher*>(root.Get<IStateDispatcher>()),
              dynamic_cast<StateDispatcher*>(root.Get<IStateListener>()));

    int passes = 0;
    // The task runs on a tick of the context's own ITick, which shows that the scheduler is wired
    // to it and not to another.
    root.Require<ITaskScheduler>().Execute([&] { ++passes; });
    root.Require<ITick>().Tick();
    EXPECT_EQ(passes, 1);
}

// The description lists the argument types in the constructor's order, and the factory resolves
// them by it. The journal is there to put the shop second, which the error reports as parameter 2.
struct Teller {
    using Constructor = ConstructorDescription<Journal, IShop>;

    Teller(Journal&, IShop& shop) : shop(&shop) {}

    IShop* shop;
};

TEST_F(ContextTest, FactoriesBuildAnewFromTheirConstructorsArguments) {
    root.Injector().Map<Teller>().AsFactory();
    EXPECT_THAT(test::ErrorOf([&] { root.Get<Teller>(); }),
                testing::AllOf(HasSubstr("Teller'"), HasSubstr("IShop"), HasSubstr("parameter: 2")));

    // With the shop bound, the same factory mapping works. Each Get makes a new teller, but both
    // receive the one singleton shop.
    root.Injector().Map<IShop>().ToSingleton<Shop>();
    const Teller* first = root.Get<Teller>();
    const Teller* second = root.Get<Teller>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->shop, second->shop);
}

}  // namespace
}  // namespace hv
