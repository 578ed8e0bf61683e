/*
 * Edits a line of text at its end and shows it as one rendered picture, or as bitmap glyphs when
 * the typeface cannot show it. Typed input arrives through insertText and deleteBackward, which
 * consult the hooks and pass the new text to setText, where the picture or fallback layout is
 * rebuilt. The input service holds the one text sink, and being that sink is what having the
 * keyboard means. Opened typefaces are shared by all fields through a service.
 */
#include "engine/text/TextField.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

class Typefaces {
public:
    Typefaces() { TTF_Init(); }
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;
    ~Typefaces() {
        // The fonts must be closed while the library still runs. Left to the member's own
        // destructor, they would be closed after TTF_Quit.
        open_.clear();
        TTF_Quit();
    }

    // False when the font cannot be opened, which sends setText to the fallback font. One
    // character without a glyph is enough to refuse the whole text.
    bool canShow(const std::string& file, float size, std::string_view text) {
        TTF_Font* font = get(file, size);
        return font &&
               std::ranges::all_of(decodeUtf8(text), [&](char32_t c) { return TTF_GlyphIsProvided32(font, c); });
    }

    /// White on nothing. Null when the font is missing or the text has no picture.
    Ref<Texture> render(const std::string& file, float size, const std::string& text) {
        TTF_Font* font = get(file, size);
        // White, so that the paint's colour can tint the picture when it is drawn.
        SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr;
        if (!surface)
            return nullptr;
        auto image = Image::fromSurface(*surface);
        SDL_FreeSurface(surface);
        return image ? make<Texture>(std::move(*image), contentScale()) : nullptr;
    }

private:
    struct Close {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    static float contentScale() { return static_cast<float>(Engine::current().config().contentScale); }

    TTF_Font* get(const std::string& file, float size) {
        // The font is opened at the size it has on the picture, for sharpness: size 24 at a
        // content scale of 2 opens at 48 pixels. Each pixel size of a file is an entry of its own.
        const auto pixels = static_cast<int>(std::lround(size * contentScale()));
        // A failed open leaves a null entry, so a later call looks for the file and reports again.
        auto& font = open_[{file, pixels}];
        if (!font) {
            if (const auto path = files().find(file))
                font.reset(TTF_OpenFont(path->c_str(), pixels));
            if (!font)
                reportMissing("font", file);
        }
        return font.get();
    }

    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, Close>> open_;
};

} // namespace

TextField::TextField(std::string_view fontFile, float fontSize) : fontFile_(fontFile), fontSize_(fontSize) {
    setAnchor(anchor::kCenter);
    // An empty field has no width but the height of its font, which gives the caret its place.
    setSize({0, fontSize});
}

TextField::~TextField() {
    // Without the hooks: their owner may be gone.
    if (hasKeyboard())
        input().setTextSink(nullptr);
}

void TextField::setFallbackFont(std::string_view fontFile) {
    fallbackFont_ = fonts().load(fontFile);
    // Builds the text again, since the choice between picture and fallback may now turn out
    // differently.
    setText(text_);
}

void TextField::setText(std::string_view text) {
    text_ = text;
    // Both results are reset first, so that nothing of the old text stays when the new one is
    // empty or cannot be rendered.
    picture_ = nullptr;
    fallbackLayout_ = {.size = {0, fontSize_}};
    if (!text_.empty()) {
        auto& typefaces = service<Typefaces>();
        // Without a fallback font the typeface is used whatever it lacks.
        if (fallbackFont_ && !typefaces.canShow(fontFile_, fontSize_, text_))
            fallbackLayout_ = layOutText(*fallbackFont_, text_, {});
        else
            picture_ = typefaces.render(fontFile_, fontSize_, text_);
    }
    setSize(picture_ ? picture_->size() : fallbackLayout_.size);
}

int TextField::characterCount() const {
    return static_cast<int>(engine::characterCount(text_));
}

void TextField::attachKeyboard() {
    if (hasKeyboard())
        return;
    input().setTextSink(this);
    if (hooks_.attached)
        hooks_.attached();
}

void TextField::detachKeyboard() {
    if (!hasKeyboard())
        return;
    // The sink is cleared before the hook runs, so a hook that calls detachKeyboard again finds
    // nothing to do.
    input().setTextSink(nullptr);
    if (hooks_.detached)
        hooks_.detached();
}

bool TextField::hasKeyboard() const {
    // Asked anew each time instead of kept in a flag, so it turns false as soon as another sink is
    // set.
    return input().textSink() == this;
}

void TextField::insertText(std::string_view text) {
    // One by one, so that a limit holds for a whole phrase from an input method too.
    while (!text.empty()) {
        const std::string_view character = firstCharacters(text, 1);
        text.remove_prefix(character.size());
        const char32_t code = decodeUtf8(character).front();
        // Control characters other than the line feed are dropped, as are invalid bytes, which
        // decode to the replacement character.
        const bool typable = code == '\n' || (code >= ' ' && code != kReplacementCharacter);
        // The hook sees the text with all earlier characters already appended, and it is asked
        // about a line feed too.
        if (!typable || (hooks_.inserting && !hooks_.inserting(character)))
            continue;
        if (code == '\n') {
            // What follows the line feed is discarded: "ab\ncd" appends "ab" and gives up the
            // keyboard.
            detachKeyboard();
            return;
        }
        setText(text_ + std::string(character));
    }
}

void TextField::deleteBackward() {
    if (text_.empty())
        return;
    // Cuts a whole character, however many bytes it has. This is a copy made before the hook runs,
    // so the hook still finds the full text, and any change it makes to it is overwritten below.
    const std::string kept(firstCharacters(text_, engine::characterCount(text_) - 1));
    if (hooks_.deleting)
        hooks_.deleting(text_.substr(kept.size()));
    setText(kept);
}

void TextField::onExit() {
    // Unlike the destructor, this runs the detached hook.
    detachKeyboard();
}

void TextField::draw(Renderer& renderer, const DrawState& state) const {
    const Transform transform = renderer.snapped(state.transform);
    if (picture_)
        renderer.drawQuad({Rect::of(size()), {0, 0, 1, 1}}, transform, {picture_.get(), color(), state.alpha});
    else if (fallbackFont_)
        renderer.drawQuads(
            fallbackLayout_.glyphs, transform,
            {.texture = &fallbackFont_->texture(), .color = color(), .alpha = state.alpha, .brightOnly = true});
    if (hasKeyboard()) {
        // Stands 2 to the right of the text, outside the node's size, and is centred on its
        // height: a picture 30 high with font size 24 puts it at y = 3.
        const Rect caret{width() + 2, (height() - fontSize_) / 2, 2, fontSize_};
        renderer.drawQuad({caret}, transform, {.color = color(), .alpha = state.alpha});
    }
}

} // namespace engine
