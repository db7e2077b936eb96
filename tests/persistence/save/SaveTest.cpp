/*
 * Saves and loads a whole installed game through real files and checks what survives restarts,
 * damaged content, failed writes and a killed process. A save is first handed over to a writer,
 * and its result reaches the game in a later frame, so tests wait for the writes or step the game
 * according to which half they look at. The runtime save tests follow the dirty flag: changes set
 * it, a local write leaves it set, and an upload clears it if nothing changed meanwhile and the
 * write succeeded. Changing when results are told or the flag is cleared affects most of these
 * tests.
 */
#include <sys/mman.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/save/SaveModelsPerformer.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "persistence/abtest/ABTestManager.hpp"
#include "persistence/save/SaveFormat.hpp"
#include "platform/core/Random.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IDailyBonusManager.hpp"
#include "stubs/IQuickTipManager.hpp"
#include "stubs/IWelcomeBackManager.hpp"
#include "tests/support/persistence/Install.hpp"
#include "tests/support/platform/TestFiles.hpp"

namespace hv::test {
namespace {

using LocalPathConstants::ModelsStorePath;

// True means that the save was handed over, not that it is on the disk: a write that fails later
// still gives true here.
bool SaveNow(Install& game) { return SaveModelsPerformer(game.injector).Execute(); }

TEST(Save, StateSurvivesARestartInAComplementedFile) {
    const ScratchFolder profile;
    {
        Install game(nullptr, &profile);
        game.inventory.Earn(250);
        game.identity.SetDeviceId(77);
        game.identity.ChosenAccount = "other";
        // Quitting is what writes the save. The scope then ends this game before another opens the
        // same folder.
        game.application.QUIT.Invoke();
    }
    std::string bytes = files::Read(profile.Path() / "Vantor/ff82f0f4bfd9d7796b34cd89393caff9");
    // The file holds the CBOR bytes inverted bit by bit, so 0x0F is stored as 0xF0, and inverting
    // once more gives back the document.
    for (char& byte : bytes) byte = static_cast<char>(~byte);
    EXPECT_EQ(Value::ParseCbor(bytes)["SavesDict"]["IdentityManager"]["$type"].AsString(), "IdentitySaveDTO");

    Install game(nullptr, &profile);
    EXPECT_EQ(game.inventory.coins, 250);
    EXPECT_EQ(game.identity.DeviceId(), 77);
    EXPECT_EQ(game.identity.ChosenAccount, "other");
    EXPECT_EQ(Install::Logged("Load progress error"), 0);
}

TEST(Save, AnUnreadableFileGivesDefaultsAndIsKept) {
    Install game;
    EXPECT_EQ(Install::Logged("Load progress error"), 0) << "a missing file is no error";
    game.inventory.coins = 5;
    SaveNow(game);
    const std::string good = files::Read(ModelsStorePath());

    // Contents that fail in different ways: a file cut in half, an empty one, a well-formed record
    // that is no whole save, plain text, and a long run of one byte that must not bring the reader
    // down.
    const std::string broken[] = {good.substr(0, good.size() / 2), "", SaveFormat::WriteRecord(7), "not complemented",
                                  std::string(1'000'000, '\xA0')};
    // The count serves both as the number of errors logged so far and as the suffix of the kept
    // file. It is raised in the last check of the turn, so both match: the second content is found
    // under ".unreadable-2".
    for (int count = 1; const std::string& content : broken) {
        files::Write(ModelsStorePath(), content);
        // Set to 5 so that the 0 below proves a reset; a load that merely gave up would leave the
        // 5.
        game.inventory.coins = 5;
        game.save.EarlyInit();
        EXPECT_EQ(game.inventory.coins, 0);
        EXPECT_EQ(Install::Logged("Load progress error : "), count);
        EXPECT_TRUE(SaveNow(game));
        // Checked after a new save has taken the usual name, so the unreadable content must have
        // been kept elsewhere before it could be overwritten.
        EXPECT_EQ(files::Read(ModelsStorePath() + ".unreadable-" + std::to_string(count++)), content);
    }
}

TEST(Save, ABadRecordCostsOnlyItsOwnManager) {
    Install game;
    // The record names the right type but holds a list where the device id belongs, so it fails
    // while its own manager reads it and not while the file is parsed.
    const auto damaged = FromJson<SaveRecord>(R"({"$type": "IdentitySaveDTO", "data": {"DeviceId": []}})");
    files::Write(ModelsStorePath(),
                 SaveFormat::Write({.SavesDict = {{"IdentityManager", damaged},
                                                  {"ConflictManager", std::string("of another type")},
                                                  {"RetiredManager", 1},
                                                  {"FakeInventory", 40}}}));
    // A value other than the default, to show that the bad record resets its manager and does not
    // leave the old id in place.
    game.identity.SetDeviceId(9);
    game.save.EarlyInit();

    EXPECT_EQ(game.inventory.coins, 40);
    EXPECT_EQ(game.identity.DeviceId(), NoDeviceId);
    EXPECT_EQ(Install::Logged("Load progress error : IdentityManager"), 1);
    // One bad record is enough for the whole file to be kept, even though the other managers go on
    // from it.
    EXPECT_TRUE(files::Exists(ModelsStorePath() + ".unreadable-1"));
}

TEST(Save, AFailedSaveKeepsTheOldFileAndIsToldInALaterFrame) {
    Install game;
    SaveNow(game);
    // Without this wait the first save could still be under way when the disk is made full, and
    // the content read next would not be a settled reference.
    files::WaitForWrites();
    const std::string before = files::Read(ModelsStorePath());
    game.inventory.coins = 1;
    std::vector<bool> results;
    const auto save = [&] {
        return SaveModelsPerformer(game.injector).Execute([&](bool isWritten) { results.push_back(isWritten); });
    };

    // Managers are stored under their names, so a name given twice is refused at once. This
    // refusal is the single log entry counted before the step.
    EXPECT_FALSE(game.save.Save({&game.inventory, &game.inventory})) << "one name twice";
    {
        const FullDisk fullDisk;
        EXPECT_TRUE(save()) << "handed over";
    }
    // Permissions do not stop a privileged user, but a folder in the way of the new file stops everybody.
    std::filesystem::create_directory(ModelsStorePath() + ".partial");
    EXPECT_TRUE(save());
    files::WaitForWrites();
    // Both writes have ended by now, yet nothing is told: results wait for the game's next step
    // and do not arrive from the writer's thread.
    EXPECT_THAT(results, testing::IsEmpty());
    EXPECT_EQ(Install::Logged("Save progress : "), 1);

    game.run.Step();
    // One step delivers both failures and logs them, which takes the count from 1 to 3.
    EXPECT_THAT(results, testing::ElementsAre(false, false));
    EXPECT_EQ(Install::Logged("Save progress : "), 3);
    EXPECT_EQ(files::Read(ModelsStorePath()), before);
}

/// A short round; HALVANE_KILL_ROUNDS asks for more.
TEST(Save, AKilledProcessLeavesThePreviousOrTheNewSave) {
    const char* wanted = std::getenv("HALVANE_KILL_ROUNDS");
    Install game;
    game.inventory.coins = 1;
    // Makes the file large, so that a write takes longer and a kill is more likely to fall in the
    // middle of one.
    game.identity.ChosenAccount = std::string(100'000, 'x');
    ASSERT_TRUE(SaveNow(game));
    files::WaitForWrites();  // The child gets the writer's state, but not its thread.

    // Shared between the processes: after the fork an ordinary variable would exist twice, and the
    // parent would never see the child's count.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& lastSaved = *new (shared) std::atomic<int>();
    for (int round = wanted ? std::stoi(wanted) : 25; round > 0; --round) {
        // Starts equal to the parent's coins, so the first difference tells the parent that the
        // child has completed a save.
        lastSaved = game.inventory.coins;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A forked child has no writer thread: it writes what the save hands over itself, as that thread would.
            for (;;) {  // until the parent kills it
                ++game.inventory.coins;
                if (SaveNow(game)) {
                    files::WriteNow(ModelsStorePath(), files::Read(ModelsStorePath()));
                    // Set after the write has returned. A kill between the two leaves a file that
                    // is one ahead of this number.
                    lastSaved = game.inventory.coins;
                }
            }
        }
        // The child's first save says how long one takes here; the kill falls somewhere in the next two.
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
        while (lastSaved == game.inventory.coins && elapsed() < std::chrono::seconds(20)) std::this_thread::yield();
        // The time passed so far is about that of the first save. If it took 10 ms, the kill comes
        // 0 to 20 ms later.
        std::this_thread::sleep_for(elapsed() * Random::Range(0.0f, 2.0f));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The child raised its own copy of the coins, so the parent still holds the number the
        // round began with.
        ASSERT_GT(lastSaved, game.inventory.coins) << "the child never saved";
        // Loads what the child left behind. The coins read here are also the starting number of
        // the next round.
        game.save.EarlyInit();
        // With 8 noted as saved, the file may hold 8, or 9 if the next write was completed but not
        // yet noted. Any other number, or the 0 of a reset, means a torn or lost save.
        ASSERT_THAT(game.inventory.coins, testing::AnyOf(lastSaved.load(), lastSaved + 1));
    }
    ::munmap(shared, sizeof lastSaved);
}

TEST(Save, TheJsonVariantReadsBackWhatItWrote) {
    Install game;
    JsonSaveManager json;
    ABTestManager tests;
    game.injector.Inject(json);
    // Save is given its managers, but EarlyInit takes none, so the game's list is narrowed to the
    // same one.
    game.savables.SerializableManagers = {&tests};
    tests.ActiveABTest = ActiveABTestDTO{.Id = 12, .Group = "B"};
    ASSERT_TRUE(json.Save({&tests}));

    // Cleared first, so that group B can come from nowhere but the file.
    tests.Reset();
    json.EarlyInit();
    EXPECT_EQ(tests.ActiveABTest.value().Group, "B");

    files::Write(LocalPathConstants::ModelsStoreFolder() + LocalPathConstants::OldModelsStoreName, "AAAA");
    json.EarlyInit();
    // The group loaded a moment ago is gone: content that cannot be read resets the manager and
    // does not keep its last state.
    EXPECT_FALSE(tests.ActiveABTest);
    EXPECT_EQ(Install::Logged("Cannot deserialize local progress, resetting... + "), 1);
}

TEST(RuntimeSave, PausingLosingFocusAndQuittingReturnOnlyOnceTheSaveIsOnTheDisk) {
    Install game;
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"pause", [&] { game.application.PAUSE.Invoke(); }},
        {"focus loss", [&] { game.application.FOCUS.Invoke(false); }},
        {"quit", [&] { game.application.QUIT.Invoke(); }},
    };
    for (const auto& [name, leave] : leavings) {
        SCOPED_TRACE(name);
        // Leaving writes nothing unless something changed, so every turn needs a change of its
        // own.
        game.inventory.Earn(1);
        HeldWriter held;
        // The call under test blocks this thread until the write is done, so another thread has to
        // let the writer go. It uses the held writer by reference and is joined before that goes
        // out of scope.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            held.Release();
        });
        leave();
        release.join();
        EXPECT_EQ(files::PendingWrites(), 0u);
        // Read through a plain stream, to see the bytes on the disk and not what the file helpers
        // may still hold.
        std::ifstream file(ModelsStorePath(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(SaveFormat::Read(bytes).Find("FakeInventory").Get<int>(), game.inventory.coins);
    }
}

