/*
 * Registers the drop-down as a component, adding no behaviour.
 */
#include "system/views/DropdownOverride.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::system {

HV_COMPONENT(DropdownOverride);

}  // namespace hv::system
