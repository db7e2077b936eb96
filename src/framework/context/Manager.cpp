/*
 * Guards initialisation with a flag that the two object entries set before they run the
 * overridable work and that FinishInitialization clears.
 */
#include "framework/context/Manager.hpp"

#include <stdexcept>

namespace hv {

void IInitialize::Initialize() {
    if (!_initState) {
        throw std::logic_error("can't invoke method directly");
    }
}

StepSequence IInitialize::InitializeAsync() {
    Initialize();
    co_yield NextPass;
}

void IInitialize::InitializeObject() {
    _initState = true;
    Initialize();
    FinishInitialization();
}

StepSequence IInitialize::InitializeObjectAsync() {
    _initState = true;
    co_yield InitializeAsync();
    FinishInitialization();
}

void IInitialize::FinishInitialization() {
    // Listeners run before the flags change, so they still see Initialized() as false after a
    // first initialisation.
    INITIALIZE.Invoke();
    _initState = false;
    _initialized = true;
}

}  // namespace hv
