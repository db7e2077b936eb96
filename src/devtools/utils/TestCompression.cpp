/*
 * Registers the empty TestCompression component through HV_COMPONENT and does nothing else.
 */
#include "devtools/utils/TestCompression.hpp"

namespace hv::devtools {

HV_COMPONENT(TestCompression);

}  // namespace hv::devtools
