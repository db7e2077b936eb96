#pragma once

namespace hv {

/// The process's memory as the system counts it.
class Memory {
public:
    /// Gives the pages that the allocator keeps free back to the system. Blocks freed between live ones otherwise stay
    /// in the resident size, however much of the heap has been let go of.
    static void ReturnFreePages();
    /// From now on every block of 128 KiB or more has pages of its own, which go back to the system as soon as it is
    /// freed. Otherwise freeing one such block raises the size from which blocks have their own pages to that block's,
    /// and the large blocks after it are cut from the heaps of whichever threads asked for them, which keep them.
    static void GiveLargeBlocksPagesOfTheirOwn();
};

}  // namespace hv
