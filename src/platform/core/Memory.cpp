#include "platform/core/Memory.hpp"

#include <malloc.h>

namespace hv {

void Memory::ReturnFreePages() { malloc_trim(0); }

}  // namespace hv
