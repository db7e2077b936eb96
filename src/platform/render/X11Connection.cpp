#include "platform/render/X11Connection.hpp"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace hv {
namespace {

void (*reportLost)() = nullptr;

/// The library calls it with the display unlocked, and would end the process once it returned.
int OnIOError(Display* /*display*/) {
    if (reportLost) reportLost();
    throw X11ConnectionLost();
}

}  // namespace

void ThrowOnLostX11Connection(void (*lost)()) {
    // SDL has loaded the library for itself; the game does not link it.
    void* library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    if (void* set = ::dlsym(library, "XSetIOErrorHandler")) {
        reportLost = lost;
        reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(set)(OnIOError);
    }
    ::dlclose(library);
}

}  // namespace hv
