/*
 * Raises a flag around Initialize, whose base version throws when the flag is down; the
 * two-argument SafeInitialize attaches first, so injected members are filled before Initialize
 * runs.
 */
#include "engine/base/BaseService.hpp"

namespace hv::engine {

void BaseService::Cleanup() { StopWork(); }

void BaseService::Dispose() { StopWork(); }

void BaseService::Initialize() {
    if (!_isOnInitialization) throw std::logic_error("Initialization method can't be called directly!");
}

void BaseService::SafeInitialize(Contexts& contexts, ServicesContext& services) {
    Attach(contexts, services);
    SafeInitialize();
}

void BaseService::SafeInitialize() {
    _isOnInitialization = true;
    Initialize();
    _isOnInitialization = false;
}

}  // namespace hv::engine
