#pragma once

#include <gmock/gmock.h>

#include "contracts/persistence/save/SerializableProcessorManager.hpp"
#include "contracts/requests/RequestParameterHelper.hpp"
#include "contracts/shell/IApplication.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "persistence/localdata/CryptoManager.hpp"
#include "persistence/localdata/LocalDataManager.hpp"
#include "persistence/localdata/PlayerPrefsManager.hpp"
#include "persistence/network/NetworkManager.hpp"
#include "persistence/save/RuntimeSaveManager.hpp"
#include "persistence/save/SaveManager.hpp"
#include "persistence/sync/ConflictManager.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "tests/support/persistence/Fakes.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

using standins::FaultKind;

/// Servers that outlast the runs of a test.
struct TestServers {
    TestServers() { servers.Listener().RecordRequests(); }

    /// Since the last look, without the connection probes.
    std::vector<standins::ServerRequest> Requests();
    /// The same, each as its path behind the version.
    std::vector<std::string> Paths();

    ScratchFolder folder;
    standins::StandInServers servers{{folder.Path()}};
};

/// One start of the game on one device, with the real saving and networking between fake managers.
class Install : public Tracked {
public:
    /// Without servers it is offline; without a profile it is a fresh install.
    explicit Install(const TestServers* servers = nullptr, const ScratchFolder* profile = nullptr);

    template <class T, class... Arguments>
    std::shared_ptr<T> Run(Arguments&&... arguments) {
        const auto task = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        scheduler.RunTask(task);
        EXPECT_TRUE(run.RunUntil([&] { return task->IsCompleted() || task->IsAborted(); }));
        return task;
    }
    void CreateUser();
    void PassLevels(int count);
    /// How often the developer log holds the text.
    static int Logged(std::string_view text);

    TestRun run;
    Injector injector;
    Journal journal;

    FakeStates states{journal};
    FakeLoading loading{journal};
    FakeMapFlow mapFlow;
    FakeInitialFlow initialFlow;
    FakePlayer player;
    FakeSocial social;
    FakeBank bank;
    /// Whose `OnCriticalChangedEvent` a test raises as a purchase does.
    economy::IKestruneBankManagerStub store;
    FakeMapMeta mapMeta;
    FakeMap map{mapMeta};
    FakeLives lives;
    FakeInventory inventory;
    FakeStarChest starChest;
    FakeDictionary dictionary;
    FakeTutorials tutorials;
    FakeConfirmation confirmation;
    Keeper<events::ICrownRushManagerStub> crownRush;
    Keeper<economy::IKestruneMultiOfferManagerStub> multiOffer;
    shell::IApplication application;

    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    ManageableTaskScheduler manageableScheduler;
    game::SerializableProcessorManager savables;
    CryptoManager crypto;
    PlayerPrefsManager prefs;
    LocalDataManager localData;
    SaveManager save;
    RuntimeSaveManager runtimeSave;
    IdentityManager identity;
    NetworkManager network;
    ConflictManager conflict;
    RequestParameterHelper parameters;

private:
    void Bind();
};

}  // namespace hv::test
