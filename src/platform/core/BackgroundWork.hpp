#pragma once

namespace hv {

/// How hard the game's work off its own thread (its files, the store's transfers) may press on the disk, against the
/// game's own thread and the other programs of the machine.
enum class ThreadPriority { Low, BelowNormal, Normal, High };

/// The threads that do the game's background loading and writing, which take the chosen priority for their disk
/// work, from when they join to when they leave.
class BackgroundWork {
public:
    /// Changes the threads that have joined too. Normal until set.
    static void SetLoadingPriority(ThreadPriority priority);
    static ThreadPriority LoadingPriority();

    /// On the thread itself, when it begins its work and when it ends it.
    static void Join();
    static void Leave();

    /// The disk priority that the operating system gives the calling thread, in its best-effort class: 0, the
    /// highest, to 7, the lowest.
    static int CurrentThreadDiskLevel();
};

}  // namespace hv
