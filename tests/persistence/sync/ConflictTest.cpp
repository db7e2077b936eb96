/*
 * Plays out conflicts between a fresh install and an account that another device has already
 * uploaded to the same test servers. The fixture first runs that other device and sends its
 * progress, then starts `game` and gives it the other device's secret. A test reports the
 * conflicting id and level and lets the run go on, after which the requested paths tell a push
 * from a pull and the journal tells in which order things happened. Reading the requests also
 * empties the list, so a later check sees just what came after the earlier one.
 */
#include "contracts/requests/EventRequestTasks.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/support/persistence/Install.hpp"

namespace hv::test {
namespace {

using economy::GeneralItemId;
using testing::ElementsAre;

/// Another device has played fifteen levels and uploaded them; `game` is a fresh install.
class Conflict : public testing::Test {
protected:
    Conflict() {
        // The other install is a local of this call and gone before `game` is made, so the two
        // share the servers but never run side by side.
        UploadOtherAccount();
        game.emplace(&web);
        // The fresh install holds the other device, as one does whose account vouches for it.
        files::Write(Folders::Persistent() / "player-secret", otherSecret);
        // Both outcomes go into the journal that the install itself writes to, so a test can check
        // where they fall among the other steps.
        game->conflict.OnConflictSolved.Add([this] { game->journal.push_back("solved"); });
        game->conflict.OnSolveFailed.Add([this] { game->journal.push_back("failed"); });
    }

    void Solve(int64_t deviceId, int level) {
        game->conflict.SetConflictingUserData("other", deviceId, level);
        game->conflict.Solve(false);
        // Solve only starts the work; the requests and the restoring need the run to step, and
        // three seconds let them finish.
        game->run.RunFor(3);
    }

    // Declared before `game`, which keeps a pointer to it, so the servers are destroyed after the
    // install that uses them.
    TestServers web;
    // Optional because it may only be built once the upload is done, in the constructor's body.
    std::optional<Install> game;
    int64_t otherId = 0;
    std::string otherSecret;
    // The body of the progress upload, parsed, against which tests check its members and the
    // account id.
    Value upload;

private:
    void UploadOtherAccount() {
        Install other(&web);
        other.CreateUser();
        otherId = other.identity.DeviceId();
        otherSecret = ServerSecret::Current();
        other.PassLevels(15);
        // These odd amounts differ from what a fresh install has, so a test that finds them in
        // `game` knows that they came over the servers.
        other.inventory.ApplyServerSaveDTO({.Coins = 700, .Stars = 30, .Boosters = {{GeneralItemId::Eraser, 0, 4}}});
        other.lives.count = 4;
        // With four lives and the next due in 600 seconds, the restored install is expected to be
        // 600 seconds from full.
        other.lives.nextLife = TimeHelper::UtcNow() + std::chrono::seconds(600);
        other.starChest.opened = 2;
        other.player.record = std::vector<NameDTO>{{NamesSource::Settings, "QW5h"}};
        other.multiOffer.record = MultiOffersDTO{.LastPackId = 6};
        other.dictionary.entries["theirs"] = 1;
        other.Run<GetCrownRushRequestTask>(other.injector);
        // The request above fills the record with the running week; the level is replaced by 2 but
        // the week is kept from that answer.
        other.crownRush.record = CrownRushDTO{2, 0, other.crownRush.record.Get<CrownRushDTO>().value().WeekNumber};
        // Drops the requests made so far, so that the first one read below is the progress upload.
        web.Requests();

        other.Run<ProgressSendAllRequestTask>(other.injector);
        other.Run<ReportServerDictionaryRequestTask>(other.injector);
        upload = Value::ParseJson(web.Requests().at(0).body);
        EXPECT_TRUE(other.map.isSynced);
    }
};

TEST_F(Conflict, AnUploadHasExactlyItsMembers) {
    std::vector<std::string> names;
    for (const Member& member : upload.Members()) names.push_back(member.name);
    // The match takes any order but is exact, so an extra member fails it just as a missing one
    // does.
    EXPECT_THAT(names, testing::UnorderedElementsAreArray({"id", "did", "i", "app_ver", "gen", "tg", "cmpl", "cr", "tc",
                                                           "hc", "cacc", "ptrd", "pps2", "ads", "dbs2", "ofs",
                                                           "firstAttempt", "DailyTask"}));
    EXPECT_EQ(upload["gen"]["cl"], Value(0));
    EXPECT_EQ(upload["cacc"]["id"], upload["id"]);
    EXPECT_EQ(upload["hc"].ToJson(), "[null]");
    // The name is in the list above, so this member is written out as null and not left out.
    EXPECT_TRUE(upload["firstAttempt"].IsNull());
}

TEST_F(Conflict, TheHigherLocalLevelIsPushedUnderTheOtherId) {
    // Fifteen local levels against the reported twelve: the local side is ahead and is sent up,
    // with nothing downloaded.
    game->PassLevels(15);
    Solve(otherId, 12);
    const auto requests = web.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].path.ends_with("progress/all/replace") && requests[1].path.ends_with("tutorial/put"));
    // Both uploads carry the reported device's id, so they replace that account's progress and not
    // one of this install's own.
    for (const auto& request : requests) EXPECT_EQ(FromJson<RequestDTOBase>(request.body).DeviceId, otherId);
    EXPECT_THAT(game->journal, ElementsAre("solved"));

