/*
 * Runs the editor's user accounts from start to restart: the local credentials file, signing in,
 * rights, password storage and the users shared through the remote store. The fixture opens a
 * composed editor, loads the local users and answers the credentials pop-up as it is requested.
 * Results are read from the operation reports, the AuthModel and the files on disk. Opening again
 * stands for a restart, because the files and the stored settings outlive the context while the
 * model does not. The tests at AuthModel and mask level need no editor.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/remote/BinaryRecord.hpp"
#include "editor/users/AuthCommands.hpp"
#include "editor/users/UserWindows.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/editor/composition/EditorFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

struct GuardedSignal final : Signal<> {};
// Stands last in the guarded chain and counts its runs, so a raised count proves that the
// permission command before it let the chain go on.
struct GuardedRan final : Command<> {
    void Execute() override { ++*runs; }
    Inject<int> runs{this};
};

/// The users of the editor as a designer meets them: the start's local load, then requests through the tables.
class AuthTest : public EditorTest {
protected:
    // Stored settings outlive a context, so a user remembered by an earlier test would otherwise
    // be signed in at the first Open.
    AuthTest() { StoredSettings::DeleteKey(LoadLocalAuthSnapshotCommand::ActiveUserSetting); }

    AuthModel& Auth() { return Context().Get<AuthModel>(); }

    /// Starts the editor as its start chain does for the users, with a guarded chain that needs `permission`.
    void Open(AuthPermissions permission = AuthPermissions::DeleteLevels) {
        // Everything below is bound on the new context and has to be bound again after each
        // reopening. The users are loaded last, once the guarded chain is in place.
        Reopen();
        ComposedContext& context = Context();
        context.InjectionBinder().Map<int>().ToValue(_runs);
        auto& guarded = context.Commands().Bind<GuardedSignal>();
        switch (permission) {
            case AuthPermissions::CreateLevelBlocks: guarded.To<RequestAuthPermissionCreateLevelBlocksCommand>(); break;
            case AuthPermissions::SetUserPermissions:
                guarded.To<RequestAuthPermissionSetUserPermissionsCommand>();
                break;
            default: guarded.To<RequestAuthPermissionDeleteLevelCommand>(); break;
        }
        // In sequence, so that GuardedRan waits for the permission command and does not run when
        // that one refuses.
        guarded.To<GuardedRan>().InSequence();
        context.Commands().Bind<LoadSignal>().To<LoadLocalAuthSnapshotCommand>();
        context.Raise<LoadSignal>();
    }

    /// The guarded chain's report, or "ran" when it went through.
    std::string Guarded() {
        // The counter is shared by all contexts of a test and is never reset, so only its growth
        // during this call tells whether the chain went through.
        const int before = *_runs;
        // A permitted action is meant to be silent. Comparing the number of reports lets a test
        // tell "ran" from a run that also reported something.
        const size_t reports = Context().Reports().size();
        Context().Raise<GuardedSignal>();
        if (*_runs > before) return Context().Reports().size() == reports ? "ran" : "ran with a report";
        return Context().LastReport();
    }

    /// Raises `Request` and answers the credentials pop-up that it opens with these, as the designer would.
    template <class Request>
    void RaiseAnswered(const std::string& name, const std::string& password, bool submitted) {
        struct Answering : Tracked {
        } answering;
        // The answer has to be waiting before the request is raised, because the pop-up is asked
        // for during that call. AddOnce answers a single pop-up, and answering is a local, so the
        // listener does not reach past this call. The password is hashed first: the signal carries
        // a hash, never the typed text.
        Context().Signals().Get<RequestUserCredentialsSignal>().AddOnce(&answering, [&] {
            Context().Raise<UserCredentialsReceivedSignal>(
                SubmittedCredentials(submitted, name, FileSystemUtils::GetHashFromString(password)));
        });
        Context().Raise<Request>();
    }

    /// Answers the credentials pop-up as the designer would.
    void SignIn(const std::string& name, const std::string& password, bool submitted = true) {
        RaiseAnswered<RequestChangeUserSignal>(name, password, submitted);
    }

    /// Makes a user through the credentials pop-up, as the designer who is signed in would.
    void CreateUser(const std::string& name, const std::string& password) {
        RaiseAnswered<RequestCreateUserSignal>(name, password, true);
    }

    /// "Credentials.dat" as the device holds it.
    AuthSnapshotDTO LoadCredentials() {
        // The callback fills this local and the function returns it straight away, so it counts on
        // Load calling back before it returns. A failed load fails the test and gives an empty
        // snapshot.
        AuthSnapshotDTO kept;
        Context().Get<ILocalStorageService>().Load<AuthSnapshotDTO>(
            AuthSnapshotDTO::DefaultName,
            [&](bool success, const std::string& error, const std::shared_ptr<AuthSnapshotDTO>& snapshot) {
                EXPECT_TRUE(success) << error;
                if (snapshot) kept = *snapshot;
            });
        return kept;
    }

    struct LoadSignal final : Signal<> {};
    std::shared_ptr<int> _runs = std::make_shared<int>(0);
};

TEST_F(AuthTest, TheFirstStartMakesRootWithEveryRightAndNobodySignedIn) {
    Open();
    const std::vector<User> users = Auth().AvailableUsers();
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].Name, "root");
    // 512 is the single flag for every right, not a sum of the separate ones.
    EXPECT_EQ(Auth().GetUserPermissions(users[0].GUID), 512);
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_TRUE(files::Exists(persistent.Path() / "Credentials.dat"));
    // With nobody signed in the setting is still written, as the empty GUID.
    EXPECT_EQ(StoredSettings::GetString(LoadLocalAuthSnapshotCommand::ActiveUserSetting), EmptyGuid);
    EXPECT_EQ(Guarded(), "Check Permissions / Unauthorized");
}

TEST_F(AuthTest, SigningInSurvivesARestartAndAFailedAttemptKeepsTheUserSignedIn) {
    Open();
    // Names are matched by case: "Root" is not found, "root" is.
    SignIn("Root", "mupz4");
    EXPECT_EQ(Context().LastReport(), "Change User / User not found");
    SignIn("root", "mupz4");
    EXPECT_EQ(Context().LastReport(), "Change User / Successful");
    EXPECT_EQ(Guarded(), "ran");

    // A restart. The credentials file and the stored active user are all that carries over, and
    // they are enough to sign root in with no pop-up.
    Open();
    ASSERT_TRUE(Auth().IsLoggedIn());
    EXPECT_EQ(Auth().ActiveUser()->Name, "root");
    SignIn("root", "wrong");
    EXPECT_EQ(Context().LastReport(), "Change User / Invalid Credentials");
    EXPECT_EQ(Auth().ActiveUser()->Name, "root");
    const auto changes = [&] {
        return std::ranges::count(Context().Reports(), std::string("Change User"), &OperationReport::Description);
    };
    // A cancelled pop-up leaves no report, so the last report would still be the one from the
    // failed attempt. Counting the "Change User" reports shows that none was added.
    const auto before = changes();
    SignIn("root", "mupz4", false);
    EXPECT_EQ(changes(), before);
    EXPECT_EQ(Auth().ActiveUser()->Name, "root");
}

TEST_F(AuthTest, ANewUserHasNoRightsUntilGivenThem) {
    Open();
    SignIn("root", "mupz4");
    CreateUser("ann", "pass");
    const std::optional<User> ann = Auth().FindUser("ann");
    ASSERT_TRUE(ann);
    // A new user starts with the mask 2, which does not include the right to delete levels, so the
    // guard below refuses.
    EXPECT_EQ(Auth().GetUserPermissions(ann->GUID), 2);

    SignIn("ann", "pass");
    EXPECT_EQ(Guarded(), "Check Permissions / Permission Denied");
    // Only the rights held count: All with another flag is no longer All.
    Context().Raise<SetUserPermissionsSignal>(ann->GUID, 516);
    EXPECT_EQ(Guarded(), "Check Permissions / Permission Denied");
    // 516 is 512 + 4. The 4 is CreateLevelBlocks, so a chain guarded by that right runs where the
    // one for deleting levels was refused. Both the user and the rights come back after the
    // restart.
    Open(AuthPermissions::CreateLevelBlocks);
    EXPECT_EQ(Auth().ActiveUser()->Name, "ann");
    EXPECT_EQ(Guarded(), "ran");
}

TEST_F(AuthTest, AStoredUserThatIsMalformedOrUnknownMeansNobodySignedIn) {
    Open();
    // The first value is not a GUID at all, the second is well formed but belongs to no user. Both
    // have to end with nobody signed in and with root still the only user.
    for (const std::string stored : {"not a guid", "3f2504e0-4f89-41d3-9a0c-0305e82c3301"}) {
        StoredSettings::SetString(LoadLocalAuthSnapshotCommand::ActiveUserSetting, stored);
        Open();
        EXPECT_EQ(Auth().AvailableUsers().size(), 1u) << stored;
        EXPECT_FALSE(Auth().IsLoggedIn()) << stored;
    }
}

TEST_F(AuthTest, PasswordsAreKeptSaltedAndSlowInAFileOfTheOwnersAlone) {
    namespace fs = std::filesystem;
    // A folder that others may enter, as a profile folder made by hand may be: the code, not the test, closes it.
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(persistent.Path(), open);
    // Confirms that the folder really is open to others. Without it the last check could pass on a
    // folder that had been closed from the beginning.
    ASSERT_EQ(fs::status(persistent.Path()).permissions() & fs::perms::all, open);
    Open();
    SignIn("root", "mupz4");
    CreateUser("ann", "pass");
    CreateUser("ben", "pass");
    const AuthSnapshotDTO kept = LoadCredentials();
    ASSERT_EQ(kept.Users.size(), 3U);
    // Users are kept in the order they were made: root, ann, ben.
    const std::string& ann = *kept.UsersAuthHashes.Find(kept.Users[1].GUID);
    const std::string& ben = *kept.UsersAuthHashes.Find(kept.Users[2].GUID);
    EXPECT_THAT(ann, testing::StartsWith("PBKDF2-SHA256$600000$"));
    // Both have the same password, so entries that differ show that each has its own salt.
    EXPECT_NE(ann, ben);
    // The pop-up sends the plain hash of a password. If an entry contained it, the file alone
    // would be enough to answer the pop-up with.
    for (const auto& [guid, hash] : kept.UsersAuthHashes)
        EXPECT_THAT(hash,
                    testing::Not(testing::AnyOf(testing::HasSubstr(FileSystemUtils::GetHashFromString("pass")),
                                                testing::HasSubstr(FileSystemUtils::GetHashFromString("mupz4")))));
    SignIn("ben", "pass");
    EXPECT_EQ(Context().LastReport(), "Change User / Successful");
    // A password that differs only in case is refused.
    SignIn("ann", "Pass");
    EXPECT_EQ(Context().LastReport(), "Change User / Invalid Credentials");

    // Masking with perms::all leaves the read, write and execute bits. The file ends as read and
    // write for its owner, the folder as open to its owner alone.
    EXPECT_EQ(fs::status(persistent.Path() / "Credentials.dat").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(persistent.Path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(AuthTest, AnEntryOfTheOldUnsaltedFormSignsInOnceAndIsThenRewritten) {
    const std::string root = "0a000000-0000-0000-0000-000000000001";
    AuthSnapshotDTO old;
    old.Users.push_back({root, "root"});
    old.UsersPermissions[root] = static_cast<int32_t>(AuthPermissions::All);
    // The old form is the bare hash, the same value that the pop-up sends, with no scheme, rounds
    // or salt in front.
    old.UsersAuthHashes[root] = FileSystemUtils::GetHashFromString("old secret");
    // Written before the first Open, so the start finds this file and does not make a root of its
    // own.
    Write(persistent.Path() / "Credentials.dat",
          binary_records::Encode(binary_records::TypeOf<AuthSnapshotDTO>(), ToValue(old)));
    Open();
    SignIn("root", "wrong");
    EXPECT_EQ(Context().LastReport(), "Change User / Invalid Credentials");
    // A failed attempt must leave the old entry as it was. Rewriting it here would store the wrong
    // password in the new form.
    EXPECT_EQ(*LoadCredentials().UsersAuthHashes.Find(root), FileSystemUtils::GetHashFromString("old secret"));
    SignIn("root", "old secret");
    EXPECT_EQ(Context().LastReport(), "Change User / Successful");
    EXPECT_THAT(*LoadCredentials().UsersAuthHashes.Find(root), testing::StartsWith("PBKDF2-SHA256$"));

    // A restart reads the rewritten entry from disk, which shows that the new form accepts the
    // same password as the old one.
    Open();
    SignIn("root", "old secret");
    EXPECT_EQ(Context().LastReport(), "Change User / Successful");
}

TEST_F(AuthTest, UnreadableCredentialsAreKeptAsideBeforeRootIsMade) {
    Write(persistent.Path() / "Credentials.dat", "not a record");
    {
        // The block limits the expected error to this one start; an error logged later is not
        // covered by it.
        hv::test::ExpectLoggedError unreadable("cannot be read and are kept as");
        Open();
    }
    EXPECT_EQ(files::Read(persistent.Path() / "Credentials.dat.bad"), "not a record");
    const std::vector<OperationReport> reports = Context().Reports();
    ASSERT_FALSE(reports.empty());
    // The failed load is the first report, and root is made after it, so the designer learns why
    // the former users are gone.
    EXPECT_EQ(reports.front().Status, OperationResultStatus::Failed);
    EXPECT_EQ(reports.front().Description, "Load local auth");
    ASSERT_EQ(Auth().AvailableUsers().size(), 1u);
    EXPECT_EQ(Auth().AvailableUsers()[0].Name, "root");
}

TEST(AuthModelTest, SnapshotsCarryUsersRightsAndHashesAndReplaceWhatWasThere) {
    hv::test::TestRun run;
    AuthModel model;
    model.AddUser(User("g1", "ann"));
    // 4 | 8 gives 12, which holds SortLevelBlocks but not VCS, as the two checks below tell.
    model.SetUserPermissions("g1", 4 | 8);
    model.SetUserAuthHash("g1", "HASH");
    model.SetActiveUser("g1");
    const AuthSnapshotDTO snapshot = model.GenerateSnapshotDTO();

    AuthModel other;
    other.AddUser(User("g2", "bob"));
    other.ApplySnapshotDTO(snapshot);
    // bob is gone: applying a snapshot replaces the users instead of merging them. The active user
    // travels with it.
    EXPECT_THAT(other.AvailableUsers(), ElementsAre(User("g1", "ann")));
    EXPECT_EQ(other.ActiveUser()->Name, "ann");
    EXPECT_TRUE(other.IsUserHasPermission("g1", AuthPermissions::SortLevelBlocks));
    EXPECT_FALSE(other.IsUserHasPermission("g1", AuthPermissions::VCS));
    EXPECT_TRUE(other.IsUserAuthHashEqual("g1", "HASH"));
    EXPECT_FALSE(other.IsUserAuthHashEqual("g1", "hash"));
    EXPECT_EQ(AuthModel::AvailablePermissions().size(), 12u);
    // 32252 has twelve bits set, one for each available permission: the bits from 4 to 16384
    // except 512. The flag for every right is thus not among those granted one by one.
    EXPECT_EQ(AuthModel::GrantableMask(), 32252);
}

}  // namespace
}  // namespace hv::editor::test

namespace hv::editor::test {
namespace {

TEST_F(AuthTest, TheSharedUsersReplaceTheLocalOnesWheneverTheStoreCanBeRead) {
    const auto toldRemoteAuth = [this] {
        return std::ranges::any_of(Context().Reports(),
                                   [](const OperationReport& report) { return report.Description == "Remote Auth"; });
    };
    Open();
    SignIn("root", "mupz4");
    // A store that holds no users yet is no failure.
    EXPECT_FALSE(toldRemoteAuth());
    CreateUser("ann", "pass");
    Context().Raise<SaveRemoteAuthSnapshotSignal>();
    const auto uploaded = BinaryRecord<AuthSnapshotDTO>::Read(files::Read(remote.Path() / "Credentials.dat"));
    // Who is signed in belongs to the device, so the upload carries the users but an empty active
    // user, although root is signed in here.
    EXPECT_EQ(uploaded.ActiveUserGUID, EmptyGuid);
    EXPECT_EQ(uploaded.Users.size(), 2u);

    // Another device: its own root first, then the shared users once it asks to change user.
    std::filesystem::remove(persistent.Path() / "Credentials.dat");
    // With the file and the setting gone this profile is like a new device's, while the remote
    // folder keeps what was uploaded.
    StoredSettings::DeleteKey(LoadLocalAuthSnapshotCommand::ActiveUserSetting);
    Open();
    EXPECT_EQ(Auth().AvailableUsers().size(), 1u);
    SignIn("ann", "pass");
    EXPECT_EQ(Context().LastReport(), "Change User / Successful");
    // Two, not three: the shared root and ann take the place of the local root instead of joining
    // it.
    EXPECT_EQ(Auth().AvailableUsers().size(), 2u);

    // Unreachable: told, and the local users stay.
    Context().remote->reachable = false;
    Context().Raise<RequestChangeUserSignal>();
    const std::vector<OperationReport> reports = Context().Reports();
    // Searches all the reports, because the request may report other things after the unreachable
    // store.
    EXPECT_TRUE(std::ranges::any_of(reports, [](const OperationReport& report) {
        return report.Description == "Remote Auth" && report.Result == "Unreachable";
    }));
    EXPECT_EQ(Auth().AvailableUsers().size(), 2u);
}

TEST_F(AuthTest, TheStoresUsersAreRefusedWhenAPasswordAsksForRoundsOutsideTheEditorsBounds) {
    Open();
    SignIn("root", "mupz4");
    CreateUser("ann", "pass");
    Context().Raise<SaveRemoteAuthSnapshotSignal>();
    const AuthSnapshotDTO shared = BinaryRecord<AuthSnapshotDTO>::Read(files::Read(remote.Path() / "Credentials.dat"));
    // ann was made last, so she is at the back of the list.
    const std::string ann = shared.Users.back().GUID;
    const std::string stored = *shared.UsersAuthHashes.Find(ann);
    // The search starts behind the 14 characters of the prefix and so finds the '$' that ends the
    // rounds. The rest keeps that '$', and a new number can be put between the prefix and the
    // rest.
    const std::string rest = stored.substr(stored.find('$', std::string_view("PBKDF2-SHA256$").size()));

    // The bounds are 10000 and 2000000: 9999 is one too few, 2000001 one too many, and 30000000
    // far above.
    for (const char* rounds : {"30000000", "9999", "2000001"}) {
        AuthSnapshotDTO changed = shared;
        changed.UsersAuthHashes[ann] = std::string("PBKDF2-SHA256$") + rounds + rest;
        files::Write(remote.Path() / "Credentials.dat", BinaryRecord<AuthSnapshotDTO>::Write(changed));
        // Another device, whose own root stays when it asks for the shared users.
        std::filesystem::remove(persistent.Path() / "Credentials.dat");
        StoredSettings::DeleteKey(LoadLocalAuthSnapshotCommand::ActiveUserSetting);
        Open();
        SignIn("ann", "pass");
        const std::vector<OperationReport> reports = Context().Reports();
        EXPECT_TRUE(std::ranges::any_of(reports, [](const OperationReport& report) {
            return report.Description == "Remote Auth" && report.Status == OperationResultStatus::Failed &&
                   report.Result.find("10000 and 2000000") != std::string::npos;
        })) << rounds;
        // Only ann's entry is out of bounds, yet the whole set is refused. Taking the others would
        // have replaced this device's own root.
        EXPECT_EQ(Auth().AvailableUsers().size(), 1u) << rounds;
    }
}

TEST_F(AuthTest, TheRightsPopUpShowsTheSelectedUsersRightsAndRootKeepsTheRestWhenOneGoes) {
    Open();
    SignIn("root", "mupz4");
    auto& popUp = Show("LevelEditor/Users/PermissionsPopUp").RequireComponent<UsersPermissionsPopUpView>();
    Context().Raise<RequestUsersPermissionsSignal>();
    ASSERT_TRUE(popUp.Object().ActiveSelf());
    // A copy, so the GUID stays valid when the clicks below change the model.
    const User root = *Auth().FindUser("root");
    ASSERT_TRUE(popUp.UserRow(root.GUID));
    popUp.UserRow(root.GUID)->OnPointerClick({});
    EXPECT_TRUE(popUp.UserRow(root.GUID)->IsSelected());
    // Counts the permission rows shown as selected; a permission without a row counts as not
    // selected.
    const auto lit = [&] {
        int count = 0;
        for (const AuthPermissions permission : AuthModel::AvailablePermissions())
            count += popUp.PermissionRow(permission) && popUp.PermissionRow(permission)->IsSelected() ? 1 : 0;
        return count;
    };
    // Root holds the one flag 512, and the pop-up shows it as all twelve rights.
    EXPECT_EQ(lit(), 12);
    popUp.PermissionRow(AuthPermissions::CreateLevelBlocks)->OnPointerClick({});
    // Taking one right away turns the flag into the other eleven. Clearing a bit in 512 alone
    // would have changed nothing, since the right is not a bit of its own there.
    EXPECT_EQ(lit(), 11);
    EXPECT_FALSE(popUp.PermissionRow(AuthPermissions::CreateLevelBlocks)->IsSelected());
    EXPECT_TRUE(Auth().IsUserHasPermission(root.GUID, AuthPermissions::SetUserPermissions));
    popUp.PermissionRow(AuthPermissions::CreateLevelBlocks)->OnPointerClick({});
    EXPECT_EQ(lit(), 12);
}

TEST(UsersPermissionsTest, AClickTurnsARightOnOrOffAndAnAllUserKeepsTheOthers) {
    using enum AuthPermissions;
    // CreateLevelBlocks is 4, so a click turns 2 into 6 and 6 back into 2. A mask of exactly 512
    // is first spread out to 32252 and then loses the clicked bit: 32252 - 4 = 32248. 516 is not
    // exactly 512, so it is not spread out and only drops its 4.
    const struct {
        int32_t mask;
        AuthPermissions clicked;
        int32_t expected;
    } cases[] = {
        {2, CreateLevelBlocks, 6},       {6, CreateLevelBlocks, 2},     {512, CreateLevelBlocks, 32252 - 4},
        {512, ManageCDN, 32252 - 16384}, {516, CreateLevelBlocks, 512},
    };
    for (const auto& each : cases)
        EXPECT_EQ(UsersPermissionsPopUpMediator::ToggledMask(each.mask, each.clicked), each.expected) << each.mask;
}

}  // namespace
}  // namespace hv::editor::test

namespace hv::editor::test {
namespace {

/// The removal of a level, guarded as the level table guards it: nobody signed in, or a user without the right,
/// is refused before anything is removed.
TEST_F(AuthTest, RemovingALevelIsRefusedToNobodyAndToAUserWithoutTheRight) {
    Open();
    // The permission command comes before the removal, and InSequence makes the removal wait for
    // it, so a refusal ends the chain.
    Context()
        .Commands()
        .Bind<RemoveLevelSignal>()
        .To<RequestAuthPermissionDeleteLevelCommand>()
        .To<RemoveLevelCommand>()
        .InSequence();
    // The test makes no level with this GUID and needs none, as the chain is expected to stop at
    // the permission check.
    Context().Raise<RemoveLevelSignal>(Guid("3f2504e0-4f89-41d3-9a0c-0305e82c3301"));
    EXPECT_EQ(Context().LastReport(), "Check Permissions / Unauthorized");

    SignIn("root", "mupz4");
    CreateUser("bea", "pass");
    SignIn("bea", "pass");
    Context().Raise<RemoveLevelSignal>(Guid("3f2504e0-4f89-41d3-9a0c-0305e82c3301"));
    // bea is signed in but has only the rights of a new user, so the refusal now names the missing
    // permission instead of the missing user.
    EXPECT_EQ(Context().LastReport(), "Check Permissions / Permission Denied");
}

}  // namespace
}  // namespace hv::editor::test
