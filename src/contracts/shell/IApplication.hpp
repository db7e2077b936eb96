#pragma once

#include "framework/events/OneListener.hpp"

namespace hv::shell {

/// The life of the application, as events.
class IApplication {
public:
    virtual ~IApplication() = default;

    OneListener<> PAUSE;
    OneListener<> RESUME;
    OneListener<> START;
    OneListener<> QUIT;
    /// True when the focus was gained.
    OneListener<bool> FOCUS;
};

}  // namespace hv::shell