    game->social.SignIn();
    // Being signed in adds a third request. The answers now fail, yet the conflict still counts as
    // solved.
    web.servers.SetFault({FaultKind::Fail});
    Solve(otherId, 12);
    EXPECT_THAT(web.Paths(), ElementsAre("progress/all/replace", "tutorial/put", "user/conflict/solve"));
    EXPECT_THAT(game->journal, ElementsAre("solved", "solved")) << "the next visit to the map uploads again";
}

TEST_F(Conflict, AnEqualLevelPullsRestoresAndSaves) {
    // A tie of 15 to 15 goes to the servers' side: the install pulls and does not push.
    game->player.level = 15;
    Solve(otherId, 15);
    EXPECT_THAT(web.Paths(), ElementsAre("tutorial/get", "progress/all/get"));
    // The order matters as much as the steps: "solved" comes last, once the progress display has
    // been hidden.
    EXPECT_THAT(game->journal, testing::ElementsAreArray({"show", "0", "temporary", "10", "30", "50", "75", "100",
                                                          "bundles", "no bar", "main", "hide", "solved"}));

    EXPECT_EQ(game->inventory.stars, 30);
    EXPECT_EQ(game->inventory.boosters.at(GeneralItemId::Eraser).Count, 4);
    EXPECT_EQ(game->map.passed.size(), 15u);
    // Two seconds of slack cover the time that passes between the upload and the restore.
    EXPECT_NEAR(game->lives.restoredSecondsToFull.value(), 600, 2);
    EXPECT_EQ(game->starChest.opened, 2);
    EXPECT_EQ(ToJson(game->player.record.Get<std::vector<NameDTO>>()), R"([{"id":5,"n":"QW5h"}])");
    EXPECT_EQ(game->crownRush.record.Get<CrownRushDTO>().value().CrownRushLevel, 2);
    EXPECT_EQ(game->multiOffer.record.Get<MultiOffersDTO>().value().LastPackId, 6);
    EXPECT_EQ(game->dictionary.entries["theirs"], 1);
    EXPECT_THAT(game->tutorials.completed, ElementsAre("StarChest", "StarChestOpen", "PowerUps", "Postcard"));
    EXPECT_EQ(game->identity.ChosenAccount, upload["id"].AsString());

    // Loads the save again to show that the pull has been stored and does not only live in the
    // managers.
    const ManagerSavesDTO saved = game->save.Load();
    EXPECT_EQ(saved.Find("FakeInventory").Get<int>(), 700);
    EXPECT_EQ(saved.Find("IdentityManager").Get<IdentitySaveDTO>().value().DeviceId, otherId);
    EXPECT_FALSE(game->conflict.IsProgressConflicting() || game->conflict.TakeSkipUserCreation());
}

