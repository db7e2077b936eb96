/*
 * Runs the push and pull commands for published levels against a scripted sync service and checks
 * which side each changed file is resolved to. The fixture offers three changes, one held only by
 * the store, one only by the device and one by both. A command asks for them, sets a side for each
 * and hands them back to be recorded. The fake answers at once, so results can be read right after
 * Run.
 */
#include <gmock/gmock.h>

#include "editor/publishing/PublishTransfers.hpp"
#include "editor/remote/IStorageSyncService.hpp"
#include "tests/editor/sheets/SheetsFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

FileDTO File(const std::string& path, const std::string& checksum) {
    FileDTO file;
    file.Path = path;
    file.Checksum = checksum;
    return file;
}

/// The changes a test gives, and what a resolve was asked to do with them.
class ScriptedSync final : public IStorageSyncService {
public:
    // Hands out fresh copies of the file states, so a command that alters its list cannot affect a
    // later request. The list is passed on even with an error, so a command has to heed the
    // success flag.
    void RequestChangedFiles(const std::string& directory, ChangesFound callback) override {
        asked.push_back(directory);
        FileChanges copy;
        for (const auto& [file, status] : changes) copy.emplace_back(std::make_shared<FileStateDTO>(*file), status);
        callback(requestError.empty(), requestError, copy);
    }
    void ResolveChangedFiles(const std::string& /*directory*/, const FileChanges& resolved, const Check& check,
                             Resolved complete) override {
        isChecked = static_cast<bool>(check);
        // Entries pile up over several resolves, so two pulls of three files leave six. Any status
        // other than Local is written as Remote.
        for (const auto& [file, status] : resolved)
            sides.push_back(file->GUID + (status == VCSChangesStatus::Local ? ":Local" : ":Remote"));
        complete(true, "", {});
    }

    FileChanges changes;
    std::string requestError;
    std::vector<std::string> asked;
    std::vector<std::string> sides;
    /// Whether the last resolve was given what the store's files must be.
    bool isChecked = false;
};

struct RunSignal final : Signal<> {};

class PublishTransfersTest : public SheetsTest {
protected:
    PublishTransfersTest() {
        // Every change starts as Remote, so a ":Local" in the record can only come from the
        // command's own choice.
        scripted->changes = {
            {std::make_shared<FileStateDTO>(FileStateDTO{"remote-only", std::nullopt, File("r.json", "1")}),
             VCSChangesStatus::Remote},
            {std::make_shared<FileStateDTO>(FileStateDTO{"local-only", File("l.json", "2"), std::nullopt}),
             VCSChangesStatus::Remote},
            {std::make_shared<FileStateDTO>(FileStateDTO{"both", File("b.json", "3"), File("b.json", "4")}),
             VCSChangesStatus::Remote}};
        SheetsTest::sync = scripted;
    }
    template <class C>
    void Run() {
        // The previous binding is removed first; otherwise a second Run in the same test could set
        // off the earlier command too.
        Context().Commands().Unbind<RunSignal>();
        Context().Commands().Bind<RunSignal>().To<C>();
        Context().Raise<RunSignal>();
    }

    std::shared_ptr<ScriptedSync> scripted = std::make_shared<ScriptedSync>();
};

TEST_F(PublishTransfersTest, APushUploadsWhatTheDeviceHasAndFetchesWhatOnlyTheStoreHas) {
    Run<PushPublishedLevelsCommand>();
    EXPECT_THAT(scripted->asked, ElementsAre("Published"));
    // A file that both sides have goes up from the device; only the one the device lacks stays
    // Remote.
    EXPECT_THAT(scripted->sides, ElementsAre("remote-only:Remote", "local-only:Local", "both:Local"));
    EXPECT_THAT(Context().Reports(), ElementsAre("Publish Levels / Successful"));
}

TEST_F(PublishTransfersTest, APullOfEitherFolderMakesTheDeviceACopyOfTheStore) {
    Run<PullPublishedLevelsCommand>();
    Run<PullPublishedLinearLevelsCommand>();
    EXPECT_THAT(scripted->asked, ElementsAre("Published", "Linear"));
    EXPECT_TRUE(scripted->isChecked) << "the store's files are read as levels before they replace the device's";
    EXPECT_THAT(scripted->sides, ElementsAre("remote-only:Remote", "local-only:Remote", "both:Remote",
                                             "remote-only:Remote", "local-only:Remote", "both:Remote"));
}

TEST_F(PublishTransfersTest, AListOfChangesThatCannotBeHadChangesNothingAndIsReported) {
    scripted->requestError = "The store's manifest cannot be read";
    Run<PullPublishedLevelsCommand>();
    EXPECT_THAT(scripted->sides, testing::IsEmpty());
    EXPECT_THAT(Context().Failures(), ElementsAre("Publish Levels / Failed: The store's manifest cannot be read"));
}

}  // namespace
}  // namespace hv::editor::test
