/*
 * Checks how PlayerManager loads, names and levels a player. The fixture injects fakes that record
 * the names passed on, the level-ups reported and the requests sent, and each test begins by
 * applying an empty save, which makes a new profile. Names may come from the save, from the server
 * or through SetName; the tests follow them to the stored name, to the judge and to the server's
 * save.
 */
#include <gtest/gtest.h>

#include <map>

#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/persistence/IHandleNickNameManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "services/PlayerManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "tests/services/Fakes.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

using persistence::NameDTO;
using persistence::NamesSource;

using fakes::Dictionary;

/// The clan's judge of names, which objects to whatever it is told to.
struct NameJudge : IHandleNickNameManager {
    // Gives the same answer for each name. An empty objection accepts it, so names pass until a
    // test sets one.
    std::string IsNickNameValid(const std::string&) override { return objection; }
    // Keeps the names exactly as they arrive, which lets the tests see that they come in Base64.
    void SetNickName(const std::string& name) override { told.push_back(name); }
    std::string objection;
    std::vector<std::string> told;
};

struct Analytics : IAnalyticManagerStub {
    void LevelUp() override { ++levelUps; }
    int levelUps = 0;
};

struct Requests : IManageableTaskScheduler {
    void QueueTask(const TaskPtr&) override {}
    bool TryDequeue(const TaskPtr&) override { return false; }
    TaskPtr StartListed(TaskPtr task) override { return task; }
    // Counts the task and hands it back without running it, so sent tells how many requests were
    // made though none goes out.
    TaskPtr ExecuteImmediately(TaskPtr task) override {
        ++sent;
        return task;
    }
    int sent = 0;
};

struct Profile : testing::Test {
    Profile() {
        // The list holds only a pointer; judge is declared ahead of judges and player and so
        // outlives both.
        judges.Managers.push_back(&judge);
        injector.Map<events::IServerDictionaryManager>().ToValue(dictionary);
        injector.Map<game::HandleNickNameManagersProcessor>().ToValue(judges);
        injector.Map<IAnalyticManager>().ToValue(analytics);
        injector.Map<IManageableTaskScheduler>().ToValue(requests);
        // Follows the mappings, as the player's dependencies are taken from them.
        injector.Inject(player);
    }

    test::TestRun run;
    Dictionary dictionary;
    NameJudge judge;
    game::HandleNickNameManagersProcessor judges;
    Analytics analytics;
    Requests requests;
    Injector injector;
    // Declared last, so it is destroyed before the fakes that it uses.
    PlayerManager player;
};

TEST_F(Profile, AFreshProfileIsUnnamedInItsFirstSession) {
    player.ApplySaveDTO({});
    EXPECT_EQ(player.Name(), "Unnamed");
    EXPECT_TRUE(player.IsNameDefault());
    EXPECT_EQ(player.SessionNumber, 1);

    // Loading is what raises the session number: saved as 1 and applied again, it becomes 2.
    const auto saved = player.GetSaveDTO();
    player.ApplySaveDTO(saved);
    EXPECT_EQ(player.SessionNumber, 2) << "each start counts";
}

TEST_F(Profile, TheSettingsNameWinsAndServerNamesAreStoredEncoded) {
    player.ApplySaveDTO({});
    // The Settings name is given in Base64 and comes out decoded as Wren; the Facebook name is
    // given plain, to see that it is encoded when kept.
    player.ApplyServerSaveDTO(std::vector<NameDTO>{{NamesSource::Settings, CryptoHelper::ToBase64("Wren")},
                                                   {NamesSource::Facebook, "Plain Name"}},
                              false);
    EXPECT_EQ(player.Name(), "Wren");
    const auto names = player.GetServerSaveDTO().Get<std::vector<NameDTO>>();
    ASSERT_TRUE(names);
    bool found = false;
    for (const auto& [source, name] : names.value_or(std::vector<NameDTO>{})) {
        // Decoding has to give the plain name back, which it would not do if the name had been
        // stored as it came.
        if (source == NamesSource::Facebook) found = CryptoHelper::FromBase64(name) == "Plain Name";
    }
    EXPECT_TRUE(found) << "a plain name from the server is kept in Base64";
    EXPECT_TRUE(dictionary.values.contains("RETENTION_DAY_INSTALL"));
}

