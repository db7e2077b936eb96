/*
 * Creates the SDK's scene object together with its component on the first call to Instance, then
 * returns that same component while its handle holds.
 */
#include "backoffice/account/CorvellaIdComponent.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::backoffice {
namespace {

PerRun<Handle<CorvellaIdVantorComponent>> instance;

}  // namespace

HV_COMPONENT(CorvellaIdVantorComponent);

CorvellaIdVantorComponent& CorvellaIdVantorComponent::Instance() {
    if (!*instance) *instance = &SceneObject::Create(ObjectName).AddComponent<CorvellaIdVantorComponent>();
    return **instance;
}

}  // namespace hv::backoffice
