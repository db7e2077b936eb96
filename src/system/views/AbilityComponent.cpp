/*
 * Registers the component and ties each of its object references to a field name.
 */
#include "system/views/AbilityComponent.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::system {

HV_COMPONENT(AbilityComponent);

void AbilityComponent::Describe(Fields<AbilityComponent>& f) {
    // None of these fields is marked Required, so code that uses the getters should be ready for
    // null.
    f("crossFireWorks", &AbilityComponent::_crossFireWorks);
    f("hammer", &AbilityComponent::_hammer);
    f("rocketMaker", &AbilityComponent::_rocketmaker);
    f("colorMagnet", &AbilityComponent::_colorMagnet);
    f("abilityContainer", &AbilityComponent::_abilityContainer);
}

}  // namespace hv::system
