/*
 * Exercises the sorting period end to end: a started period takes a lock file on the store, and
 * its end time drives a countdown view until expiry. The fixture raises the start request in Ann's
 * editor and pumps frames until that editor is idle, so a test can check reports, signals and the
 * lock file straight afterwards. Time moves by skipping the clock, which spares the tests a
 * ten-minute wait.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "editor/base/Confirmation.hpp"
#include "editor/remote/BinaryRecord.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/remote/SortingViews.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/support/StoreContext.hpp"

namespace hv::editor::test {
namespace {

using namespace std::chrono_literals;

class SortingLockTest : public testing::Test {
protected:
    // Minutes: the expected end is the start plus ten, and the countdown begins just under 10:00.
    SortingLockTest() { ann.Configs().config.SortingLockTimeout = 10; }
    ~SortingLockTest() override {
        // The host holds a pointer to ann, and this body runs before the members are destroyed, so
        // the view goes while its context still exists.
        if (_host) _host->DestroyImmediate();
    }

    void Start(StoreContext& editor) {
        editor.Raise<RequestStartLevelsSortingSignal>();
        EXPECT_TRUE(Pump(run, {&editor}, [&] { return !editor.IsBusy(); }));
    }
    SortingTimeoutView& ShowTimer() {
        _host = &SceneObject::Create("EditorHost");
        _host->AddComponent<ViewHost>().context = &ann;
        return *Template::Load("LevelEditor/Remote/SortingTimer").Instantiate(_host).GetComponent<SortingTimeoutView>();
    }
    RemoteLockDTO Stored() const {
        return BinaryRecord<RemoteLockDTO>::Read(
            files::ReadIfExists(server.Root() / "LevelBlocksSortingLock.dat").value_or(""));
    }

    hv::test::TestRun run;
    hv::test::SftpServer server;
    StoreContext ann{server, "Ann"};
    Tracked listener;

private:
    SceneObject* _host = nullptr;
};

TEST_F(SortingLockTest, APeriodOpensForItsMinutesAndIsRefusedToOthers) {
    int64_t endTime = 0;
    ann.Get<SignalHub>().Get<SortingBlockLevelsStartedSignal>().AddListener(&listener,
                                                                            [&](int64_t end) { endTime = end; });
    const DateTime start = Clock::UtcNow();
    Start(ann);
    EXPECT_EQ(ann.LastReport(), "Complete sorting / Successful!");
    EXPECT_EQ(endTime, (start + 10min).UnixSeconds());

    StoreContext ben(server, "Ben");
    // Counting starts before the request, so a start signal raised on the way to the refusal would
    // show.
    const auto started = ben.Count<SortingBlockLevelsStartedSignal>();
    Start(ben);
    EXPECT_EQ(ben.LastReport(), "Complete sorting / Locked by Ann");
    EXPECT_EQ(*started, 0);
}

TEST_F(SortingLockTest, TheCountdownShowsMinutesAndSecondsOnly) {
    // Whole hours are dropped: 89:59 left reads 29:59. Time already past is held at 00:00.
    EXPECT_EQ(SortingTimeoutView::FormatTimeLeft(90min - 1s), "29:59");
    EXPECT_EQ(SortingTimeoutView::FormatTimeLeft(10min - 1s), "09:59");
    EXPECT_EQ(SortingTimeoutView::FormatTimeLeft(-5s), "00:00");

    SortingTimeoutView& timer = ShowTimer();
    EXPECT_FALSE(timer.IsActive());
    Start(ann);
    EXPECT_TRUE(timer.IsActive());
    Clock::Skip(1s);
    run.Step();
    EXPECT_EQ(timer.TimerText(), "09:58");
}

TEST_F(SortingLockTest, AtExpiryTheLibraryIsSavedAndTheLockFreedWithoutAQuestion) {
    SortingTimeoutView& timer = ShowTimer();
    const auto questions = ann.Count<RequestConfirmationSignal>();
    const auto completed = ann.Count<SortingBlockLevelsCompletedSignal>();
    Start(ann);
    ASSERT_TRUE(Stored().IsLocked);

    // One second beyond the ten-minute end, so the period has run out by the time frames are
    // pumped again.
    Clock::Skip(10min + 1s);
    ASSERT_TRUE(Pump(run, {&ann}, [&] { return *completed > 0; }));
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "LevelBlocksSortingLock.dat")) << "the lock is released";
    EXPECT_TRUE(std::filesystem::exists(ann.Profile() / "Blocks" / "LevelsConfig.dat"));
    EXPECT_EQ(*questions, 0);
}

}  // namespace
}  // namespace hv::editor::test
