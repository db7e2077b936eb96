/*
 * Checks the scheduler by driving it pass by pass on a simulated clock. Tasks write notes that
 * carry the number of the pass, so one string shows both order and timing. Plain tasks,
 * compositions, routines, aborts, background threads and timed tasks are covered. The expected
 * numbers rest on the fixture's passes of 0.1 seconds unless a test gives another length.
 */
#include <gmock/gmock.h>

#include "framework/context/TimerManager.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Time.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using namespace std::chrono_literals;

/// Notes are written as a name and the number of the pass: "A2".
struct TaskTest : testing::Test {
    void Pass(int count = 1, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            // Counted before the tick, so that notes made during a pass carry its number.
            ++pass;
            hv::test::RunTicked(run, tick, 1, seconds);
        }
    }

    void Note(std::string_view name) { notes += fmt::format("{}{}{}", notes.empty() ? "" : " ", name, pass); }
    TaskAction Noter(std::string name) {
        return [this, name = std::move(name)] { Note(name); };
    }
    TaskPtr NoteTask(std::string name) { return std::make_shared<ActionTask>(Noter(std::move(name))); }
    static TaskPtr ThrowingTask() {
        return std::make_shared<ActionTask>([] { throw std::runtime_error("broken step"); });
    }

    test::TestRun run;
    TickManager tick;
    TimerManager timer{tick};
    // Held by pointer so that a step can destroy it while it runs, and declared after the timer it
    // works with.
    std::unique_ptr<TaskScheduler> scheduler = std::make_unique<TaskScheduler>(timer, ThreadEnvironment());
    int pass = 0;
    std::string notes;
};

TEST_F(TaskTest, ATreeRunsInOrderWithTheTimingOfItsCompositions) {
    TaskSequenceBuilder builder;
    builder.Add(Noter("A")).BeginParallel().Add(NoteTask("B")).Add(Noter("C")).EndParallel().Add(Noter("D"));
    // Build returns the same task each time, so this handler belongs to the tree that is run
    // below.
    builder.Build()->Complete.Add(Noter("done"));
    scheduler->RunTask(builder.Build());
    Pass(10);
    // The two parallel children run in the same pass, 5, and D waits for both.
    EXPECT_EQ(notes, "A2 B5 C5 D7 done8");
    // Ending a queue that was not begun is a logic error.
    EXPECT_THROW(builder.EndQueued(), std::logic_error);
}

TaskRoutine Fail() {
    // The pass in between makes the failure come from a resumed routine rather than from its
    // start.
    co_yield NextPass;
    throw std::runtime_error("inner");
}

TaskRoutine YieldEverything(TaskTest* test) {
    test->Note("start");
    co_yield NextPass;
    test->Note("pass");
    // Yielded twice to check that one instruction object can be used again.
    TaskNextTick tick;
    co_yield tick;
    test->Note("tick");
    co_yield tick;
    test->Note("reused");
    co_yield 250ms;
    test->Note("wait");
    try {
        // The inner routine's exception surfaces at this yield, where the outer routine can catch
        // it and finish normally.
        co_yield Fail();
    } catch (const std::runtime_error& error) {
        test->Note(error.what());
    }
}

TEST_F(TaskTest, InstructionsHoldARoutine) {
    const TaskPtr task = scheduler->Execute(YieldEverything(this));
    // Half a millisecond must not be rounded down to no delay: the note comes in pass 2, while an
    // undelayed task runs in pass 1.
    scheduler->Execute(Noter("delayed"), 0.0005f);
    Pass(10);
    // The wait of 250 ms starts in pass 5 and, at 0.1 seconds a pass, is over in pass 8. The inner
    // routine then takes one more pass to fail.
    EXPECT_EQ(notes, "start1 pass2 delayed2 tick4 reused5 wait8 inner9");
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(scheduler->Tasks().empty());
}

TEST_F(TaskTest, AThrowingStepAbortsItsTaskAndQueuesGoOn) {
    test::ExpectLoggedError expected("broken step");
    const TaskPtr broken = ThrowingTask();
    const TaskPtr last = NoteTask("last");
    broken->Aborted.Add(Noter("aborted"));
    scheduler->QueueTask(broken);
    scheduler->QueueTask(std::make_shared<TaskQueue>(std::vector{ThrowingTask(), NoteTask("child")}));
    scheduler->QueueTask(last);
    // Queuing the same task again has no effect; "last" is noted once.
    scheduler->QueueTask(last);
    Pass(10);
    // A failed task aborts only itself. The nested queue goes on to its second child, and the
    // outer queue goes on to "last".
    EXPECT_EQ(notes, "aborted1 child4 last6");
    EXPECT_TRUE(broken->IsAborted());
}