/// Whether `event` wrote the save.
template <class Event>
bool Writes(Event event) {
    // Removing the file first means that finding one afterwards can be put down to the event.
    std::filesystem::remove(ModelsStorePath());
    event();
    return files::Exists(ModelsStorePath());
}

TEST(RuntimeSave, WritesOnlyWhenDirtyAndPastStartUp) {
    Install game;
    const auto pause = [&] { game.application.PAUSE.Invoke(); };
    const auto quit = [&] { game.application.QUIT.Invoke(); };
    // This manager's change does not mark the save as dirty, so even quitting writes nothing.
    game.conflict.SetConflictingUserData("an untracked change", 1, 1);
    EXPECT_FALSE(Writes(quit));

    game.inventory.Earn(1);
    EXPECT_TRUE(Writes(pause));
    EXPECT_TRUE(Writes(pause)) << "a local save leaves it dirty";
    EXPECT_TRUE(Writes([&] { game.application.FOCUS.Invoke(false); }));
    EXPECT_FALSE(Writes([&] { game.application.FOCUS.Invoke(true); }));
    // During these states pausing must not write, even with changes waiting, whereas quitting
    // still does.
    for (const auto* state : {&game::GameState::Privacy, &game::GameState::Initialization}) {
        game.states.current = state;
        EXPECT_FALSE(Writes(pause));
        EXPECT_TRUE(Writes(quit));
    }
    // Switched off, tracking stops even the write on quitting, although the save was dirty until
    // now.
    game.runtimeSave.TrackingChangesEnabled = false;
    EXPECT_FALSE(Writes(quit));
}

