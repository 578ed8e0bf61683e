// A window with a current OpenGL ES 2 context, on the display or off screen. It must outlive the Engine.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace cliffhop {

class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// Opens it, or says in one line why it cannot.
    [[nodiscard]] std::optional<std::string> open(Size size, Mode mode);
    bool isOpen() const { return context_ != nullptr; }
    void setIcon(const std::string& path);

    /// In real pixels.
    Size frameSize() const;
    /// In the units of mouse positions, which on a dense display are larger than pixels.
    Size pointSize() const;
    /// How tall the frame would be if it filled its display.
    float displayPixelHeight() const;

    /// Shows what was drawn.
    void present();

private:
    std::optional<std::string> startVideo(Mode mode);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace cliffhop
