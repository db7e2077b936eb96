#pragma once

namespace hv {

/// The process's memory as the system counts it.
class Memory {
public:
    /// Gives the pages that the allocator keeps free back to the system. Blocks freed between live ones otherwise stay
    /// in the resident size, however much of the heap has been let go of.
    static void ReturnFreePages();
};

}  // namespace hv
