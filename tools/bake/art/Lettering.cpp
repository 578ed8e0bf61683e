/*
 * Sets text with Pango and returns each line as SVG path data with its measurements. The work is
 * done at the master size: a layout is made, broken into lines and traced through Cairo, and only
 * the resulting numbers are scaled to the size asked for. The Pango context and the Cairo canvas
 * are kept per thread and reused, so each call sets the language and clears the path before using
 * them.
 */
#include "bake/art/Lettering.h"

#include "bake/art/Owned.h"
#include "bake/art/Typefaces.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

/// Text is set at one large size and scaled, so that its proportions do not depend on the size asked for.
constexpr double kMasterSize = 256;

/// Ideographs fill their square, and would dwarf the Latin capitals beside them.
constexpr double kCjkScale = 0.88;

using Layout = Owned<PangoLayout, g_object_unref>;

/// Without bounds, because Cairo leaves out the glyphs that lie more than ten letters beyond a surface's edge.
cairo_t* scratchCanvas() {
    thread_local const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    thread_local const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    return canvas.get();
}

PangoContext* context() {
    thread_local const auto instance = [] {
        // Has to come before the font map is made, so that the map finds the configuration with
        // just our fonts.
        useOnlyOurTypefaces();
        const Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new());
        Owned<PangoContext, g_object_unref> made(pango_font_map_create_context(fonts.get()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting and rounding would fit glyphs to the pixels of the master size, and those shifts
        // would be scaled along with the outlines.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), false);
        return made;
    }();
    return instance.get();
}

// Attribute ranges are byte offsets with an exclusive end: in "A中" the ideograph covers 1 to 4.
// Stepping through the characters relies on the UTF-8 check in makeLayout.
void shrinkIdeographs(PangoLayout* layout, const std::string& text) {
    constexpr gunichar kFirstCjk = 0x2e80;
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const char* c = text.c_str(); *c; c = g_utf8_next_char(c)) {
        if (g_utf8_get_char(c) < kFirstCjk)
            continue;
        PangoAttribute* scale = pango_attr_scale_new(kCjkScale);
        scale->start_index = guint(c - text.c_str());
        scale->end_index = guint(g_utf8_next_char(c) - text.c_str());
        // The list takes ownership of the attribute, so it is not released here.
        pango_attr_list_change(attributes.get(), scale);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

Layout makeLayout(std::string text, const Language& language) {
    // Validation comes first because the steps below walk the bytes unchecked. It also refuses
    // embedded zero bytes, at which shrinkIdeographs would stop early.
    if (!g_utf8_validate(text.c_str(), std::ssize(text), nullptr))
        throw std::invalid_argument("the text is not UTF-8");
    // The typeface's zero has a dot in it, and passes for an eight at small sizes. Its capital O has the right shape.
    std::ranges::replace(text, '0', 'O');
    // The Latin family is asked first, and the CJK one supplies the glyphs it lacks. Japanese and
    // Chinese draw many shared code points differently, hence the choice by language.
    const std::string families = fmt::format("{},{} {}", kLatinFamily, kCjkFamily, language.code == "jp" ? "JP" : "SC");
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_ULTRABOLD);
    pango_font_description_set_absolute_size(font.get(), kMasterSize * PANGO_SCALE);

    // The context is shared by the thread's layouts, so the language is set anew for each one.
    pango_context_set_language(context(), pango_language_from_string(language.code == "jp" ? "ja" : "zh-cn"));
    Layout layout(pango_layout_new(context()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), int(text.size()));
    shrinkIdeographs(layout.get(), text);
    return layout;
}

std::string pathData(const cairo_path_t& path, double scale) {
    constexpr std::string_view kCommands = "MLCZ"; // In the order of cairo_path_data_type_t.
    std::string data;
    // A header's length counts the header itself and its points, so adding it leads to the next
    // header. A curve has length 4, which gives "C" and three points; a close has length 1 and no
    // points.
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        data += kCommands[path.data[i].header.type];
        for (int p = i + 1; p < i + path.data[i].header.length; ++p)
            fmt::format_to(std::back_inserter(data), "{:.2f} {:.2f} ", path.data[p].point.x * scale,
                           path.data[p].point.y * scale);
    }
    return data;
}

TextLine trace(PangoLayoutLine* line, double scale) {
    cairo_t* canvas = scratchCanvas();
    // Drops the previous line's outline, which would otherwise be copied again with this one. The
    // line is then drawn from the origin, so its path and its ink share one coordinate system.
    cairo_new_path(canvas);
    cairo_move_to(canvas, 0, 0);
    pango_cairo_layout_line_path(canvas, line);
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas));

    PangoRectangle ink, logical;
    pango_layout_line_get_extents(line, &ink, &logical);
    const double unit = scale / PANGO_SCALE;
    return {pathData(*path, scale),
            logical.width * unit,
            {ink.x * unit, ink.y * unit, (ink.x + ink.width) * unit, (ink.y + ink.height) * unit}};
}

} // namespace

std::vector<TextLine> setText(const std::string& text, const Language& language, double size, double wrapWidth) {
    const double scale = size / kMasterSize;
    const Layout layout = makeLayout(text, language);
    // The limit is converted to the master size: at size 32 the scale is 0.125, so a width of 100
    // becomes 800. A single word wider than that is not broken and can stick out.
    if (wrapWidth > 0)
        pango_layout_set_width(layout.get(), int(wrapWidth / scale * PANGO_SCALE));
    // Pango would draw a placeholder box for a missing glyph, which would end up in the picture
    // unnoticed.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::invalid_argument(fmt::format("no typeface has all of '{}'", text));

    std::vector<TextLine> lines;
    // The lines belong to the layout, which must outlive this loop.
    for (const GSList* entry = pango_layout_get_lines_readonly(layout.get()); entry; entry = entry->next)
        lines.push_back(trace(static_cast<PangoLayoutLine*>(entry->data), scale));
    return lines;
}

} // namespace bake
