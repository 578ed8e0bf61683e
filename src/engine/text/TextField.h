// One line of text that the player types, in a TrueType font. As large as its text and anchored at its centre.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class TextField : public Node, public TextSink {
public:
    /// Those that are not needed stay empty.
    struct Hooks {
        std::function<void()> attached;
        std::function<void()> detached;
        /// Whether one typed character may be appended. A line feed that is let through gives up the keyboard.
        std::function<bool(std::string_view character)> inserting;
        /// The last character is about to go.
        std::function<void(std::string_view character)> deleting;
    };

    TextField(std::string_view fontFile, float fontSize);
    ~TextField() override;

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    /// A bitmap font of about the same size, for a text with characters that the TrueType font lacks.
    void setFallbackFont(std::string_view fontFile);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    int characterCount() const;

    /// Takes the keyboard, or gives it up, as it also does on leaving the scene. Neither does anything twice.
    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const;

    void insertText(std::string_view text) override;
    void deleteBackward() override;

    std::string_view caption() const override { return text_; }

protected:
    void onExit() override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    std::string fontFile_;
    float fontSize_;
    std::string text_;
    Ref<Texture> picture_;
    Ref<BitmapFont> fallbackFont_;
    TextLayout fallbackLayout_;
    Hooks hooks_;
};

} // namespace engine
