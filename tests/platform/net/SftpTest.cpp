#include <gmock/gmock.h>

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/core/Time.hpp"
#include "platform/net/Sftp.hpp"
#include "platform/net/SftpNames.hpp"
#include "tests/support/platform/SftpServer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using testing::HasSubstr;

class SftpTest : public testing::Test {
protected:
    SftpResult Wait(std::optional<SftpResult>& answer) {
        EXPECT_FALSE(answer) << "answered inside the call";
        for (int frame = 0; frame < 50 && !answer; ++frame) run.Step();
        EXPECT_TRUE(answer) << "no answer";
        return answer.value_or(SftpResult{});
    }
    SftpResult Download(const std::string& path, const SftpEndpoint& endpoint) {
        std::optional<SftpResult> answer;
        Sftp::Download(endpoint, path, [&](const SftpResult& result) { answer = result; });
        return Wait(answer);
    }
    SftpResult Download(const std::string& path) { return Download(path, server.Endpoint()); }
    SftpResult Upload(const std::string& path, std::string data) {
        std::optional<SftpResult> answer;
        Sftp::Upload(server.Endpoint(), path, std::move(data), [&](const SftpResult& result) { answer = result; });
        return Wait(answer);
    }
    SftpResult Delete(const std::string& path) {
        std::optional<SftpResult> answer;
        Sftp::Delete(server.Endpoint(), path, [&](const SftpResult& result) { answer = result; });
        return Wait(answer);
    }
    std::string At(const std::string& name) const { return (server.Root() / name).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(server.Root()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TestRun run;
    SftpServer server;
};

TEST_F(SftpTest, AnUploadReplacesTheWholeFileAndLeavesNothingBeside) {
    ASSERT_TRUE(Upload(At("level.json"), "a much longer first text").IsDone());
    const SftpResult second = Upload(At("level.json"), "short");
    ASSERT_TRUE(second.IsDone()) << second.error;

    EXPECT_EQ(Download(At("level.json")).data, "short");
    EXPECT_THAT(Names(), testing::ElementsAre("level.json"));
}

TEST_F(SftpTest, AMissingFileIsToldFromOtherFailures) {
    const SftpResult missing = Download(At("none.json"));
    EXPECT_TRUE(missing.IsNotFound()) << missing.error;
    EXPECT_TRUE(missing.data.empty());
    const SftpResult deleted = Delete(At("none.json"));
    EXPECT_TRUE(deleted.IsNotFound()) << deleted.error;

    const SftpResult noFolder = Upload(At("no/folder.json"), "text");
    EXPECT_FALSE(noFolder.IsDone());
    EXPECT_THAT(Names(), testing::IsEmpty());

    server.Stop();
    const SftpResult stopped = Download(At("none.json"));
    EXPECT_EQ(stopped.outcome, SftpOutcome::Failed) << stopped.error;
    EXPECT_FALSE(stopped.error.empty());
}

TEST_F(SftpTest, AFailedUploadKeepsTheOldFile) {
    ASSERT_TRUE(Upload(At("level.json"), "old").IsDone());
    server.Stop();
    EXPECT_EQ(Upload(At("level.json"), "new").outcome, SftpOutcome::Failed);
    server.Start();
    EXPECT_EQ(Download(At("level.json")).data, "old");
}

TEST_F(SftpTest, DeleteRemovesTheFile) {
    ASSERT_TRUE(Upload(At("lock.dat"), "held").IsDone());
    EXPECT_TRUE(Delete(At("lock.dat")).IsDone());
    EXPECT_TRUE(Download(At("lock.dat")).IsNotFound());
}

TEST_F(SftpTest, OnlyAServerWhoseKeyIsKnownIsTrusted) {
    ASSERT_TRUE(Upload(At("level.json"), "text").IsDone());
    SftpServer other;
    struct Case {
        const char* name;
        std::string knownHosts;
        const char* error;
    };
    const std::string emptyFile = (server.Root().parent_path() / "empty_hosts").string();
    std::ofstream(emptyFile) << "";
    // This server's address with the other one's key, as after a change of the server's key.
    std::string otherKey;
    std::getline(std::ifstream(other.KnownHostsFile()), otherKey);
    const std::string changedFile = (server.Root().parent_path() / "changed_hosts").string();
    std::ofstream(changedFile) << "[127.0.0.1]:" << server.Port() << otherKey.substr(otherKey.find(' ')) << "\n";
    const Case cases[] = {
        {"no setting", "", "known-hosts"},
        {"no such file", emptyFile + ".missing", "not in the known-hosts"},
        {"an empty file", emptyFile, "not in the known-hosts"},
        {"a changed key", changedFile, "differs"},
    };
    for (const Case& c : cases) {
        SftpEndpoint endpoint = server.Endpoint();
        endpoint.knownHostsFile = c.knownHosts;
        const SftpResult result = Download(At("level.json"), endpoint);
        EXPECT_EQ(result.outcome, SftpOutcome::Failed) << c.name;
        EXPECT_THAT(result.error, HasSubstr(c.error)) << c.name;
    }
}

TEST_F(SftpTest, AFileLargerThanTheDownloadAllowsIsRefusedUnread) {
    ASSERT_TRUE(Upload(At("lock.dat"), std::string(4096, 'x')).IsDone());
    ASSERT_TRUE(Upload(At("huge.dat"), std::string(8 << 20, 'x')).IsDone());
    const auto download = [&](const std::string& name, size_t largest) {
        std::optional<SftpResult> answer;
        Sftp::Download(server.Endpoint(), At(name), [&](const SftpResult& result) { answer = result; }, largest);
        return Wait(answer);
    };
    EXPECT_EQ(download("lock.dat", 4096).data.size(), 4096u);
    for (const auto& [name, largest] : {std::pair<const char*, size_t>{"lock.dat", 4095}, {"huge.dat", 65536}}) {
        const SftpResult refused = download(name, largest);
        EXPECT_TRUE(refused.IsTooLarge()) << name << ": " << refused.error;
        EXPECT_THAT(refused.error, HasSubstr(std::to_string(largest) + " bytes")) << name;
        EXPECT_TRUE(refused.data.empty()) << name;
    }
}

/// The run mark that the temporary names of this process carry: "MACHINE.PID.START".
std::string ThisRun(const std::string& owner) {
    const std::string name = Sftp::TemporaryName("f", owner);
    const std::string prefix = "f.incoming-" + owner + "-";
    return name.substr(prefix.size(), name.size() - prefix.size() - 17);
}

// What an upload of an owner leaves behind carries its name and its run's: only that owner's, of a run that has
// ended, is taken away, and never the one whole copy of a file.
TEST_F(SftpTest, LeftoversOfAnOwnersEndedRunsAreRemovedAndNoOneElses) {
    const std::string mine = "5d0c2c4e-7f3a-4d61-9a3e-2b7c0f1e8a90";
    const std::string other = "0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50";
    const std::string running = ThisRun(mine);
    EXPECT_THAT(
        Sftp::TemporaryName("level_0.json", mine),
        testing::MatchesRegex("level_0\\.json\\.incoming-" + mine + "-[-A-Za-z0-9]+\\.[0-9]+\\.[0-9]+-[0-9a-f]{16}"));
    // This process with another start: the run that had its number before it, which has ended.
    const std::string ended = running.substr(0, running.rfind('.')) + ".1";
    const std::string elsewhere = "elsewhere.4242.1";
    const auto name = [](const std::string& file, const char* mark, const std::string& owner, const std::string& run,
                         char chance) {
        return fmt::format("{}.{}-{}-{}-{}", file, mark, owner, run, std::string(16, chance));
    };
    struct Case {
        std::string name;
        bool isOld = false;
        bool isRemoved = false;
    };
    const Case cases[] = {
        {name("a.json", "incoming", mine, ended, '1'), false, true},
        {name("a.json", "previous", mine, ended, '2'), false, true},
        {name("a.json", "incoming", mine, running, '3')},
        {name("a.json", "incoming", other, ended, '4')},
        {name("a.json", "incoming", mine, elsewhere, '5')},
        {name("a.json", "incoming", mine, elsewhere, '6'), true, true},
        // An earlier build's upload, which names no run.
        {"a.json.upload-" + mine + "-" + std::string(16, '7')},
        {"a.json.upload-" + mine + "-" + std::string(16, '8'), true, true},
        // An upload cut between its renames: the old file kept, the new bytes beside it, the file not there.
        {name("b.json", "previous", mine, ended, '1')},
        {name("b.json", "incoming", mine, ended, '2'), false, true},
        // A first upload cut after its bytes: they are the only copy.
        {name("c.json", "incoming", mine, ended, '1'), true},
    };
    std::ofstream(server.Root() / "a.json") << "";
    for (const Case& c : cases) {
        EXPECT_TRUE(SftpNames::IsTemporaryOf(c.name, c.name.find(other) == std::string::npos ? mine : other)) << c.name;
        std::ofstream(server.Root() / c.name) << "";
        if (c.isOld) {
            std::filesystem::last_write_time(server.Root() / c.name,
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(25));
        }
    }
    EXPECT_FALSE(SftpNames::IsTemporaryOf("a.json", mine));
    EXPECT_FALSE(SftpNames::IsTemporaryOf(cases[0].name + "x", mine));
    EXPECT_FALSE(SftpNames::IsTemporaryOf(Sftp::TemporaryName("level_0.json", ""), ""));
    EXPECT_EQ(Sftp::TemporaryName("level_0.json", mine).find(".upload-"), std::string::npos)
        << "an earlier build's removal of leftovers would take it";

    std::optional<SftpResult> removed;
    Sftp::RemoveLeftovers(server.Endpoint(), server.Root().string(), mine,
                          [&](const SftpResult& result) { removed = result; });
    for (int frame = 0; frame < 50 && !removed; ++frame) run.Step();
    ASSERT_TRUE(removed && removed->IsDone()) << (removed ? removed->error : "no answer");
    std::vector<std::string> expected{"a.json"};
    std::vector<std::string> gone;
    for (const Case& c : cases) (c.isRemoved ? gone : expected).push_back(c.name);
    EXPECT_THAT(removed->names, testing::UnorderedElementsAreArray(gone));
    EXPECT_THAT(Names(), testing::UnorderedElementsAreArray(expected));

    removed.reset();
    Sftp::RemoveLeftovers(server.Endpoint(), At("no-folder"), mine,
                          [&](const SftpResult& result) { removed = result; });
    for (int frame = 0; frame < 50 && !removed; ++frame) run.Step();
    ASSERT_TRUE(removed);
    EXPECT_FALSE(removed->IsDone());
}

// An upload cut between moving the old file aside and putting the new one in its place leaves the old one kept: a
// read takes it for the file, an upload puts the file back, and a removal of the file takes the kept copy too.
TEST_F(SftpTest, AFileThatAnUploadKeptAsideIsReadUntilItIsReplacedOrRemoved) {
    const std::string kept =
        "level.json.previous-0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50-elsewhere.4242.1-" + std::string(16, 'a');
    std::ofstream(server.Root() / kept) << "old";
    const SftpResult read = Download(At("level.json"));
    ASSERT_TRUE(read.IsDone()) << read.error;
    EXPECT_EQ(read.data, "old");

    ASSERT_TRUE(Upload(At("level.json"), "new").IsDone());
    EXPECT_EQ(Download(At("level.json")).data, "new");
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("level.json", kept))
        << "another run's copy stays, and is not read";

    EXPECT_TRUE(Delete(At("level.json")).IsDone());
    EXPECT_THAT(Names(), testing::IsEmpty()) << "an old copy must not come back as the file";
    EXPECT_TRUE(Download(At("level.json")).IsNotFound());

    std::ofstream(server.Root() / kept) << "old";
    EXPECT_TRUE(Delete(At("level.json")).IsDone()) << "the file as a read finds it";
    EXPECT_THAT(Names(), testing::IsEmpty());
}

// Several kept copies beside a missing file differ by the chance in their names, not by age: a read takes the one
// that its caller asks for, else the one the server changed last, and names it.
TEST_F(SftpTest, OfSeveralKeptCopiesAReadTakesTheOneAskedForElseTheNewest) {
    const std::string run = "-0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50-elsewhere.4242.1-";
    const std::string first = "level.json.previous" + run + std::string(16, 'a');
    const std::string second = "level.json.previous" + run + std::string(16, 'b');
    const struct {
        std::string newer;
        std::string asked;
        std::string taken;
    } cases[] = {
        {second, "", second},
        {first, "", first},
        {second, "from " + first, first},
        {first, "from nowhere", first},
    };
    for (const auto& [newer, asked, taken] : cases) {
        for (const std::string& name : {first, second}) std::ofstream(server.Root() / name) << "from " << name;
        const auto now = std::filesystem::file_time_type::clock::now();
        for (const std::string& name : {first, second})
            std::filesystem::last_write_time(server.Root() / name, now - std::chrono::hours(name == newer ? 1 : 2));
        std::optional<SftpResult> answer;
        Sftp::KeptChoice choice;
        if (!asked.empty()) choice = [asked](std::string_view bytes) { return bytes == asked; };
        Sftp::Download(
            server.Endpoint(), At("level.json"), [&](const SftpResult& result) { answer = result; },
            Sftp::LargestDownload, choice);
        const SftpResult read = Wait(answer);
        ASSERT_TRUE(read.IsDone()) << read.error;
        EXPECT_EQ(read.data, "from " + taken) << asked;
        EXPECT_EQ(read.keptCopy, taken) << asked;
        EXPECT_EQ(read.isKeptChosen, asked == "from " + taken) << asked;
    }
    EXPECT_TRUE(Download(At("none.json")).keptCopy.empty());
}

// An upload that the store stopped answering while it moved the old file aside, and that the store carried out
// after the client gave up, leaves the file missing and its old copy kept: a read finds that copy, and once a later
// upload of this run stands in the file's place, the copy goes.
TEST_F(SftpTest, ACopyThisRunKeptOfAFileGoesOnceTheFileStandsWholeAgain) {
    server.PassTransfersThrough();
    SftpEndpoint endpoint = server.Endpoint();
    endpoint.stallSeconds = 1;
    const auto upload = [&](std::string data) {
        std::optional<SftpResult> answer;
        Sftp::Upload(endpoint, At("level.json"), std::move(data), [&](const SftpResult& result) { answer = result; });
        return Wait(answer);
    };
    ASSERT_TRUE(upload("first").IsDone());
    constexpr std::chrono::seconds Hold{3};
    const auto held = std::chrono::steady_clock::now();
    server.HoldNextRename(std::string(SftpNames::KeptMark), Hold);
    EXPECT_FALSE(upload("second").IsDone());
    // Frames go on meanwhile, and the failed upload takes away its new bytes.
    while (std::chrono::steady_clock::now() < held + Hold + std::chrono::milliseconds(300)) run.Step();
    ASSERT_THAT(Names(), testing::ElementsAre(HasSubstr("level.json.previous-"))) << "moved aside late";
    EXPECT_EQ(Download(At("level.json"), endpoint).data, "first");

    ASSERT_TRUE(upload("third").IsDone());
    EXPECT_THAT(Names(), testing::ElementsAre("level.json"));
    EXPECT_EQ(Download(At("level.json"), endpoint).data, "third");
}

// A store that stops answering in the middle of a replace, longer than the client waits: the upload fails, and
// the connection it stalled on, whose late answer would be taken for another request's, is not used again.
TEST_F(SftpTest, AnUploadStalledInItsReplaceFailsAndLaterUploadsAreWhole) {
    server.PassTransfersThrough();
    SftpEndpoint endpoint = server.Endpoint();
    endpoint.stallSeconds = 1;
    const auto upload = [&](const std::string& path, std::string data) {
        std::optional<SftpResult> answer;
        Sftp::Upload(endpoint, path, std::move(data), [&](const SftpResult& result) { answer = result; });
        return Wait(answer);
    };
    ASSERT_TRUE(upload(At("level.json"), "first").IsDone());

    constexpr std::chrono::seconds Hold{4};
    const auto held = std::chrono::steady_clock::now();
    server.HoldNextReplace(Hold);
    const SftpResult stalled = upload(At("level.json"), "second");
    EXPECT_EQ(stalled.outcome, SftpOutcome::Failed) << stalled.error;
    EXPECT_THAT(stalled.error, HasSubstr("did not answer for 1 "));

    for (const auto& [path, data] : {std::pair{"other.json", "other"}, std::pair{"level.json", "third"}}) {
        const SftpResult later = upload(At(path), data);
        EXPECT_TRUE(later.IsDone()) << path << ": " << later.error;
    }
    // The held rename reaches the server at last, and changes nothing.
    std::this_thread::sleep_until(held + Hold + std::chrono::milliseconds(300));
    EXPECT_EQ(Download(At("other.json"), endpoint).data, "other");
    EXPECT_EQ(Download(At("level.json"), endpoint).data, "third");
    // What the stalled upload kept aside went once the later upload stood in the file's place.
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("level.json", "other.json"));
}

