/*
 * Draws a track into one PNG, as rows stacked from top to bottom. writeOverview cuts the track
 * into rows and adds up their heights, because the canvas needs its full size before anything is
 * painted. It then sorts a copy of the objects by depth and has a Painter draw each row from back
 * to front. Art supplies the pictures by name, from sprite sheets or from single texture files.
 * Failures to read a picture or write the result are thrown as exceptions.
 */
#include "bake/track/Overview.h"

#include "bake/art/Owned.h"

#include <algorithm>
#include <cairo.h>
#include <fmt/format.h>
#include <map>
#include <tinyxml2.h>

namespace bake::track {
namespace {

using Canvas = Owned<cairo_surface_t, cairo_surface_destroy>;

// In pixels of the finished PNG, so a row covers 2000 units of track at full scale and 8000 when
// reduced.
constexpr int kPictureWidth = 2000;
constexpr double kReduced = 0.25;
constexpr int kCloseUpRows = 3;

/// The frames and textures of one track, at design size.
class Art {
public:
    // Backgrounds count from 0 but their files from 1: background 0 loads MapBg01. When two sheets
    // share a frame name, the one loaded later wins.
    Art(fs::path assets, const Track& track) : assets_(std::move(assets)) {
        for (const std::string& sheet : track.sheets)
            loadSheet(sheet);
        loadSheet("UIPlayScene");
        loadSheet(fmt::format("MapBg{:02}", track.background + 1));
    }

