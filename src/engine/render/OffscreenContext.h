#pragma once

namespace engine {

// An OpenGL ES 3 context that needs no display. It is current on the thread that made it for as long
// as it lives, and has no framebuffer of its own: draw with Renderer::Capture.
class OffscreenContext {
public:
    // Throws std::runtime_error when the machine has no driver for it.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* m_Display = nullptr;
    void* m_Context = nullptr;
};

}  // namespace engine