// However many transfers are called at once, they share the few kept connections: a server that drops a client's
// connections beyond its first few in a moment drops none of these.
TEST_F(SftpTest, ABurstOfTransfersOpensNoMoreThanTheKeptConnections) {
    ASSERT_TRUE(Upload(At("level.json"), "text").IsDone());
    const int sessions = server.SessionCount();
    int done = 0;
    int read = 0;
    constexpr int Burst = 60;
    for (int i = 0; i < Burst; ++i) {
        Sftp::Download(server.Endpoint(), At(i % 2 == 0 ? "level.json" : "none.json"), [&](const SftpResult& result) {
            ++done;
            read += result.data == "text" ? 1 : 0;
        });
    }
    for (int frame = 0; frame < 200 && done < Burst; ++frame) run.Step();
    EXPECT_EQ(done, Burst);
    EXPECT_EQ(read, Burst / 2);
    EXPECT_LE(server.SessionCount() - sessions, static_cast<int>(Sftp::MostConnections));
}

// On the machine's clock no transfer holds the frame: while the store holds an upload's replace, and while many
// reads wait for the few connections, frames keep coming, and the held upload fails at the stall limit.
TEST_F(SftpTest, OnARealClockFramesGoOnWhileTheStoreHoldsAReplace) {
    server.PassTransfersThrough();
    Clock::UseRealTime();
    run.KeepPace(true);
    double longest = 0;
    run.OnStepped([&](const Runtime::StepTimes& step) { longest = std::max(longest, step.seconds); });
    SftpEndpoint endpoint = server.Endpoint();
    endpoint.stallSeconds = 2;
    const auto stepUntil = [&](const auto& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) run.Step();
        return done();
    };
    std::optional<SftpResult> first;
    Sftp::Upload(endpoint, At("level.json"), "first", [&](const SftpResult& result) { first = result; });
    ASSERT_TRUE(stepUntil([&] { return first.has_value(); }));

    server.HoldNextReplace(std::chrono::seconds(4));
    const auto began = std::chrono::steady_clock::now();
    std::optional<SftpResult> held;
    std::optional<std::chrono::steady_clock::duration> heldAt;
    Sftp::Upload(endpoint, At("level.json"), "second", [&](const SftpResult& result) {
        held = result;
        heldAt = std::chrono::steady_clock::now() - began;
    });
    int reads = 0;
    for (int i = 0; i < 3 * static_cast<int>(Sftp::MostConnections); ++i)
        Sftp::Download(endpoint, At("none.json"), [&](const SftpResult&) { ++reads; });
    ASSERT_TRUE(stepUntil([&] { return held && reads == 3 * static_cast<int>(Sftp::MostConnections); }));
    EXPECT_THAT(held->error, HasSubstr("did not answer for 2 "));
    EXPECT_GE(*heldAt, std::chrono::seconds(2));
    EXPECT_LT(*heldAt, std::chrono::milliseconds(4500));
    EXPECT_LT(longest, 0.5) << "a frame waited for the store";
    run.OnStepped({});
}

TEST_F(SftpTest, AnAnswerWhoseOwnerDiedIsDropped) {
    bool called = false;
    {
        Tracked owner;
        Sftp::Upload(server.Endpoint(), At("level.json"), "text", {&owner, [&] { called = true; }});
    }
    for (int frame = 0; frame < 5; ++frame) run.Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(Sftp::PendingCount(), 0u);
}

}  // namespace
}  // namespace hv::test
