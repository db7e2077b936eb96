#pragma once

#include <stdexcept>

namespace hv {

/// Thrown out of a call into the X library once the connection to the X server has broken, where the library by
/// itself would end the process on the spot, with nothing saved. Every later call that reaches the connection throws
/// it again, so that nothing goes on with a connection that is gone.
class X11ConnectionLost : public std::runtime_error {
public:
    X11ConnectionLost() : std::runtime_error("The connection to the X server was lost") {}
};

/// From now on a broken X connection is reported to `lost` and then thrown as X11ConnectionLost. Nothing where the
/// X library is not loaded, as on Wayland.
void ThrowOnLostX11Connection(void (*lost)());

}  // namespace hv