    // A name that no sheet has supplied is loaded as a texture file on first use and then kept.
    // The map owns the surface, so callers must not destroy it. Such textures get no entry in
    // `sizes_`, and sizeOf throws for them.
    cairo_surface_t* picture(const std::string& name) {
        Canvas& picture = pictures_[name];
        if (!picture)
            picture = load(assets_ / "textures" / name);
        return picture.get();
    }
    Point sizeOf(const std::string& frame) const { return sizes_.at(frame); }

private:
    static Canvas load(const fs::path& file) {
        Canvas canvas(cairo_image_surface_create_from_png(file.c_str()));
        // Cairo reports a failed load through the status of the surface it returns, not through a
        // null pointer.
        if (cairo_surface_status(canvas.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(file.filename().string() + " has not been baked");
        return canvas;
    }

    void loadSheet(const std::string& sheet) {
        const Canvas texture = load(assets_ / (sheet + ".png"));
        tinyxml2::XMLDocument list;
        list.LoadFile((assets_ / (sheet + ".plist")).c_str());
        // The handle passes over missing elements, so a list without the two nested dicts yields
        // no frames instead of a null dereference.
        auto frames = tinyxml2::XMLHandle(list.RootElement()).FirstChildElement("dict").FirstChildElement("dict");
        for (auto* key = frames.FirstChildElement("key").ToElement(); key; key = key->NextSiblingElement("key")) {
            std::vector<double> box; // x, y, width, height
            for (auto* value = key->NextSiblingElement()->FirstChildElement("integer"); value;
                 value = value->NextSiblingElement("integer"))
                box.push_back(value->DoubleText());
            // The checked at() calls throw if a frame has fewer than four integers, before the
            // unchecked indexing below is reached. Further integers are ignored.
            sizes_[key->GetText()] = {box.at(2), box.at(3)};
            // The part keeps its own reference to the sheet's surface, so it outlives the local
            // `texture`.
            pictures_[key->GetText()].reset(
                cairo_surface_create_for_rectangle(texture.get(), box[0], box[1], box[2], box[3]));
        }
    }

    fs::path assets_;
    std::map<std::string, Canvas> pictures_;
    std::map<std::string, Point> sizes_;
};

/// A stretch of the track that makes one row of the picture.
Bounds rowFrom(const Track& track, double left, double width) {
    Points ground;
    for (const Object& object : track.objects) {
        if (object.depth == Depth::Outline && std::abs(object.position.x - left - width / 2) < width / 2 + 256)
            ground.push_back(object.position);
    }
    const Bounds span = Bounds::of(ground);
    return {{left, std::floor(span.low.y - 170)}, {left + width, std::ceil(span.high.y + 470)}};
}

class Painter {
public:
    Painter(cairo_surface_t* canvas, Art& art) : owner_(cairo_create(canvas)), pen_(owner_.get()), art_(art) {}

    // `top` is where the row starts on the canvas. The height is rounded up just as in
    // writeOverview, so that neighbouring rows meet without gap or overlap.
    void paintRow(const Track& track, const Bounds& row, double top, double scale) {
        cairo_save(pen_);
        cairo_translate(pen_, 0, top);
        const double height = std::ceil((row.high.y - row.low.y) * scale);
        cairo_rectangle(pen_, 0, 0, kPictureWidth, height);
        // Objects may reach beyond the row's bounds; the clip keeps them out of the rows above and
        // below.
        cairo_clip(pen_);
        paintBackground(track, height);

        cairo_save(pen_);
        // Turns the y axis upwards. Cairo applies the later translation first, so the row's top
        // left corner lands on 0, 0. At scale 0.25 with the top at y = 700, a point at y = 300
        // comes out 100 pixels down.
        cairo_scale(pen_, scale, -scale);
        cairo_translate(pen_, -row.low.x, -row.high.y);
        for (const Object& object : track.objects) {
            if (object.bounds.high.x > row.low.x && object.bounds.low.x < row.high.x)
                paint(object);
        }
        // The labels need the plain pixel axes back, or their text would be upside down and
        // scaled.
        cairo_restore(pen_);

        cairo_set_source_rgb(pen_, 1, 1, 1);
        cairo_set_font_size(pen_, 14);
        // Starts at the first whole thousand in the row: a row from 1500 gets its first mark at
        // 2000, 500 pixels in at full scale.
        for (double x = std::ceil(row.low.x / 1000) * 1000; x < row.high.x; x += 1000) {
            cairo_move_to(pen_, (x - row.low.x) * scale, height - 6);
            cairo_show_text(pen_, ("|" + numberText(x)).c_str());
        }
        cairo_restore(pen_);
    }

private:
    void paintBackground(const Track& track, double height) {
        const std::string name = fmt::format("map{}_bgft_0.png", track.background + 1);
        // One tile fills the height of the row exactly, and repeats sideways.
        const double scale = height / art_.sizeOf(name).y;
        cairo_save(pen_);
        cairo_scale(pen_, scale, scale);
        useRepeating(name);
        cairo_paint(pen_);
        cairo_restore(pen_);
    }

    void paint(const Object& object) {
        const std::string picture = object.text("imgname");
        const Points& points = object.points;
        switch (object.type) {
        case moTypes::Animation: return sprite(object.text("aniprefix") + "0.png", object);
        case moTypes::Nitro: return sprite("play_icon_nitrogen.png", object);
        case moTypes::TexturedPolygon: return fill(picture, points);
        case moTypes::TexturedRect:
            // The two points are opposite corners; the other two are put between them so that the
            // outline runs round the rectangle.
            return fill(picture, {points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}});
        case moTypes::Bridge:
        case moTypes::Rope:
            // Segments sit at the middles of equal shares, 0.125, 0.375, 0.625 and 0.875 for four,
            // along a straight line without sag. A count of 0 draws nothing.
            for (int i = 0, count = static_cast<int>(object.number("seg_count")); i < count; ++i)
                sprite(picture, between(points[0], points[1], (i + 0.5) / count), heading(points[1] - points[0]), 1);
            return;
        case moTypes::Trigger: return dashedLine(points[0], {points[0].x, points[1].y});
        default:
            if (!picture.empty())
                sprite(picture, object);
        }
    }

    void sprite(const std::string& frame, const Object& object) {
        // `rotate` is stored clockwise, while the overload below takes anticlockwise degrees, as
        // heading() gives them.
        sprite(frame, object.position, -object.number("rotate"), object.number("scale", 1));
    }

    void sprite(const std::string& frame, Point centre, double angle, double scale) {
        cairo_surface_t* picture = art_.picture(frame);
        const Point size = art_.sizeOf(frame);
        cairo_save(pen_);
        cairo_translate(pen_, centre.x, centre.y);
        cairo_rotate(pen_, radians(angle));
        // Pictures have their y axis downwards, so they are flipped back here to stand upright.
        cairo_scale(pen_, scale, -scale);
        cairo_set_source_surface(pen_, picture, -size.x / 2, -size.y / 2);
        cairo_paint(pen_);
        cairo_restore(pen_);
    }

    void useRepeating(const std::string& picture) {
        cairo_set_source_surface(pen_, art_.picture(picture), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(pen_), CAIRO_EXTEND_REPEAT);
    }

    void fill(const std::string& texture, const Points& outline) {
        // Cairo fixes path points by the axes in force when they are added. The outline therefore
        // comes before the changes below, which then move just the texture.
        for (Point point : outline)
            cairo_line_to(pen_, point.x, point.y);
        cairo_save(pen_);
        // Cairo cannot place a pattern more than 32767 pixels away, so its origin follows in whole repeats.
        const double repeat = cairo_image_surface_get_width(art_.picture(texture));
        // With a repeat of 256 and a first point at x = 40000, the origin moves to 39936, and the
        // pattern looks the same as from 0.
        cairo_translate(pen_, std::floor(outline.front().x / repeat) * repeat, 0);
        cairo_scale(pen_, 1, -1);
        cairo_set_antialias(pen_, CAIRO_ANTIALIAS_NONE); // As in the game; otherwise chunks show their seams.
        useRepeating(texture);
        cairo_fill(pen_);
        cairo_restore(pen_);
    }

    void dashedLine(Point from, Point to) {
        constexpr double kDash = 16;
        cairo_set_source_rgba(pen_, 1, 0, 0.6, 0.7);
        cairo_set_dash(pen_, &kDash, 1, 0);
        cairo_set_line_width(pen_, 4);
        cairo_move_to(pen_, from.x, from.y);
        cairo_line_to(pen_, to.x, to.y);
        cairo_stroke(pen_);
    }

    // Must stay declared before `pen_`, which is initialised from it.
    Owned<cairo_t, cairo_destroy> owner_;
    cairo_t* pen_;
    Art& art_;
};

} // namespace

void writeOverview(const Track& track, const fs::path& assets, const fs::path& png, std::optional<double> closeUpFrom) {
    const double scale = closeUpFrom ? 1 : kReduced;
    const double rowWidth = kPictureWidth / scale;
    // Stopping one short of the end leaves at least one row, even if the close-up is asked for
    // beyond the finish.
    const double from = std::clamp(closeUpFrom.value_or(0), 0.0, track.size.x - 1);
    const double to = closeUpFrom ? std::min(from + kCloseUpRows * rowWidth, track.size.x) : track.size.x;
    std::vector<Bounds> rows;
    // Holds one entry more than `rows`; the last is the height of the whole picture.
    std::vector<double> tops{0};
    for (double left = from; left < to; left += rowWidth) {
        rows.push_back(rowFrom(track, left, rowWidth));
        tops.push_back(tops.back() + std::ceil((rows.back().high.y - rows.back().low.y) * scale));
    }

    Track sorted = track;
    // Stable, so objects of equal depth keep the order in which the track lists them.
    std::ranges::stable_sort(sorted.objects, {}, &Object::depth);
    Art art(assets, track);
    const Canvas canvas(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, static_cast<int>(tops.back())));
    Painter painter(canvas.get(), art);
    for (size_t i = 0; i < rows.size(); ++i)
        painter.paintRow(sorted, rows[i], tops[i], scale);
    if (cairo_surface_write_to_png(canvas.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot write " + png.string());
}

} // namespace bake::track