TEST_F(TaskTest, AThrowingHandlerDoesNotSkipTheOthersAndAResultTaskRaisesBothEvents) {
    test::ExpectLoggedError expected("broken handler");
    const auto answer = std::make_shared<FuncTask<int>>([] { return 42; });
    answer->ResultReady.Add([&](int result) { Note(fmt::format("{}@", result)); });
    answer->Complete.Add([] { throw std::runtime_error("broken handler"); });
    answer->Complete.Add(Noter("after"));
    scheduler->QueueTask(answer);
    scheduler->QueueTask(NoteTask("next"));
    Pass(3);
    // The result is announced before the completion. The throwing handler is logged, but "after"
    // still runs and the queue moves on.
    EXPECT_EQ(notes, "42@1 after1 next2");
}

TEST_F(TaskTest, TheChildrenOfAnAbortedQueueGoOnAlthoughNobodyHoldsIt) {
    // Only a handle is kept, so the test itself does not prolong the queue's life.
    const Handle<Task> queue =
        scheduler->RunTask(std::make_shared<TaskQueue>(std::vector{NoteTask("A"), NoteTask("B")})).get();
    queue->Aborted.Add(Noter("aborted"));
    Pass();
    queue->Abort();
    Pass(5);
    // Abort is a request that takes effect in the next pass, hence "aborted2". The children are
    // not aborted with their queue and run on.
    EXPECT_EQ(notes, "aborted2 A2 B3");
    EXPECT_FALSE(queue);
}

TEST_F(TaskTest, AbortAllSparesTheRunningQueuedTaskWhichTryDequeueAborts) {
    const TaskPtr running = std::make_shared<TimerAsyncTaskBase>(100);
    scheduler->QueueTask(running);
    scheduler->QueueTask(NoteTask("dropped"));
    scheduler->Execute(Noter("listed"))->Aborted.Add(Noter("aborted"));
    // Aborts the listed task and drops the one waiting in the queue, but leaves the running queued
    // task alone.
    scheduler->AbortAll();
    scheduler->QueueTask(NoteTask("next"));
    Pass(2);
    // The running task is only now aborted, which frees the queue for "next" in pass 4.
    EXPECT_TRUE(scheduler->TryDequeue(running));
    EXPECT_FALSE(scheduler->TryDequeue(NoteTask("stranger")));
    Pass(2);
    EXPECT_EQ(notes, "aborted1 next4");
}

TEST_F(TaskTest, ATaskWaitsForOthersButNeverForItself) {
    const TaskPtr slow = scheduler->Execute(Noter("slow"), 250ms);
    const TaskPtr quick = scheduler->Execute(Noter("quick"));
    // The list contains the task itself, and the next statement makes the two wait for each other.
    // Neither may block: a task whose own work is done no longer holds up the other.
    quick->WaitAll({slow, quick});
    slow->WaitAll({quick});
    quick->Complete.Add(Noter("done"));
    Pass();
    // Its work is over, but its Complete event waits for the slow task, until pass 3.
    EXPECT_EQ(quick->State(), TaskState::CompletedAndWait);
    Pass(4);
    EXPECT_EQ(notes, "quick1 slow3 done3");
}

struct Counter : Tracked {
    TaskRoutine CountInto(int* count) {
        // The routine reads a member on each turn, so it must not be resumed once the counter is
        // gone.
        for (;; ++*count) co_yield tick;
    }

    TaskNextTick tick;
};

TEST_F(TaskTest, ARoutineEndsWithItsOwner) {
    int count = 0;
    auto counter = std::make_unique<Counter>();
    const TaskPtr task = scheduler->Execute(counter->CountInto(&count));
    Pass(4);
    counter.reset();
    Pass(2);
    // As in the routine above, a fresh tick takes two passes and a reused one takes one: the count
    // rises in passes 3 and 4. The two passes without an owner add nothing.
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(task->IsAborted());
}

