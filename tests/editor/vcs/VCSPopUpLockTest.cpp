#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "editor/remote/BinaryRecord.hpp"
#include "editor/remote/LockRelease.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "editor/vcs/VCSViews.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/support/StoreContext.hpp"

namespace hv::editor::test {
namespace {

/// Holds a designer's editor for as long as its object lives, as the editor's root does.
struct EditorOwner final : Component {
    void OnDestroy() override { editor.reset(); }
    std::unique_ptr<StoreContext> editor;
};

/// The sync's pop-up of one designer's editor, over the test's server. The lock must go back to the store whenever
/// the pop-up goes away while it is held, and not only through its Close.
class VCSPopUpLockTest : public testing::Test {
protected:
    /// The editor's window with its sync pop-up; the editor lives as long as the window.
    StoreContext& OpenEditor(const std::string& designer) {
        _host = &SceneObject::Create("EditorHost");
        _owner = &SceneObject::Create("EditorOwner");
        StoreContext& editor =
            *(_owner->AddComponent<EditorOwner>().editor = std::make_unique<StoreContext>(server, designer));
        _host->AddComponent<ViewHost>().context = &editor;
        popUp = Template::Load("LevelEditor/VCS/PopUp").Instantiate(_host).GetComponent<UIVCSPopUpView>();
        run->Step();
        return editor;
    }
    /// Leaves the editor: the window goes, then the editor with it.
    void LeaveEditor() {
        std::exchange(_host, nullptr)->DestroyImmediate();
        std::exchange(_owner, nullptr)->DestroyImmediate();
        popUp = nullptr;
    }
    /// Asks for the changes; true when the pop-up's changes came.
    bool Request(StoreContext& editor) {
        const auto requested = editor.Count<VCSChangesRequestedSignal>();
        const auto aborted = editor.Count<VCSChangesAbortedSignal>();
        editor.Raise<VCSRequestChangesSignal>();
        Pump(*run, {&editor}, [&] { return *requested > 0 || *aborted > 0; });
        return *requested > 0;
    }
    std::optional<RemoteLockDTO> StoredLock() const {
        const auto bytes = files::ReadIfExists(server.Root() / "VCSSyncLock.dat");
        if (!bytes) return std::nullopt;
        return BinaryRecord<RemoteLockDTO>::Read(*bytes);
    }

    hv::test::SftpServer server;
    std::optional<hv::test::TestRun> run{std::in_place};
    UIVCSPopUpView* popUp = nullptr;

private:
    SceneObject* _host = nullptr;
    SceneObject* _owner = nullptr;
};

TEST_F(VCSPopUpLockTest, LeavingTheEditorWithThePopUpOpenGivesTheLockBack) {
    StoreContext& ann = OpenEditor("Ann");
    ASSERT_TRUE(Request(ann));
    ASSERT_TRUE(popUp->Object().ActiveSelf());
    ASSERT_TRUE(StoredLock() && StoredLock()->IsLocked);

    // Gone before the store could answer the release.
    LeaveEditor();
    ASSERT_TRUE(StepUntil(*run, [] { return LockRelease::PendingCount() == 0; }));
    EXPECT_FALSE(StoredLock() && StoredLock()->IsLocked);

    // The same designer syncs again at once, and holds the lock against another one as before.
    StoreContext& again = OpenEditor("Ann");
    EXPECT_TRUE(Request(again));
    StoreContext ben(server, "Ben");
    EXPECT_FALSE(Request(ben));
    EXPECT_EQ(ben.LastReport(), "VCS Sync Start / Locked by Ann");
}

TEST_F(VCSPopUpLockTest, QuittingTheGameWithThePopUpOpenGivesTheLockBack) {
    ASSERT_TRUE(Request(OpenEditor("Ann")));
    ASSERT_TRUE(StoredLock() && StoredLock()->IsLocked);

    // The game ends: the scene and the editor go, and the run with them.
    run.reset();
    EXPECT_FALSE(StoredLock() && StoredLock()->IsLocked);
    EXPECT_EQ(LockRelease::PendingCount(), 0U);
}

// Only a lock this editor took goes back: another designer's stays.
TEST_F(VCSPopUpLockTest, LeavingWithoutTheLockLeavesAnotherDesignersLock) {
    StoreContext ben(server, "Ben");
    ASSERT_TRUE(Request(ben));
    StoreContext& ann = OpenEditor("Ann");
    EXPECT_FALSE(Request(ann));

    LeaveEditor();
    EXPECT_EQ(LockRelease::PendingCount(), 0U);
    ASSERT_TRUE(StoredLock());
    EXPECT_TRUE(StoredLock()->IsLocked);
    EXPECT_EQ(StoredLock()->Author, "Ben");
}

}  // namespace
}  // namespace hv::editor::test