TEST(RuntimeSave, AnAdvertATipTheDailyBonusAndTheWelcomeBackGiftMakeTheSaveChanged) {
    Install game;
    economy::IAdsManagerStub ads;
    economy::IQuickTipManagerStub tips;
    rewards::IDailyBonusManagerStub bonus;
    rewards::IWelcomeBackManagerStub welcomeBack;
    game.injector.Map<economy::IAdsManager>().ToValue(ads);
    game.injector.Map<economy::IQuickTipManager>().ToValue(tips);
    game.injector.Map<rewards::IDailyBonusManager>().ToValue(bonus);
    game.injector.Map<rewards::IWelcomeBackManager>().ToValue(welcomeBack);
    const std::pair<const char*, persistence::ISavableManager*> cases[] = {
        {"advert", &ads}, {"tip", &tips}, {"daily bonus", &bonus}, {"welcome-back gift", &welcomeBack}};
    for (const auto& [name, changed] : cases) {
        // A new manager for each case, because a dirty flag left by the one before would hide a
        // missing subscription. The stubs are mapped before it is injected, so that it gets these.
        persistence::RuntimeSaveManager runtimeSave;
        game.injector.Inject(runtimeSave);
        runtimeSave.Init();
        ASSERT_FALSE(runtimeSave.IsDirty());
        changed->OnChange.Invoke();
        EXPECT_TRUE(runtimeSave.IsDirty()) << name;
    }
}

