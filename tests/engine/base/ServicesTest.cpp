/*
 * Checks how the service container builds, replaces, injects, cleans up and disposes its services,
 * and how a service's delayed tasks end with it. A test derives its own container and overrides
 * ReplaceNestedServices, which CreateServices reaches while it fills the rows; only after that can
 * a client be injected or a service be looked up. Replacements that note their calls in one shared
 * list make the order of the life cycle visible. BoardRegistry, where services enrol with their
 * interfaces, is static and is tested through planted services.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/base/Config.hpp"
#include "engine/base/LogService.hpp"
#include "engine/elements/clay/ClayService.hpp"
#include "engine/elements/walls/WallService.hpp"
#include "engine/host/Zirur2StartBehaviour.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/OverlayService.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace std::chrono_literals;
using namespace test;
using namespace testing;

/// Opens up what a service can do, for a test to do it.
struct Probe final : BaseService {
    // Initialises through SafeInitialize, since a direct call of Initialize is refused with an
    // error.
    explicit Probe(ServicesContext& services) { SafeInitialize(Contexts::SharedInstance(), services); }

    using BaseService::ExecuteTask;
    using BaseService::Initialize;
    using BaseService::tween;
};

std::vector<std::string>& ServiceCalls() {
    // One list serves both noting services, so their calls are kept in the order in which they
    // came. It outlives a test, and a test has to clear it before it counts on its content.
    static std::vector<std::string> calls;
    return calls;
}

/// Notes when the container reaches the service that it stands in for.
template <class Service, const char* Name>
struct Noting final : Service {
    void Initialize() override {
        // The service's own work comes first, so a call is noted only once that has returned
        // without throwing.
        Service::Initialize();
        Note("initialised");
    }
    void Cleanup() override {
        Service::Cleanup();
        Note("cleaned up");
    }
    void Dispose() override {
        Service::Dispose();
        Note("disposed");
    }
    void Note(std::string_view what) { ServiceCalls().push_back(fmt::format("{} {}", Name, what)); }
};

// A string literal cannot be a template argument, but an array with static storage can, so the
// names are arrays at namespace scope.
constexpr char FirstRow[] = "first";
constexpr char LastButTwoRow[] = "fiftieth";

struct NotingContainer final : ServicesContext {
    void ReplaceNestedServices() override {
        ReplaceService<OverlayService, Noting<OverlayService, FirstRow>>();
        ReplaceService<ClayService, Noting<ClayService, LastButTwoRow>>();
    }
};

struct NotingHost final : Zirur2StartBehaviour {
    std::shared_ptr<ServicesContext> CreateServicesContextInstance() override {
        return std::make_shared<NotingContainer>();
    }
};

TEST(ServiceContainer, GoesThroughItsFiftyTwoRowsInOrderAndCleansAllUpBeforeDisposingAny) {
    TestRun run;
    ServiceCalls().clear();
    // The host is built here so that its container is the noting one. CreateZirur2Context has to
    // come before Services() is read.
    const auto createHost = []() -> Zirur2StartBehaviour& {
        auto& host = SceneObject::Create(Config::Zirur2ContainerName).AddComponent<NotingHost>();
        host.CreateZirur2Context();
        EXPECT_EQ(host.Services()->All().size(), 52u);
        EXPECT_EQ(ServicesContext::Table().size(), 52u);
        return host;
    };
    {
        const tools::HeadlessBoard board(run, MakeLevel({"RRG"}), {.createHost = createHost});
        EXPECT_THAT(ServiceCalls(), ElementsAre("first initialised", "fiftieth initialised"));
        // Emptied so that the list checked after the block holds only what the end of the board
        // adds.
        ServiceCalls().clear();
    }
    // Both clean-ups come before the first disposal, so a service can still reach another while it
    // cleans up.
    EXPECT_THAT(ServiceCalls(),
                ElementsAre("first cleaned up", "fiftieth cleaned up", "first disposed", "fiftieth disposed"));
}

TEST(ServiceContainer, AReplacementKeepsItsRowAndIsWhatOthersAreGiven) {
    struct LoudBoard : GameBoardService {};
    struct Container : ServicesContext {
        void ReplaceNestedServices() override { replacement = &ReplaceService<GameBoardService, LoudBoard>(); }
        LoudBoard* replacement = nullptr;
    };
    struct Client : Injectable {
        Inject<GameBoardService> board{this};
    };

    TestRun run;
    ServicesContext plain;
    plain.CreateServices();
    Container custom;
    custom.CreateServices();
    Client client;
    custom.Inject(client);

    const auto rowOf = [](const ServicesContext& services) {
        // Finds the row by the address of the service in it, with Handle::Get as the projection,
        // and returns its distance from the first row.
        return std::ranges::find(services.All(), &services.Get<GameBoardService>(), &Handle<BaseService>::Get) -
               services.All().begin();
    };
    EXPECT_EQ(client.board.Get(), custom.replacement);
    EXPECT_EQ(rowOf(custom), rowOf(plain));
    EXPECT_EQ(custom.All().size(), plain.All().size());
    // The level controller is one object shared by both containers, while each container makes a
    // log service of its own.
    EXPECT_EQ(custom.GetService<LevelControllerService>(), plain.GetService<LevelControllerService>());
    EXPECT_NE(custom.GetService<LogService>(), plain.GetService<LogService>());
}

TEST(ServiceContainer, HandsAServiceOutAsTheInterfacesThatItEnrolledWithAndAReplacementAsThemToo) {
    struct LoudWalls : WallService {};
    struct Container : ServicesContext {
        void ReplaceNestedServices() override { replacement = &ReplaceService<WallService, LoudWalls>(); }
        LoudWalls* replacement = nullptr;
    };
    struct Client : Injectable {
        Inject<IWallService> walls{this};
    };

    TestRun run;
    ServicesContext plain;
    plain.CreateServices();
    Container custom;
    custom.CreateServices();
    Client ofPlain;
    plain.Inject(ofPlain);
    Client ofCustom;
    custom.Inject(ofCustom);

    // The wall service is a BaseService first, so its interface lies elsewhere in the object.
    IWallService& walls = plain.Get<WallService>();
    // Cast to void* the addresses are compared as they are; compared as typed pointers, the
    // service would first be converted to its interface and the two would be equal.
    ASSERT_NE(static_cast<void*>(&walls), static_cast<void*>(&plain.Get<WallService>()));
    EXPECT_EQ(ofPlain.walls.Get(), &walls);
    EXPECT_EQ(plain.GetService<IWallService>(), &walls);
    // The cast moves the pointer to the interface's part of the replacement, which is the address
    // that has to be handed out.
    EXPECT_EQ(ofCustom.walls.Get(), static_cast<IWallService*>(custom.replacement));
    EXPECT_EQ(&custom.Get<IWallService>(), static_cast<IWallService*>(custom.replacement));
    EXPECT_EQ(custom.All().size(), plain.All().size());
}

TEST(ServiceContainer, RefusesASecondServiceEnrolledWithTheSameInterface) {
    struct IPlanted {
        virtual ~IPlanted() = default;
    };
    struct FirstPlanted final : BaseService, IPlanted {};
    struct SecondPlanted final : BaseService, IPlanted {};

    // Static, so that the service is enrolled once in a process even when the test is repeated.
    static const bool first = BoardRegistry::AddService<FirstPlanted, IPlanted>("FirstPlanted");
    EXPECT_TRUE(first);
    EXPECT_THAT(ErrorOf([] { BoardRegistry::AddService<SecondPlanted, IPlanted>("SecondPlanted"); }),
                AllOf(HasSubstr("FirstPlanted"), HasSubstr("SecondPlanted"), HasSubstr("are handed out as"),
                      HasSubstr("IPlanted")));
    // A refused service must leave nothing behind, neither a row under its name nor an entry for
    // its interface.
    EXPECT_EQ(BoardRegistry::FindService("SecondPlanted"), nullptr);
    EXPECT_THAT(BoardRegistry::InterfacesOf(TypeId::Of<SecondPlanted>()), IsEmpty());
    EXPECT_THAT(BoardRegistry::InterfacesOf(TypeId::Of<WallService>()), SizeIs(1));
}

TEST(ServiceContainer, OnlyTheContainerInitialisesAService) {
    TestBoard board({"RG"});
    Probe probe(board.Services());
    EXPECT_EQ(ErrorOf([&] { probe.Initialize(); }), "Initialization method can't be called directly!");
}

TEST(ServiceTasks, RunAfterTheirDelayUnlessTheServiceIsCleanedUp) {
    TestBoard board({"RG"});
    Probe probe(board.Services());
    int calls = 0;
    // Each callback adds a different amount, so the sum tells which ones ran: 11 would mean that
    // the second task had run too, 101 that the tween had.
    probe.ExecuteTask([&] { ++calls; }, 0.5f);
    probe.ExecuteTask([&] { calls += 10; }, 1s);
    probe.tween.DelayedCall(1, [&] { calls += 100; });

    // The checks stand just before and just after the half second, at 0.47 and 0.53. The last
    // stretch ends at 1.53, well past the second at which the other two were due.
    board.run.RunFor(0.47);
    EXPECT_EQ(calls, 0);
    board.run.RunFor(0.06);
    EXPECT_EQ(calls, 1);
    probe.Cleanup();
    board.run.RunFor(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace hv::engine
