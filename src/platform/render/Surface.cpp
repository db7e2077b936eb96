/*
 * Makes an OpenGL ES 3 context on Mesa's surfaceless EGL platform, for drawing with neither a
 * window nor a display server. The context is current on the thread that creates the surface, and
 * should be destroyed on that thread too.
 */
#include "platform/render/Surface.hpp"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "platform/render/Window.hpp"

namespace hv {
namespace {

class OffscreenSurface final : public Surface {
public:
    OffscreenSurface() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
        }
        // A failure to initialise or to bind the API leaves the context at EGL_NO_CONTEXT, so this
        // one check covers every step.
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
            throw DisplayError(
                fmt::format("Cannot draw without a window (EGL error {:#x}); is Mesa installed?", eglGetError()));
        }
    }

    // The EGL display belongs to the process, and the next run finds its driver loaded.
    ~OffscreenSurface() override {
        // Released first, because EGL puts off destroying a context while it is current.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<Surface> Surface::CreateOffscreen() { return std::make_unique<OffscreenSurface>(); }

}  // namespace hv