TEST(RuntimeSave, SavesAtOnceChangedOrNotAndTellsWhenTheSaveIsOnTheDisk) {
    Install game;
    std::optional<bool> written;
    const Tracked owner;
    // Empties the result first, so an empty value means "not told yet" and differs from a write
    // reported as failed.
    const auto saveAtOnce = [&] {
        written.reset();
        return game.runtimeSave.SaveAtOnce({&owner, [&](bool isWritten) { written = isWritten; }});
    };
    game.inventory.Earn(3);
    std::filesystem::remove(ModelsStorePath());
    ASSERT_TRUE(saveAtOnce());
    EXPECT_FALSE(written) << "told in a later frame";
    game.run.RunUntil([&] { return written.has_value(); });
    EXPECT_TRUE(*written);
    std::ifstream file(ModelsStorePath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(SaveFormat::Read(bytes).Find("FakeInventory").Get<int>(), game.inventory.coins);
    // A local write on its own does not clean the save; that takes an upload.
    EXPECT_TRUE(game.runtimeSave.IsDirty()) << "the server has not had the whole progress";

    EXPECT_TRUE(Writes([&] { saveAtOnce(); })) << "unchanged, it writes all the same";
    {
        const FullDisk fullDisk;
        // Accepted even though the disk is full: the return value covers the handing over, and the
        // failure comes through the callback.
        ASSERT_TRUE(saveAtOnce());
    }
    game.run.RunUntil([&] { return written.has_value(); });
    EXPECT_FALSE(*written);

    // A purchase is the store's and the player's at once.
    EXPECT_TRUE(Writes([&] {
        game.store.OnCriticalChangedEvent.Invoke();
        // The event gives no callback to wait for, and the file is looked for as soon as this
        // function returns.
        files::WaitForWrites();
    }));

    game.runtimeSave.TrackingChangesEnabled = false;  // Before start-up has applied the save.
    // Refused outright: no file appears, and the callback stays uncalled even after the next step.
    EXPECT_FALSE(Writes([&] { EXPECT_FALSE(saveAtOnce()); }));
    game.run.Step();
    EXPECT_FALSE(written);
}

TEST(RuntimeSave, AnUploadCleansOnlyWhatWasWritten) {
    Install game;  // Offline: even an upload that fails cleans the save.
    int uploads = 0;
    game.runtimeSave.OnSaveCompletedEvent.Add([&] { ++uploads; });
    // Remembers the count when called and runs until it has grown, from 0 to 1 for the first. It
    // must therefore be called after the save is forced and before the game runs on.
    const auto finishUpload = [&] { game.run.RunUntil([&, before = uploads] { return uploads > before; }); };

    game.inventory.Earn(1);
    game.runtimeSave.ForceSaveProgress(true);
    // Falls between the forced save and the end of its upload, so the upload does not contain it
    // and must not clear the flag.
    game.inventory.Earn(1);
    finishUpload();
    EXPECT_TRUE(game.runtimeSave.IsDirty()) << "a change came meanwhile";
    {
        const FullDisk fullDisk;
        // The upload still ends and is counted, but the flag has to stay because the disk lacks
        // these changes.
        game.runtimeSave.ForceSaveProgress(true);
    }
    finishUpload();
    EXPECT_TRUE(game.runtimeSave.IsDirty()) << "the write failed";

    game.runtimeSave.ForceSaveProgress(true);
    finishUpload();
    EXPECT_FALSE(game.runtimeSave.IsDirty()) << "its own dictionary entries are no change";
    EXPECT_EQ(game.dictionary.entries["BANK_MAX_PURCHASE_PRICE"], 499);
    EXPECT_EQ(uploads, 3);
}

/// A whole progress takes the account's levels for all there are: one that would leave out levels passed here is not
/// sent, and the dictionary goes as always.
TEST(RuntimeSave, AWholeProgressThatWouldLeaveOutPassedLevelsIsHeldBackUntilTheyCanBeNumbered) {
    TestServers web;
    Install game(&web);
    game.CreateUser();
    game.PassLevels(20);
    game.map.isNumbered = false;  // As while the first episode's description is not loaded.
    // Taking the requests empties the list, so those made while setting up do not count below.
    web.Requests();
    int uploads = 0;
    game.runtimeSave.OnSaveCompletedEvent.Add([&] { ++uploads; });
    const auto saveWithUpload = [&] {
        game.inventory.Earn(1);
        game.runtimeSave.ForceSaveProgress(true);
        game.run.RunUntil([&, before = uploads] { return uploads > before; });
        files::WaitForWrites();
        // Leaves a little time for a request that should not have been sent to turn up.
        game.run.RunFor(0.1);
    };

    saveWithUpload();
    // The completion event came all the same, so it does not prove that anything was sent.
    EXPECT_THAT(web.Paths(), testing::IsEmpty());
    EXPECT_TRUE(game.runtimeSave.IsDirty()) << "the server has not had the changes";
    const TaskPtr both = ProgressAndDictionaryUpload(game.injector);
    game.scheduler.RunTask(both);
    // Waits for either ending, so that an aborted task fails the next check at once.
    ASSERT_TRUE(game.run.RunUntil([&] { return both->IsCompleted() || both->IsAborted(); }));
    EXPECT_TRUE(both->IsCompleted()) << "what comes after the upload goes on";
    EXPECT_THAT(web.Paths(), testing::ElementsAre("tutorial/put"));
    EXPECT_FALSE(game.map.isSynced);
    // Once for the forced save and once for the combined upload.
    EXPECT_EQ(Install::Logged("The whole progress is not sent, since it would leave out levels passed here; the next "
                              "upload tries again"),
              2);
    EXPECT_EQ(game.dictionary.entries["BANK_MAX_PURCHASE_PRICE"], 499) << "the managers were asked all the same";

    game.map.isNumbered = true;
    saveWithUpload();
    const auto requests = web.Requests();
    // Nothing has to be queued by hand: the next upload tries again and carries all 20 levels in
    // one request, after which both the map and the save count as up to date.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Value::ParseJson(requests[0].body)["cmpl"].Items().size(), 20u);
    EXPECT_TRUE(game.map.isSynced);
    EXPECT_FALSE(game.runtimeSave.IsDirty());
}

}  // namespace
}  // namespace hv::test
