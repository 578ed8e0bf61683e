// The small things that every screen is built from: pictures, buttons, texts, figures and bars.
//
//     menu.add(button("dialog_btn_close", [this] { btnClosePress(); }), {panel.width - 50, panel.height - 40});
//     row.add(label(tr(mission.name), {.anchor = anchor::kLeft, .scale = 0.7f}), {20, middle});
#pragma once

#include "core/app/Sound.h"
#include "core/app/StringTable.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "engine/widgets/Menu.h"
#include "kit/base/Namespace.h"

#include <functional>
#include <string_view>

namespace cliffhop {

struct Look {
    Vec2 anchor = anchor::kCenter;
    float scale = 1;
    Color color = kWhite;
    int opacity = 255;
    float rotation = 0;
    /// For labels: the most room, in the parent's pixels, that the text may take before it shrinks. 0 is any.
    float maxWidth = 0;
};

void applyLook(Node& node, const Look& look);

/// A frame of a loaded sheet.
Ref<Sprite> sprite(std::string_view frame, const Look& look = {});
/// A picture file.
Ref<Sprite> picture(std::string_view file, const Look& look = {});
/// The frame or the picture file in the player's language; `name` has no ".png".
Ref<Sprite> localSprite(std::string_view name, const Look& look = {});
Ref<Sprite> localPicture(std::string_view name, const Look& look = {});
/// The icon of an item code; null when the item table does not know it.
Ref<Sprite> itemIcon(int code, const Look& look = {});

/// The frames "<format>" for `count` numbers from `first`, ready for animate().
std::vector<Ref<SpriteFrame>> numberedFrames(std::string_view format, int first, int count);

// Buttons go into a Menu. They are silent: a handler begins with playButtonSound(), so that it sounds the same
// when the back key calls it.

/// Of the frames "<name>.png" and "<name>_on.png".
Ref<MenuItem> button(std::string_view name, std::function<void()> pressed);
/// The same in the player's language.
Ref<MenuItem> localButton(std::string_view name, std::function<void()> pressed);
/// Of frames named in full. Without a pressed frame it darkens under the finger.
Ref<MenuItem> button(std::string_view normalFrame, std::string_view pressedFrame, std::function<void()> pressed);

/// Text in the game's font for the player's language.
Ref<BitmapLabel> label(std::string_view text, const Look& look = {});
Ref<BitmapLabel> labelIn(std::string_view fontFile, std::string_view text, const Look& look = {});
/// The same, wrapped and if need be shrunk into a box.
Ref<BitmapLabel> paragraph(std::string_view text, Size box, HAlign horizontal, VAlign vertical, const Look& look = {});

/// A character map. docs/content.md says what each has beyond the digits.
struct Figures {
    std::string_view file;
    Size cell;
    char first = '0';
};

inline constexpr Figures kNum19{"num_19h01.png", {16, 19}};
inline constexpr Figures kNum20{"num_20h01.png", {13, 20}};
inline constexpr Figures kNum22{"num_22h01.png", {18, 22}};
inline constexpr Figures kNum24Wide{"num_24h01.png", {20, 24}};
inline constexpr Figures kNum24{"num_24h02.png", {16, 24}};
inline constexpr Figures kNum40{"num_40h01.png", {32, 40}};
inline constexpr Figures kNum56{"num_56h01.png", {41, 49}, '/'};
inline constexpr Figures kNumScore{"num_score.png", {28, 36}};

Ref<CharMapLabel> figures(const Figures& map, std::string_view text, const Look& look = {});

/// A bar that fills from the left, placed by its lower-left corner.
Ref<ProgressBar> bar(std::string_view frame, float percent = 0);

enum class Currency { Coins, Jewels };

Ref<Sprite> currencyIcon(Currency currency, const Look& look = {});
/// Adds the currency's icon at `place`, and the amount beginning 30 pixels to the right of that.
void addPrice(Node& parent, Currency currency, int amount, Vec2 place, DrawDepth depth = {});

/// Grows a little past full size in `seconds`, and settles back in 0.05 s.
ActionPtr popIn(float seconds = 0.25f);
/// For ever between 5 pixels above and below `place`.
ActionPtr bobAround(Vec2 place);
/// For ever between a light red and white, to draw the eye to a button.
ActionPtr blush();

} // namespace cliffhop
