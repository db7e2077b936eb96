/*
 * Checks that threads which join the background work follow its loading priority, and that the
 * application steps or rests with its window's state. Worker is a real thread that answers
 * questions about itself, since the disk level can only be read on the thread that it belongs to.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/Application.hpp"
#include "platform/core/BackgroundWork.hpp"
#include "platform/core/PerRun.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

/// A thread that joins the background work and reads its own disk level whenever asked.
class Worker {
public:
    Worker() {
        _thread = std::thread([this] {
            BackgroundWork::Join();
            std::unique_lock lock(_mutex);
            for (;;) {
                // The lock is released only while waiting here, so question and answer never
                // overlap.
                _changed.wait(lock, [this] { return _asked || _stopping; });
                if (_stopping) break;
                _level = BackgroundWork::CurrentThreadDiskLevel();
                _asked = false;
                _changed.notify_all();
            }
            BackgroundWork::Leave();
        });
    }
    ~Worker() {
        {
            // The lock must be given up before the join, or the worker could not wake to see the
            // flag.
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    // Asks the worker and blocks until it has answered. The worker answers only after it has
    // joined, so a first call cannot come too early. One condition serves both directions, and
    // each side checks its own flag on waking.
    int Level() {
        std::unique_lock lock(_mutex);
        _asked = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return !_asked; });
        return _level;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _asked = false;
    bool _stopping = false;
    int _level = -1;
    std::thread _thread;
};

TEST(BackgroundWork, JoinedThreadsTakeTheLoadingPriorityForTheirDiskAlsoWhenItChangesLater) {
    test::TestRun run;
    BackgroundWork::SetLoadingPriority(ThreadPriority::Low);
    Worker early;
    EXPECT_EQ(early.Level(), 7) << "a thread that joins takes the priority at once";
    BackgroundWork::SetLoadingPriority(ThreadPriority::Normal);
    EXPECT_EQ(early.Level(), 4);
    BackgroundWork::SetLoadingPriority(ThreadPriority::Low);
    EXPECT_EQ(early.Level(), 7) << "and follows a later change";
    EXPECT_NE(BackgroundWork::CurrentThreadDiskLevel(), 7) << "the game's own thread keeps its own";

    // The worker outlives the run on purpose: ending the run resets the priority, and the thread
    // follows from 7 back to 4.
    EndRun();
    EXPECT_EQ(BackgroundWork::LoadingPriority(), ThreadPriority::Normal) << "a new run starts as the first did";
    EXPECT_EQ(early.Level(), 4);
}

TEST(BackgroundWork, AWindowWithoutFocusStepsOnlyWhenTheGameRunsInTheBackground) {
    test::TestRun run;
    EXPECT_TRUE(Application::IsStepping());
    Application::SetFocused(false);
    EXPECT_FALSE(Application::IsStepping());
    Application::SetRunInBackground(true);
    EXPECT_TRUE(Application::IsStepping());
    // Running in the background is still switched on here, so the pause outweighs it.
    Application::SetPaused(true);
    EXPECT_FALSE(Application::IsStepping()) << "minimised, the game pauses all the same";
}

}  // namespace
}  // namespace hv
