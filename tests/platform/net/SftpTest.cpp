#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "platform/net/Sftp.hpp"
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
