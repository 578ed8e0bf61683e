/*
 * Turns batches and clips into OpenGL ES 2 calls. Three programs share one vertex shader, one set
 * of attribute slots and a window size, so draw() can switch between them freely. beginFrame()
 * comes first in a frame and resets what the last one left behind; scissor and stencil settings
 * then persist from draw to draw. The stencil buffer is cleared by the first markStencil() of a
 * frame.
 */
#include "engine/render/Device.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Fixed slots, the same in all programs, so draw() need not ask for locations.
enum Attribute : GLuint { kPosition, kUv, kColor };

// Maps window coordinates to the -1 to 1 that OpenGL expects: in a window 800 wide, x = 0 becomes
// -1, 400 becomes 0 and 800 becomes 1.
constexpr const char* kVertexShader = R"(
    uniform vec2 windowSize;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        texel = uv;
        tint = color;
        gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
    })";

// Goes before each fragment shader, because OpenGL ES 2 gives floats no default precision there
// and high precision is optional.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;
    varying vec4 tint;
    )";

constexpr const char* kPlainShader = "void main() { gl_FragColor = tint; }";
constexpr const char* kTexturedShader = "void main() { gl_FragColor = texture2D(picture, texel) * tint; }";
// Fades out dark pixels. For an opaque one, a brightness of 0.3 or less gives nothing, 0.55 gives
// half and 0.8 or more the whole pixel. The threshold shrinks with alpha, to 0.15 at an alpha of
// 0.5.
constexpr const char* kBrightOnlyShader = R"(
    void main() {
        vec4 pixel = texture2D(picture, texel);
        float brightness = max(pixel.r, max(pixel.g, pixel.b));
        gl_FragColor = pixel * tint * clamp((brightness - 0.3 * pixel.a) * 2.0, 0.0, 1.0);
    })";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it: the shader lives on while attached and goes with its program.
    glDeleteShader(shader);
}

// Slots must be bound before linking to take effect. A shader that does not compile shows up here
// as a failed link, which is logged; the program's name is returned all the same.
GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, std::string(kFragmentPreamble) + fragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logLine(std::string("the graphics driver refused a shader: ") + reason.data());
    }
    return program;
}

void setEnabled(GLenum feature, bool enabled) {
    if (enabled)
        glEnable(feature);
    else
        glDisable(feature);
}

/// Calls glViewport or glScissor with the pixels whose centres lie in `box`.
void setBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    // Rounds the edges and not the lengths, so boxes that share an edge neither overlap nor leave
    // a gap. From x = 10.4 with a width of 5.2, the edges are 10 and 16, thus 6 pixels. Negative
    // lengths become 0, as OpenGL refuses them.
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint left = whole(box.x);
    const GLint bottom = whole(box.y);
    set(left, bottom, std::max(whole(box.right()) - left, 0), std::max(whole(box.top()) - bottom, 0));
}

} // namespace

// The order must follow Shading, whose value draw() uses as the index.
Device::Device() : programs_{linkProgram(kPlainShader), linkProgram(kTexturedShader), linkProgram(kBrightOnlyShader)} {}

Device::~Device() {
    // A program still in use would not be deleted until another took its place.
    glUseProgram(0);
    for (const GLuint program : programs_)
        glDeleteProgram(program);
}

void Device::beginFrame(const Rect& viewport, Size windowSize) {
    drawCalls_ = 0;
    stencilCleared_ = false;
    // Uniforms belong to a program and keep their value, so they are sent again only when the size
    // changes.
    if (std::exchange(windowSize_, windowSize) != windowSize) {
        for (const GLuint program : programs_) {
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "windowSize"), windowSize.width, windowSize.height);
        }
    }
    for (const GLuint attribute : {kPosition, kUv, kColor})
        glEnableVertexAttribArray(attribute);
    // Must precede the clear: glClear obeys the scissor but not the viewport, so black also fills
    // the borders around the viewport.
    for (const GLenum feature : {GL_DITHER, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(feature);
    // The source factor is one because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setBox(glViewport, viewport);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::draw(const Material& material, std::span<const Vertex> vertices) {
    if (vertices.empty())
        return;
    glUseProgram(programs_[static_cast<std::size_t>(material.shading)]);
    setEnabled(GL_BLEND, material.blended);
    // Without a texture the last one stays bound, which is harmless to the plain shader as it
    // samples none.
    if (material.texture)
        material.texture->bind();
    // These are pointers into the caller's memory, so the vertices must stay put until
    // glDrawArrays returns, and no array buffer may be bound.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].uv);
    // Normalised, so that a byte of 255 arrives in the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
}

void Device::setScissor(const Rect& box) {
    glEnable(GL_SCISSOR_TEST);
    setBox(glScissor, box);
}

void Device::markStencil(std::span<const Vertex> triangles, unsigned bit, bool set) {
    // Most frames have no stencil at all, and are spared the clearing.
    if (!std::exchange(stencilCleared_, true)) {
        // Clearing obeys both the scissor and the stencil mask, so both are opened to reach the
        // whole buffer.
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // The test always passes and the reference is written through the mask. With bit 4, setting
    // writes 4 and clearing writes 0, while the other bits keep their values.
    glStencilFunc(GL_ALWAYS, set ? static_cast<GLint>(bit) : 0, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    draw({.blended = false}, triangles);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here marking has ended, but the test still passes everywhere until requireStencil()
    // sets a new one.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// A mask of 3 with a value of 1 demands the lowest bit set and the next one clear.
void Device::requireStencil(unsigned mask, unsigned value) {
    setEnabled(GL_STENCIL_TEST, mask != 0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(value), mask);
}

Image Device::read(int width, int height) const {
    Image image{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, whereas an Image starts at the top. Of 5 rows, 0 and 4
    // then 1 and 3 are swapped, and row 2 stays.
    const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    // Blending may leave any alpha in the frame, so the picture is made opaque.
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

} // namespace engine
