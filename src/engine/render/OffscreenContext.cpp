#include "engine/render/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext()
    : m_Display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(m_Display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!m_Context || !eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context))
        throw std::runtime_error("cannot draw without a display: no OpenGL ES 3 driver (is libegl-mesa0 installed?)");
}

// The display is one for the whole process and other threads may be using it, so it is never terminated.
OffscreenContext::~OffscreenContext()
{
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_Display, m_Context);
}

}  // namespace engine