TEST_F(TaskTest, AStepMayDestroyItsSchedulerAndNothingLeaks) {
    // The test keeps the child but not the queue, so the handle empties only if the child does not
    // own its parent.
    const auto child = std::make_shared<TimerAsyncTaskBase>(100);
    const Handle<Task> queue = scheduler->RunTask(std::make_shared<TaskQueue>(std::vector<TaskPtr>{child})).get();
    Pass();
    // The scheduler is destroyed by a step it is running. The task after it must then not run,
    // even in the same pass.
    scheduler->Execute([&] { scheduler.reset(); });
    scheduler->Execute(Noter("never"));
    Pass(2);
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(queue);
}

TaskRoutine Travel(std::vector<std::thread::id>* threads) {
    co_yield TaskBackgroundThread();
    threads->push_back(std::this_thread::get_id());
    co_yield TaskMainThread();
    threads->push_back(std::this_thread::get_id());
}

// Far longer than the test, so this routine can end only by being aborted.
TaskRoutine SleepLong() { co_yield 1000h; }

TEST_F(TaskTest, BackgroundWorkComesBackToTheMainThreadAndStopsWithTheScheduler) {
    std::vector<std::thread::id> threads;
    const TaskPtr traveller = scheduler->Execute(Travel(&threads));
    const TaskPtr aborted = scheduler->Execute(SleepLong(), TaskThreadExecute::Background);
    const TaskPtr sleeper = scheduler->Execute(SleepLong(), TaskThreadExecute::Background);
    aborted->Abort();
    // Background work needs real time, while the passes bring it back to the main thread. The
    // limit on the tries turns a hang into a failure.
    for (int tries = 0; tries < 10'000 && !(traveller->IsCompleted() && aborted->IsAborted()); ++tries) {
        std::this_thread::sleep_for(1ms);
        Pass();
    }
    EXPECT_THAT(threads, testing::ElementsAre(testing::Ne(std::this_thread::get_id()), std::this_thread::get_id()));
    EXPECT_TRUE(aborted->IsAborted());
    scheduler->Dispose();
    // No pass follows the disposal, so the state stays at the request and does not move on to
    // aborted.
    EXPECT_EQ(sleeper->State(), TaskState::AbortRequested);
}

struct NotingTimer : TimerAsyncTaskBase {
    explicit NotingTimer(TaskTest& test) : TimerAsyncTaskBase(0.25f, 0.15f), test(test) {}

    void OnTimerStartedCallback() override { test.Note("start"); }
    // The factor is the share of the duration that has passed since the delay ended. In pass 3,
    // 0.2 seconds have gone by: less the delay of 0.15, that is 0.05 of 0.25, or 0.2.
    void OnTimerUpdatedCallback() override { test.Note(fmt::format("{:.1f}@", CalculateTimeLerpFactor())); }
    void OnTimerFinishedCallback() override { test.Note("finish"); }

    TaskTest& test;
};

TEST_F(TaskTest, ATimedTaskWaitsItsDelayThenUpdatesUntilItsDurationIsOver) {
    scheduler->RunTask(std::make_shared<NotingTimer>(*this))->Complete.Add(Noter("done"));
    Pass(3);
    // Longer passes of 0.15 seconds bring the factor to 0.8 and then past the end, where it is
    // held at 1.0.
    Pass(5, 0.15);
    EXPECT_EQ(notes, "start3 0.2@3 0.8@4 1.0@5 finish5 done6");
}

TEST_F(TaskTest, APlannedTaskFollowsTheServersClock) {
    constexpr int64_t ServerTime = 1'600'000'000;
    TimeHelper::SetServerTimeUTC(ServerTime);
    // The local clock is set back 400 days, so a task that followed it would not fall due in this
    // test.
    Clock::SetUtcNow(Clock::UtcNow() - 24h * 400);
    EXPECT_EQ(TimeHelper::UtcNow().ToIso(), "2020-09-13T12:26:40");
    scheduler->RunTask(std::make_shared<PlannedTask>(ServerTime + 10, [&] { Note("due"); }));
    const TaskPtr dropped =
        scheduler->RunTask(std::make_shared<PlannedTask>(ServerTime + 10, [&] { Note("dropped"); }));
    for (int second = 1; second <= 15; ++second) {
        // Set before the pass, so that in pass 10 the task sees exactly its due time.
        TimeHelper::SetServerTimeUTC(ServerTime + second);
        // Aborted one second before it is due, so it must not run when its time comes.
        if (second == 9) dropped->Abort();
        Pass(1, 1);
    }
    EXPECT_EQ(notes, "due10");
}

}  // namespace
}  // namespace hv