TEST_F(Conflict, AFailedDownloadChangesNothingAndReturnsToTheMap) {
    game->social.SignIn();
    game->inventory.coins = 10;
    game->dictionary.entries = {{"mine", 1}};
    // Only the second download is spoilt. The tutorial answer has arrived by then, so this also
    // shows that half a download is not applied.
    web.servers.SetFault({.kind = FaultKind::Garbage, .pathEnding = "progress/all/get"});
    Solve(otherId, 15);

    EXPECT_THAT(game->journal, ElementsAre("show", "0", "temporary", "failed", "bundles", "no bar", "main", "hide"));
    EXPECT_THAT(web.Paths(), ElementsAre("tutorial/get", "progress/all/get"));
    EXPECT_EQ(game->identity.DeviceId(), NoDeviceId);
    EXPECT_EQ(game->inventory.coins, 10);
    EXPECT_EQ(game->dictionary.entries, (ServerDictionary{{"mine", 1}}));
    EXPECT_FALSE(game->conflict.IsProgressConflicting());
    // Taking the flag clears it: the first call answers true and the second false.
    EXPECT_TRUE(game->conflict.TakeSkipUserCreation());
    EXPECT_FALSE(game->conflict.TakeSkipUserCreation());
}

TEST_F(Conflict, ABareErrorAnswerIsNoConflict) {
    game->identity.SetDeviceId(5);
    // An id of 0 with level 0 names no other account, so solving fails at once, sends nothing and
    // leaves the local id 5 alone.
    Solve(0, 0);
    EXPECT_THAT(game->journal, ElementsAre("failed"));
    EXPECT_THAT(web.Paths(), ElementsAre());
    EXPECT_EQ(game->identity.DeviceId(), 5);
    EXPECT_FALSE(game->conflict.IsProgressConflicting());
}

TEST_F(Conflict, PullingANewAccountDuringStartUpKeepsWhatTheDownloadLacks) {
    game->states.current = &game::GameState::Initialization;
    game->inventory.coins = 300;
    game->CreateUser();
    // The install's own id and level 0 make another tie, hence a pull, but of an account that has
    // nothing uploaded yet. The 300 coins must survive it.
    Solve(game->identity.DeviceId(), 0);

    EXPECT_THAT(game->journal, ElementsAre("10", "30", "50", "75", "100", "bundles", "no bar", "solved"));
    EXPECT_EQ(game->inventory.coins, 300);
    EXPECT_EQ(game->player.level, 0);
    EXPECT_FALSE(game->lives.restoredSecondsToFull);
    EXPECT_THAT(game->tutorials.completed, ElementsAre());
    EXPECT_TRUE(game->multiOffer.record.As<GetAllProgressResponseDTO>());
}

TEST_F(Conflict, LevelsBeyondTheKnownEpisodesWaitForNewContentOnceAndAreThenDropped) {
    // With room for no levels at all, the fifteen downloaded ones cannot be placed before new
    // content is loaded.
    game->mapMeta.capacity = 0;
    game->conflict.SetConflictingUserData("other", otherId, 15);
    game->conflict.Solve(true);
    // Stops as soon as the progress is there, so that the connection is lost after the download
    // but before the content is fetched.
    game->run.RunUntil([&] { return game->conflict.GetConflictingProgress(); });
    Http::SetReachable(false);
    game->run.RunFor(1);
    ASSERT_TRUE(game->confirmation.confirm) << "it asks for a connection";
    EXPECT_EQ(game->identity.DeviceId(), NoDeviceId) << "quitting now must not tie the local levels to that account";

    Http::SetReachable(true);
    // The install notices the connection only after some steps, and the confirmation is meant to
    // find it restored.
    game->run.RunUntil([&] { return game->network.IsInternetAvailable(); });
    game->confirmation.confirm();
    game->run.RunFor(2);
    // The reload brings room for ten of the fifteen levels, and no second is tried.
    EXPECT_EQ(std::ranges::count(game->journal, "reload"), 1);
    EXPECT_EQ(game->player.level, 10);
    EXPECT_EQ(game->identity.DeviceId(), otherId);
    EXPECT_EQ(game->journal.back(), "solved");
}

}  // namespace
}  // namespace hv::test
