#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {

/// A manager that loads its configuration in the first step of start-up.
class IEarlyInitializeManager : public virtual Injectable {
public:
    /// May be called again, after new files were downloaded.
    virtual void EarlyInit() = 0;

    OneListener<IEarlyInitializeManager&> OnEarlyInitEvent;
};

/// A manager that start-up initialises once, after every early initialisation and with the save applied.
class IInitializeManager : public virtual Injectable {
public:
    virtual void Init() = 0;
};

/// Says when start-up is complete. No binding installs it, and nothing raises `INITIALIZED` yet.
class InitializationManager : public virtual Injectable {
public:
    OneListener<> INITIALIZED;
};

}  // namespace hv::game
