#pragma once

#include <stdexcept>

#include "engine/base/BoardPart.hpp"

namespace hv::engine {

/// Raised when the level's configuration is read before one is loaded.
class ServiceNotInitializedException : public std::logic_error {
public:
    ServiceNotInitializedException()
        : logic_error("Error! Service is not initialized! You Need to initialize component via Init method!") {}
};

/// A row of the level's service container. Enrol it with HV_BOARD_SERVICE; every override calls the base first.
class BaseService : public BoardPart {
public:
    /// At the level's end every service is cleaned up before any is disposed. Both stop its tasks and tweens.
    virtual void Cleanup();
    virtual void Dispose();

    /// For a service that owns services of its own: links one of those to the level and initialises it.
    void SafeInitialize(Contexts& contexts, ServicesContext& services);

protected:
    /// Throws unless the container is the caller. Earlier rows are initialised by now; the board may not exist yet.
    virtual void Initialize();

private:
    friend class ServicesContext;

    void SafeInitialize();

    bool _isOnInitialization = false;
};

}  // namespace hv::engine
