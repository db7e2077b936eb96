#include <gmock/gmock.h>

#include "devtools/filestorage/DriveManager.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::Tessaly {
namespace {

// Keeps a missing key apart from one whose value is empty.
std::string QueryOf(const standins::ServerRequest& request, const std::string& key) {
    const std::string* value = request.query.Find(key);
    return value ? *value : "(none)";
}

/// The file store of the stand-in servers, with a folder of five files.
struct Drive : testing::Test {
    Drive() {
        // Refresh tokens hold slashes, which the form carries percent-encoded.
        Settings::Set("files.refresh-token", "1//refresh-me");
        Settings::Set("server.files", servers.Url());
        servers.Listener().RecordRequests();
    }

    void Finish() {
        // Both are needed: no action under way and none still waiting. The queue is shared by all
        // tests, so it should be empty when one ends.
        run.RunUntil([] { return !DriveManager::IsQueueProcessing() && DriveManager::QueuedActions() == 0; }, 10);
        // Runs on a little, so that a callback called once too often would still be counted.
        run.RunFor(0.5);
    }

    test::TestRun run;
    standins::StandInServers servers{{Folders::Persistent() / "Server"}};
};

TEST_F(Drive, AFolderOfThreePagesIsListedOnceInPageOrderWithOneTokenRefresh) {
    std::vector<std::string> pushed;
    // Five files at two to a page make pages of 2, 2 and 1, hence the three requests expected
    // below. The quote in the folder's name has to survive the query as well.
    for (int i = 1; i <= 5; ++i) {
        DriveManager::PushTextFile("levels/level" + std::to_string(i) + ".json", "{}", "folder'1",
                                   [&](bool ok, const std::string& error) { pushed.push_back(ok ? "ok" : error); });
    }
    Finish();
    ASSERT_THAT(pushed, testing::Each("ok"));

    int calls = 0;
    std::vector<std::string> names;
    DriveManager::GetFiles(
        "drive", "folder'1", nullptr, "", 2,
        [&](bool ok, const std::string& error, const std::shared_ptr<std::vector<DriveFileDTO>>& files) {
            ++calls;
            // On failure this leaves only the callback, before files is dereferenced.
            ASSERT_TRUE(ok) << error;
            for (const DriveFileDTO& file : *files) names.push_back(file.name);
        });
    Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(names, testing::ElementsAre("level1.json", "level2.json", "level3.json", "level4.json", "level5.json"));
    int tokens = 0;
    int pages = 0;
    for (const standins::ServerRequest& request : servers.Listener().TakeRequests()) {
        // The comparison adds 1 for a token request and 0 for another.
        tokens += request.path == "/oauth2/v4/token";
        if (request.path == "/drive/v3/files") {
            // Here pages is the number of listings seen before this one: 0 for the first, which
            // must carry no page token, and more for the later ones, which must.
            EXPECT_EQ(request.query.Find("pageToken") != nullptr, pages > 0) << "the first page asks for none";
            ++pages;
        }
    }
    EXPECT_EQ(tokens, 1) << "one token serves every request while it is valid";
    EXPECT_EQ(pages, 3);
}

TEST_F(Drive, WithoutARefreshTokenTheReadsAreRefusedButTheReplacementIsStillSent) {
    // Replaces the token the fixture has set, before any action is queued.
    Settings::Set("files.refresh-token", "");
    std::vector<std::string> answers;
    DriveManager::PullTextFile(
        "file-1", [&](bool ok, const std::string& error, const std::string&) { answers.push_back(ok ? "ok" : error); });
    DriveManager::UpdateTextFile("file-1", "{}",
                                 [&](bool ok, const std::string& error) { answers.push_back(ok ? "ok" : error); });
    Finish();
    ASSERT_EQ(answers.size(), 2u);
    // The answers come in the order of the calls: the read first, then the replacement.
    EXPECT_EQ(answers[0], "Cannot get auth token");
    EXPECT_THAT(answers[1], testing::HasSubstr("401")) << "sent with the token it had, and refused";
}

TEST_F(Drive, IdsAndTheFolderInTheQueryReachTheStoreAsTheyWereGiven) {
    int answers = 0;
    // Left as they are in an address, ? would begin the query, & would split it and # would cut
    // off the rest.
    DriveManager::PullTextFile("f?x=1&y#z", [&](bool, const std::string&, const std::string&) { ++answers; });
    DriveManager::GetFiles(
        "my drive", "a&b'c", nullptr, "", 2,
        [&](bool, const std::string&, const std::shared_ptr<std::vector<DriveFileDTO>>&) { ++answers; });
    Finish();
    EXPECT_EQ(answers, 2);
    int pulls = 0;
    int listings = 0;
    for (const standins::ServerRequest& request : servers.Listener().TakeRequests()) {
        // The slash at the end tells a read of one file from a listing, whose path stops before
        // it.
        if (request.path.starts_with("/drive/v3/files/")) {
            ++pulls;
            EXPECT_EQ(request.path, "/drive/v3/files/f?x=1&y#z") << "the whole id, in the path";
            EXPECT_FALSE(request.query.contains("x"));
            EXPECT_EQ(QueryOf(request, "alt"), "media");
        } else if (request.path == "/drive/v3/files") {
            ++listings;
            EXPECT_EQ(QueryOf(request, "driveId"), "my drive");
            // Read back from the query, the & is still part of the value, and the backslash keeps
            // the folder's quote from closing the quoted id early.
            EXPECT_EQ(QueryOf(request, "q"), R"('a&b\'c' in parents and trashed = false)");
            EXPECT_FALSE(request.query.contains("b'c' in parents and trashed = false"));
        }
    }
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(listings, 1);
}

TEST(DriveQueries, IdsArePercentEncodedAndQuotesInsideTheQueryAreEscaped) {
    EXPECT_EQ(DriveManager::Escape("abc-_.~123"), "abc-_.~123") << "ordinary ids are unchanged";
    EXPECT_EQ(DriveManager::Escape("a/b&c d"), "a%2Fb%26c%20d");
    // A backslash is put before the quote and before the backslash, giving it\'s\\, and then the
    // whole is percent-encoded: %5C is the backslash and %27 the quote.
    EXPECT_EQ(DriveManager::EscapeQuoted("it's\\"), "it%5C%27s%5C%5C");
}

}  // namespace
}  // namespace hv::Tessaly
