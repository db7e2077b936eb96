/*
 * Builds one player's game out of fakes around a real `CSClanManager`, and gives the team tests a
 * fixture that drives several such players against servers running inside the test process. A call
 * on a hub posts through `Network`, the answer arrives while `Settle` steps frames, and the test
 * then reads what the fakes wrote down. The fakes record calls in plain vectors and counters, and
 * plain public fields such as `online`, `level` or `coins` set the scene. `Save` and `CoinsShop`
 * look straight into their neighbours in `Profile`, so the order of its members matters.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "clans/hub/CSClanManager.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "persistence/outbox/Outbox.hpp"
#include "platform/net/Http.hpp"
#include "standins/composition/StandInServers.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IBankBuyLivesRouter.hpp"
#include "stubs/IBankIconClickRouter.hpp"
#include "stubs/ICoinsShopManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IHintManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILivesManager.hpp"
#include "stubs/IMapTutorialManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IRuntimeSaveManager.hpp"
#include "stubs/ISocialServiceConnection.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

// One player's game against the shared stand-in servers, for the team tests.
namespace hv::clans::fakes {

/// Posts to the local servers, as the game's network manager does.
struct Network : persistence::INetworkManager {
    // Drops the call: nothing is posted or recorded and the callback is not run, so a flow that
    // waits on this overload gets no answer.
    void SendRequest(const std::string&, DoneCallback, bool) override {}
    bool IsInternetAvailable() const override { return online; }
    void SendRequest(const std::string& url, const HttpHeaders& headers, std::string_view, std::string json,
                     DoneCallback onDone, bool, bool) override {
        // Recorded before `json` is moved into the request below; after the move its text could no
        // longer be read. An entry is the url, a space and the body, so tests search it for a path
        // or a piece of JSON.
        posted.push_back(url + " " + json);
        // Only the address sent to changes. The record keeps the url that was asked for, so a
        // refused call still counts as posted.
        const std::string to = refused ? url + "/refused" : url;
        // `onDone` is captured by value because the answer comes after this method has returned.
        Http::Send({to, HttpMethod::POST, headers, std::move(json)}, [onDone](const HttpResponse& response) {
            onDone(persistence::ExtendedResponseData{response.body, {}, {}, response.status});
        });
    }
    // Only reported through `IsInternetAvailable`. `SendRequest` does not look at it, so a test
    // that expects silence offline checks that the caller asked first.
    bool online = true;
    /// Every call goes to an address that the servers do not know, which answers with an error page.
    bool refused = false;
    std::vector<std::string> posted;
};

// An empty `nickname` stands for a player who has not chosen a name: `IsNameDefault` is then true
// and `Name` gives "Player".
struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    std::string PlayerId() const override { return id; }
    int64_t DeviceId() const override { return deviceId; }
    bool IsNameDefault() const override { return nickname.empty(); }
    std::string Name() const override { return nickname.empty() ? "Player" : nickname; }
    // Takes every name as it is and returns an empty string; rules about length or wording have to
    // be applied before this call.
    std::string SetName(const std::string& name, persistence::NamesSource, bool) override {
        nickname = name;
        return {};
    }
    std::string nickname;
    std::string id;
    int64_t deviceId = 0;
    // Above the start level of 10 that `LocalData` sets, so a fresh profile may use the teams at
    // once. Tests lower it to see the page for beginners.
    int level = 30;
};

struct Lives : map::ILivesManagerStub {
    int LivesCount() const override { return count; }
    int MaxLivesCount() const override { return 5; }
    bool IsUnlimitedLives() const override { return false; }
    // Caps at 5: with 3 lives, adding 4 gives 5 and not 7. There is no lower bound, and a test may
    // also set `count` directly.
    void AddLives(int added) override { count = std::min(count + added, 5); }
    int count = 3;
};

struct Inventory : economy::IInventoryManagerStub {
    int Coins() const override { return coins; }
    bool IsContains(economy::GeneralItemId id) const override { return items.contains(id); }
    // A grant of coins does two things: 100 coins raise the balance by 100 and also put the coin's
    // id into `items`. `AddCoins` changes the balance alone. For other goods only the id is kept,
    // so granting one twice looks the same as granting it once.
    void Add(economy::GeneralItemId id, int count, bool, const economy::OptionalMovement& movement) override {
        if (id == economy::GeneralItemId::Coin) coins += count;
        items.insert(id);
        // Grants made without a movement leave no entry, so `moved` can be shorter than the number
        // of calls.
        if (movement) moved.push_back(movement->Of(id, count));
    }
    void AddCoins(int value, bool) override { coins += value; }
    // A balance equal to the price is enough: 100 coins pay 100 and leave 0. A refusal leaves the
    // balance untouched.
    bool TrySpendCoins(int value, bool, const economy::OptionalMovement&) override {
        if (coins < value) return false;
        coins -= value;
        return true;
    }
    int coins = 0;
    std::set<economy::GeneralItemId> items;
    /// What a grant told analytics of, through the inventory.
    std::vector<economy::ProductMovementDTO> moved;
};

/// The game's save: the lives and coins, and how many requests wait in the outbox, at each write, which reaches the
/// disk at once.
struct Save : persistence::IRuntimeSaveManagerStub {
    // Keeps references and not copies, so each write sees the values of that moment. The three
    // objects must outlive this one.
    Save(const Lives& lives, const Inventory& inventory, const persistence::IOutbox& outbox)
        : lives(lives), inventory(inventory), outbox(outbox) {}
    bool SaveAtOnce(persistence::SaveDone onWritten) override {
        // The snapshot is taken before the callback runs, so whatever `onWritten` changes shows up
        // in the next entry at the earliest.
        written.push_back({lives.count, inventory.coins, outbox.Waiting().size()});
        if (onWritten) onWritten(true);
        return true;
    }
    // Comparable as a whole, so a test can check the order of changes: {3, 100, 1} is a write made
    // with 3 lives, 100 coins and one request still waiting.
    struct Written {
        int lives, coins;
        std::size_t waiting;
        bool operator==(const Written&) const = default;
    };
    const Lives& lives;
    const Inventory& inventory;
    const persistence::IOutbox& outbox;
    std::vector<Written> written;
};

struct LocalData : test::FakeLocalData {
    LocalData() { config.clanSystemStartLevel = 10; }
};

struct Texts : game::IHVLocalizationManagerStub {
    // Echoes the key and leaves a slot for an argument. A text formatted with 10 under
    // "TXT_REACH_LVL" becomes "TXT_REACH_LVL: 10", which lets tests recognise a message by its key
    // and its argument by a substring.
    std::string Localize(std::string_view key, game::LocalesCategory) const override {
        // The doubled backslashes give a backslash followed by the letter n, not line breaks.
        // Turning them into real breaks is left to the code that reads the caption.
        if (fbCaption && key == "TXT_TEAM_FB_CONNECT") return "Connect\\nsee friends\\non the map";
        return std::string(key) + ": {0}";
    }
    bool fbCaption = false;
    SystemLanguage Language() override { return SystemLanguage::English; }
    std::string LanguageCode() const override { return "en"; }
};

struct Social : services::ISocialServiceConnectionStub {
    bool IsConnected() const override { return connected; }
    // Null even when `connected` is true, so code under test has to cope with a connection that
    // has no user data.
    const services::UserServiceData* GetUserData() const override { return nullptr; }
    bool connected = false;
};

struct Windows : ui::IWindowsManagerStub {
    void Open(ui::WindowId id, ui::WindowDataPtr) override { opened.push_back(id); }
    void Close(ui::WindowId id) override { closed.push_back(id); }
    std::vector<ui::WindowId> opened;
    std::vector<ui::WindowId> closed;
};

struct Hints : tutorials::IHintManagerStub {
    // Keeps the additional text alone. A hint without one still adds an empty entry, so the number
    // of entries equals the number of hints.
    void Notify(tutorials::HintData hint) override { shown.push_back(hint.additionalText.value_or("")); }
    std::vector<std::string> shown;
};

struct Analytics : services::IAnalyticManagerStub {
    void ClanSystemLifeAskAvailable(int teamId) override { available.push_back(teamId); }
    // Of the five arguments only `excludeType` is kept; the team and the other values cannot be
    // checked through this fake.
    void ClanSystemLeaveTeam(int, int, const std::string&, int excludeType, int) override {
        leaves.push_back(excludeType);
    }
    void ProductMovement(const economy::ProductMovementDTO& dto) override { movements.push_back(dto); }
    void ClanSystemWindowOpen(const std::string& title) override { windows.push_back(title); }
    std::vector<std::string> windows;
    std::vector<int> available;
    std::vector<int> leaves;
    std::vector<economy::ProductMovementDTO> movements;
};

/// Sells at the shop's prices from the fake inventory.
struct CoinsShop : economy::ICoinsShopManagerStub {
    explicit CoinsShop(Inventory& inventory) : inventory(inventory) {}
    // Asks `contains` first because `prices[item]` alone would insert a price of 0 for an unknown
    // item, and `TryBuyItem` would then sell it for nothing.
    int GetItemPrice(economy::GeneralItemId item) override { return prices.contains(item) ? prices[item] : 0; }
    bool EnoughtMoney(economy::GeneralItemId item) override { return inventory.coins >= GetItemPrice(item); }
    bool TryBuyItem(economy::GeneralItemId item) override {
        // An item without a price counts as affordable, since its price reads as 0, so the check
        // for a listed price has to stand beside the check of the balance. A refusal changes
        // neither the coins nor `bought`.
        if (!prices.contains(item) || !EnoughtMoney(item)) return false;
        inventory.coins -= prices[item];
        bought.push_back(item);
        return true;
    }
    Inventory& inventory;
    std::map<economy::GeneralItemId, int> prices{{economy::GeneralItemId::CreateClan, 100},
                                                 {economy::GeneralItemId::FillLives, 100}};
    std::vector<economy::GeneralItemId> bought;
};

struct BankRouter : economy::IBankIconClickRouter {
    void Navigate() override {
        AbstractRouter::Navigate();
        ++navigated;
    }
    // Plays the end of the visit to the bank, with `bought` telling whether the player paid. The
    // test chooses the moment, so it can look at the state in between. It adds no coins; a test
    // that needs them sets the inventory itself.
    void Finish(bool bought) { RaiseOnDone(bought); }
    int navigated = 0;
};

struct LivesRouter : economy::IBankBuyLivesRouter {
    void Navigate() override {
        AbstractRouter::Navigate();
        ++navigated;
    }
    void Finish(bool bought) { RaiseOnDone(bought); }
    int navigated = 0;
};

struct MapTutorials : tutorials::IMapTutorialManagerStub {
    tutorials::TutorialIDS GetCurrentTutorial() const override { return current; }
    tutorials::TutorialIDS current = tutorials::TutorialIDS::None;
};

/// The team window as the commands and the pages' flows see it: what they asked it to show, in order. `Open` makes it
/// the open window of the run, lent to the current hub.
struct Window : ClanSystemPopup {
    void Open() { BecomeOpen(); }
    void ShowTabTeam() override { shown.push_back("team"); }
    void ShowTabTeamWithTimeAlert() override { shown.push_back("team waiting"); }
    void ShowTabHolder() override { shown.push_back("tabs"); }
    // The model is kept so that a test can answer the question later by calling its `ActionYes`.
    void ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) override {
        shown.push_back("jump");
        jump = model;
    }
    // Leaving and removing share `confirm`, so it holds the latest question; the last entry of
    // `shown` tells which of the two it was.
    void ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) override {
        shown.push_back("leave?");
        confirm = model;
    }
    void ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) override {
        shown.push_back("remove?");
        confirm = model;
    }
    std::shared_ptr<CSJumpToClanModel> jump;
    std::shared_ptr<CSConfirmModel> confirm;
    void ShowNoConnection() override { shown.push_back("no connection"); }
    void ShowClanDetail(const ClanPtr& clan) override { shown.push_back("detail " + std::to_string(clan->ClanId)); }
    void ShowCreateOrEditClan(const ClanPtr& clan) override { shown.push_back("create " + clan->Name); }
    void ShowChoosePlayerName() override { shown.push_back("name"); }
    void ShowMoreLives() override { shown.push_back("lives"); }
    // Holds the click handler back for the test to run. The size goes into `shown`, while the
    // button's text is dropped.
    void ShowViewTeamButton(const std::string&, bool small, std::function<void()> onClick) override {
        shown.push_back(small ? "small button" : "button");
        click = std::move(onClick);
    }
    std::vector<std::string> shown;
    std::function<void()> click;
};

/// One player's game: its own fakes and its own clan hub, against the shared servers.
struct Profile {
    // Maps every fake before anything is injected, because the hub and the outbox take their
    // collaborators from these mappings. A `Profile` has to stay where it was built: `Save` and
    // `CoinsShop` refer to members of this very object, and the two handlers at the end capture
    // `this`.
    explicit Profile(std::string id, int64_t device) {
        player.id = std::move(id);
        player.deviceId = device;
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<map::ILivesManager>().ToValue(lives);
        injector.Map<services::ISocialServiceConnection>().ToValue(social);
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        injector.Map<persistence::IRuntimeSaveManager>().ToValue(save);
        injector.Map<persistence::IOutbox>().ToValue(outbox);
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<tutorials::IHintManager>().ToValue(hints);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<economy::ICoinsShopManager>().ToValue(coinsShop);
        injector.Map<economy::IBankIconClickRouter>().ToValue(bankRouter);
        injector.Map<economy::IBankBuyLivesRouter>().ToValue(livesRouter);
        injector.Map<tutorials::IMapTutorialManager>().ToValue(mapTutorials);
        // The outbox is filled in before the hub, so it already has its own collaborators when the
        // hub is given its own.
        injector.Inject(outbox);
        injector.Inject(hub);
        // `joins` and `leaves` count how often the hub raised each event, which shows for instance
        // that moving between teams raises one leave.
        hub.JoinTeam.Add(&watcher, [this] { ++joins; });
        hub.LeaveTeam.Add(&watcher, [this] { ++leaves; });
    }

    // Order matters twice. `save` and `coinsShop` take references to members above them, and
    // destruction runs from the bottom up, so the hub goes before the injector and the fakes that
    // it works with.
    LocalData localData;
    Player player;
    Lives lives;
    Social social;
    Network network;
    Inventory inventory;
    persistence::Outbox outbox;
    Save save{lives, inventory, outbox};
    Texts texts;
    Windows windows;
    Hints hints;
    Analytics analytics;
    CoinsShop coinsShop{inventory};
    BankRouter bankRouter;
    LivesRouter livesRouter;
    MapTutorials mapTutorials;
    Injector injector;
    CSClanManager hub;
    Tracked watcher;
    int joins = 0;
    int leaves = 0;
};

class ClanManager : public testing::Test {
protected:
    // Runs before the body of each test, when `run` below is already constructed, as members are
    // built before the constructor's body.
    ClanManager() { standins::StandInServers::StartEmbedded(); }

    /// Runs frames until every answer has arrived and been handled.
    void Settle() {
        // Steps at least 3 frames even when nothing is pending, so that work put off to a
        // following frame is done too. With requests pending it goes on until none is left,
        // including those that an answer's handler sends. The limit of 50 ends the wait when an
        // answer stays away, and the test's own checks then fail.
        for (int i = 0; i < 50 && (Http::PendingCount() > 0 || i < 3); ++i) run.Step();
    }
    void Register(Profile& profile) {
        bool done = false;
        profile.hub.CheckRegistration([&] { done = true; }, [](const CSResponseError& e) { FAIL() << e.Message; });
        Settle();
        // A failed `ASSERT` leaves this helper alone and not the calling test, so a caller that
        // depends on the registration has to look for itself.
        ASSERT_TRUE(done);
    }
    /// Two players found a team: both registered, and the team `name` that `leader` has made, or none when the
    /// server refused it. The member is in no team yet.
    ClanPtr FoundTeam(Profile& leader, Profile& member, const std::string& name, OpenType type) {
        for (Profile* profile : {&leader, &member}) {
            Register(*profile);
            // Stops here when the registration above gave no player, since `ASSERT_TRUE` in
            // `Register` cannot end this method.
            if (!profile->hub.Team().Player()) return nullptr;
        }
        // Virtual: a derived fixture may create the team another way, and then this method and
        // `AskInATeam` use that way too.
        return CreateTeam(leader, name, type);
    }
    /// `asker` and `helper` in the open team `name`, and the asker's ask for lives in the helper's chat.
    void AskInATeam(Profile& asker, Profile& helper, const std::string& name) {
        ASSERT_TRUE(FoundTeam(asker, helper, name, OpenType::Open));
        // Each step waits for the one before it: the helper must be in the team before the ask,
        // and the ask must be on the server before the helper's poll can bring it.
        helper.hub.JoinClan(Find(helper, name), {});
        Settle();
        ASSERT_TRUE(asker.hub.LivesAndCoins().AskLives({}));
        Settle();
        helper.hub.PollChat({});
        Settle();
        ASSERT_EQ(helper.hub.ChatModel()->AskLifeList.size(), 1U);
    }
    /// A team that `leader` creates with the coins that it costs; none when the server refused it.
    virtual ClanPtr CreateTeam(Profile& leader, const std::string& name, OpenType type) {
        auto clan = std::make_shared<CSClanModel>();
        clan->Name = name;
        clan->Type = type;
        // Sets the balance to exactly the price instead of adding to it, so coins that the leader
        // held before are gone.
        leader.inventory.coins = CSClanManager::CREATE_CLAN_PRICE;
        leader.hub.CreateClan(clan, {});
        Settle();
        // The request fills in the model passed to it. An id that is still 0 means that no team
        // was made.
        return clan->ClanId != 0 ? clan : nullptr;
    }
    // Gives the first hit of the search, whatever its exact name, so the key should be
    // distinctive. Null means that nothing matched or that the request failed, as the failure
    // callback is left empty.
    ClanPtr Find(Profile& profile, const std::string& key) {
        ClanPtr found;
        ClanRequests::SearchParams params;
        params.searchKey = key;
        profile.hub.Requests().RequestSearchClans(
            [&](const ModelPtr& model) {
                const auto list = std::dynamic_pointer_cast<CSClanListModel>(model);
                if (list && !list->List.empty()) found = list->List.front();
            },
            {}, params);
        Settle();
        return found;
    }
    /// The ids by which `viewer`'s page of `clan` shows its members other than the viewer, as the game names them.
    std::vector<int64_t> OthersShown(Profile& viewer, const ClanPtr& clan) {
        std::vector<int64_t> ids;
        // Works on a copy, because the detail request writes into the model it is given and the
        // caller's `clan` should stay as it was.
        auto filled = std::make_shared<CSClanModel>(*clan);
        viewer.hub.Requests().RequestClanDetail({}, {}, filled);
        Settle();
        // Without a player list, as after a failed request, the loop runs over an empty vector and
        // the result is empty.
        for (const PlayerPtr& member : filled->PlayerList.value_or(std::vector<PlayerPtr>{}))
            if (member->PlayerId != viewer.hub.Team().Player()->PlayerId) ids.push_back(member->PlayerId);
        return ids;
    }
    /// The asks for lives that `profile`'s team shows it.
    std::vector<CSDonateLifeModel> LifeRequests(Profile& profile) {
        std::vector<CSDonateLifeModel> lives;
        profile.hub.Requests().RequestLifeList(
            [&](const ModelPtr& model) { lives = std::dynamic_pointer_cast<CSDonateLifeListModel>(model)->List; }, {},
            profile.hub.Team().Player());
        Settle();
        return lives;
    }

    test::TestRun run;
};

}  // namespace hv::clans::fakes
