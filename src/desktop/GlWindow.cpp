/*
 * Opens the game's SDL window with its OpenGL ES 2 context and measures it. The order in open
 * matters: startVideo chooses a driver and starts SDL's video, then the context format is set, and
 * then the window and its context are made. A failure returns a message and leaves what was
 * already made to the destructor, which undoes it in reverse. Measuring, setIcon and present need
 * a window that has been opened.
 */
#include "desktop/GlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

namespace cliffhop {
namespace {

constexpr int kMinimumWidth = 240;
constexpr int kMinimumHeight = 160;

void chooseContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Uint32 windowFlags(GlWindow::Mode mode) {
    constexpr Uint32 kOnDisplay = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    switch (mode) {
    case GlWindow::Mode::Windowed: return kOnDisplay;
    case GlWindow::Mode::Fullscreen: return kOnDisplay | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case GlWindow::Mode::Offscreen: break;
    }
    // Off screen the window stays hidden, and it is neither resizable nor dense, so the frame
    // keeps the size that was asked for.
    return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
}

/// SDL falls back to a driver that shows nothing without saying so.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    // At least 1 each way, because displayPixelHeight and the mouse code divide by these sizes.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

GlWindow::~GlWindow() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<std::string> GlWindow::open(Size size, Mode mode) {
    if (auto failure = startVideo(mode))
        return failure;
    // The game reads the frame's shape at once, before a window manager would have enlarged the window.
    if (SDL_Rect display{}; mode == Mode::Fullscreen && SDL_GetDisplayBounds(0, &display) == 0)
        size = {static_cast<float>(display.w), static_cast<float>(display.h)};
    // Must come before the window is created, since SDL chooses the window's pixel format from
    // these attributes.
    chooseContextFormat();
    window_ = SDL_CreateWindow("Cliffhop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                               static_cast<int>(size.height), windowFlags(mode));
    if (window_)
        context_ = SDL_GL_CreateContext(window_);
    // Covers a failed window too: without one the context is not attempted and stays null.
    if (!context_)
        return fmt::format("cannot open a window with OpenGL ES 2: {}", SDL_GetError());
    if (mode != Mode::Offscreen) {
        SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
        SDL_GL_SetSwapInterval(1); // Only against tearing: it may fail, and frames are paced by the clock.
    }
    return std::nullopt;
}

std::optional<std::string> GlWindow::startVideo(Mode mode) {
    // The program chooses what signals do (listenForStopSignals()).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mode == Mode::Offscreen) {
        // The override priority wins over an SDL_VIDEODRIVER set in the environment, to which a
        // plain SDL_SetHint would yield.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        // There can be no Wayland display, and looking for one prints a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Remembered so that the destructor shuts down video only if it was started here.
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The order of the tests matters: hasDisplay makes a string_view of the driver's name, which
    // is null while video is not started.
    if (mode != Mode::Offscreen && (!videoStarted_ || !hasDisplay()))
        return "there is no display to open a window on";
    if (!videoStarted_)
        return fmt::format("cannot draw off screen: {}", SDL_GetError());
    return std::nullopt;
}

void GlWindow::setIcon(const std::string& path) {
    // An image that cannot be loaded leaves the window's icon as it was.
    if (SDL_Surface* icon = IMG_Load(path.c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

Size GlWindow::frameSize() const {
    return measure(window_, SDL_GL_GetDrawableSize);
}

Size GlWindow::pointSize() const {
    return measure(window_, SDL_GetWindowSize);
}

float GlWindow::displayPixelHeight() const {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0)
        return frameSize().height;
    // The display's bounds are in points, so they are scaled by pixels per point. With a window
    // 640 points and 1280 pixels tall on a display of 900 points, this gives 900 * 1280 / 640 =
    // 1800.
    return static_cast<float>(bounds.h) * frameSize().height / pointSize().height;
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace cliffhop
