/*
 * Links each injected member into its owner's list as it is constructed, and later resolves it to
 * the bound object or throws.
 */
#include "framework/injection/Inject.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace hv {

InjectionSlot::InjectionSlot(Injectable& owner, TypeId type) : _type(type) {
    (owner._lastSlot ? owner._lastSlot->_next : owner._firstSlot) = this;
    owner._lastSlot = this;
}

void* InjectionSlot::Follow() const {
    if (void* object = Find()) {
        return object;
    }
    throw std::logic_error(fmt::format("Injected {} {}", _type.Name(), _object ? "no longer exists" : "is not bound"));
}

void InjectionSlot::Bind(void* object, const std::shared_ptr<void>& life) {
    _object = object;
    _life = life;
    // An object bound without an owner is never checked for expiry.
    _isWatched = life != nullptr;
}

}  // namespace hv
