/*
 * Exercises the overlay, the invitation window, the start-up processing and the first sign-in
 * reward of CorvellaIDManager against in-memory collaborators. The fixture puts in a scripted
 * account service, writes the window limits as a local JSON file, maps the fakes into an injector,
 * injects the manager and then runs EarlyInit and ApplySaveDTO, in that order. A test body
 * therefore starts with configured limits and a default save. Tests steer the manager by changing
 * public fields of the fakes and read the outcome from the manager or from what the fakes have
 * counted.
 */
#include <gtest/gtest.h>

#include "contracts/backoffice/CorvellaId.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/time/TimeHelper.hpp"
#include "services/account/CorvellaIDManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/ISocialManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/services/Fakes.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

using backoffice::Account;
using backoffice::CorvellaIdCallback;

/// An account service that answers the overlay at once, as the real one does when it is not initialised.
struct Service : backoffice::ICorvellaIdService {
    // The listener is dropped, so initialisation is never announced from here. A test that needs
    // the announcement calls OnInitialized on the manager itself.
    void Init(int16_t, bool, std::shared_ptr<backoffice::ICorvellaIdInitializationListener>) override {}
    // The error reaches the listener inside this call, so the manager has already dealt with it
    // when ShowOverlay returns and no stepping is needed. With failShow off the listener hears
    // nothing, which leaves the overlay open.
    void Show(std::shared_ptr<backoffice::ICorvellaIdOverlayListener> listener) override {
        if (failShow) listener->OnOverlayError("CorvellaId init required");
    }
    std::shared_ptr<Account> CurrentAccount() const override { return account; }
    bool IsInitialized() const override { return true; }
    // Every code asked for is recorded before it is judged, including the refused ones, so the
    // list shows the order of the manager's attempts. Only "pt_BR", with an underscore, is
    // accepted; even the fallback "en" gets false.
    bool SetLanguage(const std::string& code) override {
        languages.push_back(code);
        return code == "pt_BR";
    }
    void RestoreAccount(const std::string&, CorvellaIdCallback) override {}
    void FastFacebookAuth(const std::string&, CorvellaIdCallback) override {}
    void LinkFacebook(const std::string&, CorvellaIdCallback) override {}
    void LinkGooglePlay(const std::string&, CorvellaIdCallback) override {}
    void AddAccountChanged(std::function<void()>) override {}
    bool failShow = true;
    std::vector<std::string> languages;
    // Null until a test sets it, which stands for a service that has no account yet.
    std::shared_ptr<Account> account;
};

struct Social : ISocialManagerStub {
    bool Initialized() const override { return true; }
    bool IsConnected() const override { return false; }
    void Disconnect() override { ++disconnects; }
    // Refuses the account without counting the call, so an attach never succeeds through this
    // fake.
    bool TryAddAccount(int64_t, bool) override { return false; }
    bool IsAttachUnfinished() const override { return isAttachUnfinished; }
    int disconnects = 0;
    bool isAttachUnfinished = false;
};

/// Holds the first sign-in's mark once it has been granted.
struct Inventory : economy::IInventoryManagerStub {
    bool IsContains(economy::GeneralItemId item) const override {
        return item == economy::GeneralItemId::CorvellaID && hasMark;
    }
    // This single-item overload is the one that sets the mark, and the amount is ignored. A reward
    // handed over as a list does not set it.
    void Add(economy::GeneralItemId item, int, bool, const economy::OptionalMovement&) override {
        if (item == economy::GeneralItemId::CorvellaID) hasMark = true;
    }
    // Counts calls and not items: a reward of several items still adds 1, so the number tells how
    // often a reward was granted.
    void Add(const std::vector<persistence::RewardItem>&, bool, const economy::OptionalMovement&) override {
        ++rewards;
    }
    bool hasMark = false;
    int rewards = 0;
};

struct Online : persistence::INetworkManager {
    // The network always looks available, yet requests are swallowed and their callbacks never
    // run. Nothing in these tests may depend on a reply.
    bool IsInternetAvailable() const override { return true; }
    void SendRequest(const std::string&, const HttpHeaders&, std::string_view, std::string, DoneCallback, bool,
                     bool) override {}
    void SendRequest(const std::string&, DoneCallback, bool) override {}
};

struct Language : game::IHVLocalizationManagerStub {
    std::string LanguageCode() const override { return code; }
    std::string code = "pt-BR";
};

struct Player : IPlayerManagerStub {
    int Level() const override { return level; }
    // 20 lies between the 10 and the 100 that the fixture writes for LevelStartShow and
    // LevelCompleteShow. A test that lowers it to 5 leaves that range.
    int level = 20;
};