// The third argument of SetName decides whether the judge is asked, and the returned text is the
// judge's objection, or empty on success.
TEST_F(Profile, ARejectedNameIsNeitherStoredNorSentAndAnEmptyOneIsAName) {
    player.ApplySaveDTO({});
    judge.objection = "Too short";
    EXPECT_EQ(player.SetName("Al", NamesSource::Settings, true), "Too short");
    EXPECT_EQ(player.Name(), "Unnamed");
    // A refusal stops everything after it: no name is stored, nobody is told and no request is
    // made.
    EXPECT_TRUE(judge.told.empty());
    EXPECT_EQ(requests.sent, 0);

    EXPECT_EQ(player.SetName("", NamesSource::Settings, false), "") << "unvalidated, the objection is not asked for";
    EXPECT_EQ(player.Name(), "");
    // The judge is told of the empty name as an empty string, since Base64 of nothing is nothing.
    EXPECT_EQ(judge.told, std::vector<std::string>{""});
    EXPECT_EQ(requests.sent, 1);
}

TEST_F(Profile, ANameKeepsNoDirectionControlsNorNul) {
    player.ApplySaveDTO({});
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps the NUL at its end; as a plain C string the text
    // would stop there and the case would go untested. U+202E and U+2067 are the right-to-left
    // override and isolate, which could turn the text around them on screen.
    EXPECT_EQ(player.SetName("A\u202Enoitcele\u2067\0"s, NamesSource::Settings, true), "");
    EXPECT_EQ(player.Name(), "Anoitcele");
    // What is passed on is the cleaned name, encoded after the controls were taken out.
    EXPECT_EQ(judge.told, std::vector<std::string>{CryptoHelper::ToBase64("Anoitcele")});
}

TEST_F(Profile, TheLevelOnlyRisesAndEachRiseIsReportedOnceUnlessSilenced) {
    player.ApplySaveDTO({});
    int rises = 0;
    int cheats = 0;
    // The handlers write to local counters while player outlives the test's body, so both are
    // added under an owner that leaves scope with the counters.
    Lifeline owner;
    player.OnLevelUpEvent.Add(&owner, [&] { ++rises; });
    player.OnCheatLevelUpEvent.Add(&owner, [&] { ++cheats; });

    player.SetLevel(4);
    player.SetLevel(4);
    // Neither the repeated 4 nor the lower 2 changes the level or raises an event.
    player.SetLevel(2);
    EXPECT_EQ(player.Level(), 4);
    EXPECT_EQ(analytics.levelUps, 1) << "one report for a rise of four levels";
    EXPECT_EQ(rises, 1);

    // Silences only the analytics: the rise from 4 to 6 still raises the event, so rises goes to 2
    // while levelUps stays at 1.
    player.SetSilentAnalyticsLevelUp(true);
    player.SetLevel(6);
    EXPECT_EQ(analytics.levelUps, 1);
    EXPECT_EQ(rises, 2);

    // The cheat may lower the level, here from 6 to 1, and raises both the cheat event and the
    // ordinary one.
    player.CheatSetLevel(1, false);
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(cheats, 1);
    EXPECT_EQ(rises, 3);
}

TEST_F(Profile, AServerWithoutTheLastSessionDateGivesTheCurrentTime) {
    player.ApplySaveDTO({});
    // An old value is planted first, so that a date simply left alone would show up as 100.
    player.LastSessionDate = 100;
    player.ApplyServerSaveDTO(std::vector<NameDTO>{}, false);
    EXPECT_EQ(player.LastSessionDate, TimeHelper::UtcTimestamp());
}

}  // namespace
}  // namespace hv::services
