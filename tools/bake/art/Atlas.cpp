/*
 * Packs images into one texture, keeping a list of free rectangles that may overlap. packAtlas
 * sets equal images aside, sorts the others from tall to low and has layOut try ever wider
 * textures, each with a fresh Packer. The layout it settles on is painted, and each input image,
 * repeated or not, gets its spot in input order.
 */
#include "bake/art/Atlas.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace bake {
namespace {

// Pixels of border around each image. layOut reserves them and Image::paste fills them, so both
// must use the same number.
constexpr int kExtrusion = 1;
constexpr int kWidthStep = 256;

struct Room {
    int x, y, width, height;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool overlaps(const Room& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    bool holds(const Room& o) const { return x <= o.x && y <= o.y && o.right() <= right() && o.bottom() <= bottom(); }
};

/// Keeps every largest empty rectangle, and puts each newcomer into the highest one that takes it.
class Packer {
public:
    explicit Packer(int width) : free_{{0, 0, width, kMaxTextureSide}} {}

    std::optional<Room> place(int width, int height) {
        std::optional<Room> best;
        for (const Room& room : free_) {
            const bool higher = !best || std::tie(room.y, room.x) < std::tie(best->y, best->x);
            if (higher && width <= room.width && height <= room.height)
                best = Room{room.x, room.y, width, height};
        }
        if (best)
            occupy(*best);
        return best;
    }

private:
    // Cuts each free room that `used` touches into what is left of it, right of it, above and
    // below. These rests may overlap each other. In an empty 256 x 4096 room, a 100 x 50 one at
    // the corner leaves 156 x 4096 on the right and 256 x 4046 below; the other two are empty and
    // dropped.
    void occupy(const Room& used) {
        std::vector<Room> rests;
        for (const Room& room : free_) {
            if (!room.overlaps(used))
                continue;
            rests.push_back({room.x, room.y, used.x - room.x, room.height});
            rests.push_back({used.right(), room.y, room.right() - used.right(), room.height});
            rests.push_back({room.x, room.y, room.width, used.y - room.y});
            rests.push_back({room.x, used.bottom(), room.width, room.bottom() - used.bottom()});
        }
        std::erase_if(free_, [&](const Room& room) { return room.overlaps(used); });
        std::erase_if(rests, [](const Room& rest) { return rest.width <= 0 || rest.height <= 0; });
        // Largest first, because a rest is tested only against rooms already in the list. A small
        // one added before the room that holds it would stay as a useless double.
        std::ranges::stable_sort(rests, std::greater{}, [](const Room& rest) { return rest.width * rest.height; });
        for (const Room& rest : rests) {
            if (std::ranges::none_of(free_, [&](const Room& room) { return room.holds(rest); }))
                free_.push_back(rest);
        }
    }

    std::vector<Room> free_;
};

struct Layout {
    std::vector<Atlas::Spot> spots;
    int width = 1;
    int height = 1;
};

std::optional<Layout> layOut(const std::vector<Image>& images, const std::vector<size_t>& order, int width) {
    Packer packer(width);
    Layout layout{std::vector<Atlas::Spot>(images.size())};
    for (const size_t i : order) {
        const auto room = packer.place(images[i].width() + 2 * kExtrusion, images[i].height() + 2 * kExtrusion);
        if (!room)
            return std::nullopt;
        layout.spots[i] = {room->x + kExtrusion, room->y + kExtrusion};
        layout.width = std::max(layout.width, room->right());
        layout.height = std::max(layout.height, room->bottom());
    }
    return layout;
}

} // namespace

std::optional<Atlas> packAtlas(const std::vector<Image>& images) {
    std::vector<size_t> originals;
    std::vector<size_t> distinct;
    for (size_t i = 0; i < images.size(); ++i) {
        // This finds the first equal image, so for A, B, A the originals are 0, 1, 0 and the
        // distinct ones 0 and 1.
        originals.push_back(size_t(std::ranges::find(images, images[i]) - images.begin()));
        if (originals[i] == i)
            distinct.push_back(i);
    }
    std::ranges::stable_sort(distinct, std::greater{},
                             [&](size_t i) { return std::pair(images[i].height(), images[i].width()); });

    // The narrowest layout that is no taller than wide wastes little.
    std::optional<Layout> layout;
    // A failure at one width just leads to the next. At the last width every layout that succeeds
    // passes the height test, since no room reaches below kMaxTextureSide.
    for (int width = kWidthStep; width <= kMaxTextureSide; width += kWidthStep) {
        layout = layOut(images, distinct, width);
        if (layout && layout->height <= width)
            break;
    }
    if (!layout)
        return std::nullopt;

    Atlas atlas{Image(layout->width, layout->height)};
    for (const size_t i : distinct)
        atlas.texture.paste(images[i], layout->spots[i].x, layout->spots[i].y, kExtrusion);
    // Only distinct images were given a spot in the layout, so a repeated one must look up its
    // original's.
    for (const size_t original : originals)
        atlas.spots.push_back(layout->spots[original]);
    return atlas;
}

} // namespace bake