class AccountId : public testing::Test {
protected:
    AccountId() {
        // The override is static and so outlives a single fixture. Each fixture sets its own
        // service before the manager runs, so that the manager talks to the object whose fields
        // the test changes.
        backoffice::CorvellaId::OverrideService(service);
        // The daily limit of 1 is lower than the session limit of 5, so after one invitation it is
        // the day's limit that is used up. The file has to be there before EarlyInit is called
        // below.
        localData.files[persistence::LocalPathConstants::CORVELLA_ID] =
            R"({"WindowShowCountPerSession": 5, "WindowShowCountPerDay": 1, "WindowShowCooldownHours": 24,
                "LevelStartShow": 10, "LevelCompleteShow": 100})";
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<game::IHVLocalizationManager>().ToValue(language);
        injector.Map<IAnalyticManager>().ToValue(analytics);
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        injector.Map<IPlayerManager>().ToValue(player);
        injector.Map<game::IGameManager>().ToValue(game);
        injector.Map<ISocialManager>().ToValue(social);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        // All the mappings are made before this line, because the injection looks up the manager's
        // collaborators in the injector.
        injector.Inject(manager);
        manager.EarlyInit();
        manager.ApplySaveDTO({});
    }

    test::TestRun run;
    std::shared_ptr<Service> service = std::make_shared<Service>();
    ui::IWindowsManagerStub windows;
    test::FakeLocalData localData;
    Language language;
    IAnalyticManagerStub analytics;
    Online network;
    fakes::LastLevel lastLevel;
    Player player;
    game::IGameManagerStub game;
    Social social;
    Inventory inventory;
    Injector injector;
    // Declared last, so it is destroyed first, while the fakes and the injector it was wired to
    // still exist. Keep new collaborators above it.
    CorvellaIDManager manager;
};

TEST_F(AccountId, AnOverlayThatCannotOpenGivesTheBackKeyBackAndReportsTheFailure) {
    int failures = 0;
    manager.OnFailToConnect.Add(Delegate<void()>([&] { ++failures; }));
    // failShow is still true, so the overlay opens and fails within this one call. The checks
    // below see the state after the failure: back key enabled, overlay closed, no account to
    // process and one report.
    manager.ShowOverlay(ui::WindowId::SETTINGS);
    EXPECT_FALSE(windows.BackDisabled);
    EXPECT_FALSE(manager.OverlayIsOpen());
    EXPECT_FALSE(manager.NeedProcessCorvellaAccount());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(service->languages, (std::vector<std::string>{"pt_BR"})) << "the game's language goes with an underscore";

    // The fake refuses this language in whatever form it is passed, which drives the manager to
    // its fallback.
    language.code = "xx-YY";
    // Without the error the listener stays silent, so the back key has to remain disabled for as
    // long as the overlay counts as open.
    service->failShow = false;
    manager.ShowOverlay(ui::WindowId::SETTINGS);
    EXPECT_EQ(service->languages.back(), "en") << "a language the overlay lacks falls back";
    EXPECT_TRUE(windows.BackDisabled);
    EXPECT_TRUE(manager.OverlayIsOpen());
}

TEST_F(AccountId, TheInvitationKeepsItsDailyLimitUntilTheCooldownIsOver) {
    lastLevel.result.IsLevelComplete = true;
    EXPECT_TRUE(manager.NeedShowWindow());
    // Showing the window uses up the single invitation of the day and stamps the time from which
    // the cooldown runs. The same question that was answered with true just above is now answered
    // with false.
    manager.ShowWindow();
    EXPECT_NE(manager.ReachedDayLimitTime().Ticks, 0) << "the first one stamps the time";
    EXPECT_FALSE(manager.NeedShowWindow()) << "one a day";

    lastLevel.result.IsLevelComplete = false;
    EXPECT_FALSE(manager.NeedShowWindow());
    lastLevel.result.IsLevelComplete = true;
    player.level = 5;
    EXPECT_FALSE(manager.NeedShowWindow()) << "below the level window";
}

TEST_F(AccountId, StartUpProcessingWaitsForTheServiceToHaveAnAccount) {
    int received = 0;
    manager.UserDataReceivedEvent.Add(
        Delegate<void(const std::shared_ptr<Account>&)>([&](const std::shared_ptr<Account>&) { ++received; }));
    // CurrentAccount still returns null here. The call has to come back without raising the event
    // and without touching the social connection.
    manager.ProccessCorvellaIDAccount();
    EXPECT_EQ(received, 0) << "nothing to process yet";
    EXPECT_EQ(social.disconnects, 0);

    auto record = std::make_shared<backoffice::InternalAccount>();
    record->id = 4711;
    // isRegistered keeps its default in this record, and the account is treated as a guest below.
    // The id 4711 is what CorvellaID has to return afterwards.
    service->account = std::make_shared<Account>(record, false);
    // Called by hand in place of the service, whose Init ignores its listener. The account is set
    // on the service first, so that CurrentAccount and the argument agree.
    manager.OnInitialized(service->account);
    EXPECT_EQ(received, 1) << "the service's first account is processed";
    EXPECT_EQ(social.disconnects, 1) << "a guest keeps no social connection";
    EXPECT_EQ(manager.CorvellaID(), 4711);
}

/// The account's progress, which an unfinished attach is still to bring, may hold the reward's mark already.
TEST_F(AccountId, TheFirstSignInsRewardWaitsUntilItsAttachHasFinished) {
    auto record = std::make_shared<backoffice::InternalAccount>();
    record->isRegistered = true;
    service->account = std::make_shared<Account>(record, false);
    // Everything else already speaks for the reward: the account is registered and the inventory
    // has no mark. The unfinished attach alone holds it back, so the flag can be cleared later to
    // release it.
    social.isAttachUnfinished = true;
    EXPECT_FALSE(manager.NeedGiveReward());
    manager.TryGiveFirstConnectReward();
    EXPECT_EQ(inventory.rewards, 0);

    social.isAttachUnfinished = false;
    EXPECT_TRUE(manager.NeedGiveReward());
    // Called twice in a row with nothing changed in between by the test, so the manager itself has
    // to see that the reward has been given.
    manager.TryGiveFirstConnectReward();
    manager.TryGiveFirstConnectReward();
    EXPECT_EQ(inventory.rewards, 1) << "once";
}

}  // namespace
}  // namespace hv::services
