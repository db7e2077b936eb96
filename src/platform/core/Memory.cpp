/*
 * Passes two requests to glibc's allocator and ignores what they return.
 */
#include "platform/core/Memory.hpp"

#include <malloc.h>

namespace hv {

void Memory::ReturnFreePages() { malloc_trim(0); }

void Memory::GiveLargeBlocksPagesOfTheirOwn() { mallopt(M_MMAP_THRESHOLD, 128 << 10); }

}  // namespace hv
