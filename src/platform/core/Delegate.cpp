#include "platform/core/Delegate.hpp"

namespace hv {

DelegateIdentity DelegateIdentity::Unique(const void* owner, Liveness life) {
    static std::atomic<uintptr_t> serial{0};
    // No method pointer has this second word, so a lambda never equals a method.
    return {owner, life, {++serial, ~uintptr_t{0}}};
}

}  // namespace hv
