/*
 * Implements the type-checked access to a referenced object and its change of view.
 */
#include "framework/injection/AnyObject.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/injection/IDisposable.hpp"

namespace hv {

AnyObject AnyObject::SeenAs(TypeId base, Upcast upcast) const {
    AnyObject seen = *this;
    // Only pointer and type change; owner and identity stay, so IsSame still matches.
    seen._pointer = upcast(_pointer);
    seen._type = base;
    return seen;
}

void* AnyObject::PointerAs(TypeId type) const {
    // Demands the exact type, not a base; an empty reference passes and yields null.
    if (_pointer && type != _type) {
        throw std::invalid_argument(fmt::format("Cannot cast {} to {}", _type.Name(), type.Name()));
    }
    return _pointer;
}

void AnyObject::DisposeIfDisposable() const {
    if (auto* disposable = As<IDisposable>()) {
        disposable->Dispose();
    }
}

}  // namespace hv
