/*
 * Expands a drawing's XML into plain SVG by recursion. compose starts Composer::expand on the
 * picture's own source; expand settles the parameters, walks the elements through children,
 * repeated and single, and frame scales the result. An include calls expand again for another
 * source, and a label becomes drawn text. Helpers throw std::invalid_argument without a position,
 * and located turns that into a ContentError with file and line. At the end compose adds the
 * palette gradients that the finished SVG refers to and checks the size.
 */
#include "bake/art/Composer.h"

#include "bake/Xml.h"
#include "bake/art/Label.h"
#include "bake/art/SvgIds.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <cmath>
#include <optional>
#include <sstream>

namespace bake {
namespace {

using tinyxml2::XMLElement;

// Sixteen nested includes pass; the seventeenth throws.
constexpr int kDeepestInclude = 16;
constexpr double kLongestSide = 2048;

/// On an <include> or a <label>, these apply to the group around it.
constexpr const char* kGroupAttributes[] = {"transform", "opacity", "filter", "clip-path", "mask", "id"};

/// A drawing scaled to the size asked for. Without a size it is a fragment, which lives in its host's coordinates.
struct Piece {
    std::string svg;
    double width = 0;
    double height = 0;
};

// Takes the entry out of `values`, so that what remains is what nobody has asked for yet. frame
// prints that remainder on its group, include hands it on as parameters, and label reports it as a
// mistake.
std::optional<std::string> extract(Parameters& values, const std::string& key) {
    auto entry = values.extract(key);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

// "12px" gives 12, but any other unit fails in toNumber. The fallback is for a missing value only:
// an empty one throws.
double numberOr(const std::optional<std::string>& value, double fallback) {
    return value ? toNumber(value->ends_with("px") ? value->substr(0, value->size() - 2) : *value) : fallback;
}

std::string printAttributes(const Parameters& attributes) {
    std::string text;
    for (const auto& [key, value] : attributes)
        text += fmt::format(R"( {}="{}")", key, escapeXml(value));
    return text;
}

std::string extractGroupAttributes(Parameters& attributes) {
    Parameters group;
    // Extracting a missing key gives an empty node, and inserting that does nothing.
    for (const char* key : kGroupAttributes)
        group.insert(attributes.extract(key));
    return printAttributes(group);
}

Parameters attributesOf(const XMLElement& element, const Scope& scope) {
    Parameters attributes;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view name = attribute->Name();
        // `if` and `repeat` steer the expansion and are read by single and repeated, so they must
        // not reach the SVG. Namespaces are declared once, by makeDrawing.
        if (name != "if" && name != "repeat" && !name.starts_with("xmlns"))
            attributes[attribute->Name()] = substitute(attribute->Value(), scope);
    }
    return attributes;
}

/// The defaults of <params>, in order, so that each can build on those before it.
void applyDefaults(const XMLElement& params, Scope& scope) {
    for (const auto* attribute = params.FirstAttribute(); attribute; attribute = attribute->Next()) {
        // A given value wins, and its default is then not even evaluated. With a="2" b="{{a *
        // 3}}", b becomes 6, or 15 when the caller gives a as 5.
        if (!scope.parameters.contains(attribute->Name()))
            scope.parameters.emplace(attribute->Name(), substitute(attribute->Value(), scope));
    }
}

Label::Align toAlign(const std::string& name) {
    if (name == "left")
        return Label::Align::Left;
    if (name == "right")
        return Label::Align::Right;
    if (name != "centre" && name != "center")
        throw std::invalid_argument("align is left, centre or right");
    return Label::Align::Centre;
}

/// The width, height and scale among `given`, less those that the drawing works out for itself.
Parameters sizeWanted(const Source& source, Parameters given) {
    for (const char* key : {"width", "height", "scale"}) {
        if (source.reads(key))
            given.erase(key);
    }
    return given;
}

/// Gives `piece` the size that `wanted` asks for; one side alone keeps the proportions.
void resize(Piece& piece, Parameters wanted) {
    const double scale = numberOr(extract(wanted, "scale"), 1);
    const double width = numberOr(extract(wanted, "width"), 0);
    const double height = numberOr(extract(wanted, "height"), 0);
    const double aspect = piece.width / piece.height;
    piece.width = scale * (width > 0 ? width : height > 0 ? height * aspect : piece.width);
    // piece.width already includes the scale here, so the derived height must not be multiplied
    // again.
    piece.height = height > 0 ? scale * height : piece.width / aspect;
}

/// Wraps the content of a root element with the given `attributes` so that it fills the size asked for.
Piece frame(const std::string& content, Parameters attributes, const Parameters& wanted) {
    Piece piece{"", numberOr(extract(attributes, "width"), 0), numberOr(extract(attributes, "height"), 0)};
    // Without a viewBox the content's own area is the root's width and height, starting at 0, 0.
    double left = 0, top = 0, width = piece.width, height = piece.height;
    if (const auto box = extract(attributes, "viewBox");
        box && !(std::istringstream(*box) >> left >> top >> width >> height))
        throw std::invalid_argument("a viewBox is four numbers with spaces between");
    // Only "none" has an effect. Any other value is dropped, and the content is centred with its
    // proportions kept.
    const bool stretch = extract(attributes, "preserveAspectRatio") == "none";
    piece.svg = fmt::format("<g{}>{}</g>", printAttributes(attributes), content);
    // With neither a viewBox nor a size this is a fragment: `wanted` is ignored and the size stays
    // 0, by which include and compose recognise it.
    if (width <= 0 || height <= 0)
        return {piece.svg};
    // A viewBox alone also serves as the natural size.
    if (piece.width <= 0 || piece.height <= 0)
        piece = {piece.svg, width, height};

    resize(piece, wanted);

    // Maps the centre of the viewBox to the centre of the piece. A viewBox of 0 0 100 50 in a 200
    // x 200 piece has scales 2 and 4; the smaller one is used, which gives a translation of 0 and
    // 100 - 25 * 2 = 50, so equal gaps above and below. Stretched, it keeps 2 and 4 and fills the
    // piece.
    double scaleX = piece.width / width, scaleY = piece.height / height;
    if (!stretch)
        scaleX = scaleY = std::min(scaleX, scaleY);
    piece.svg = fmt::format(R"svg(<g transform="matrix({} 0 0 {} {} {})">{}</g>)svg", scaleX, scaleY,
                            piece.width / 2 - (left + width / 2) * scaleX,
                            piece.height / 2 - (top + height / 2) * scaleY, piece.svg);
    return piece;
}

// Makes one picture. The recursion shares the depth and the include counter, so a second picture
// needs a new Composer. It keeps references to the picture and the library, which must outlive it.
class Composer {
public:
    Composer(const Picture& picture, const Library& library) : picture_(picture), library_(library) {
        picture.addInputs(library, inputs_);
    }

    // The scope starts from `given` alone, so an included drawing sees none of its host's
    // parameters unless the include passes them on.
    Piece expand(const Source& source, const Parameters& given) {
        tinyxml2::XMLDocument document;
        if (document.Parse(source.text.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
            throw ContentError(source.file, document.ErrorLineNum(),
                               fmt::format("not well-formed XML ({})", document.ErrorName()));
        const XMLElement& root = *document.RootElement();

        Scope scope{given, library_.palette(), picture_.language ? *picture_.language : kEnglish};
        // The defaults must be in place before the root is read, because its attributes and
        // content may use them.
        if (const auto* params = root.FirstChildElement("params"))
            located(source, *params, [&] { applyDefaults(*params, scope); });
        Piece piece;
        located(source, root, [&] {
            piece = frame(children(source, root, scope), attributesOf(root, scope), sizeWanted(source, given));
        });
        return piece;
    }

private:
    /// Runs `step`, and gives a mistake in it the element's file and line.
    void located(const Source& source, const XMLElement& element, auto step) const {
        try {
            step();
        } catch (const std::invalid_argument& error) {
            // When the mistake lies in another file than the one that asks for the picture, the
            // message also names the picture and where it was asked for.
            const std::string asker =
                fmt::format(" (for '{}', {}:{})", picture_.name, picture_.file.string(), picture_.line);
            throw ContentError(source.file, element.GetLineNum(),
                               error.what() + (source.file == picture_.file ? "" : asker));
        }
    }

    // Elements and texts are kept in order, and comments vanish. The parser has already decoded
    // entities such as &amp;, so text must be escaped again.
    std::string children(const Source& source, const XMLElement& parent, const Scope& scope) {
        std::string svg;
        for (const auto* node = parent.FirstChild(); node; node = node->NextSibling()) {
            if (const auto* child = node->ToElement())
                located(source, *child, [&] { svg += repeated(source, *child, scope); });
            else if (node->ToText())
                svg += escapeXml(substitute(node->Value(), scope));
        }
        return svg;
    }

    // The count is worked out in the surrounding scope, before `i` changes, and cut to a whole
    // number: 2.9 draws two, and zero or less draws nothing. `inner` is a copy, so the host's own
    // `i` survives. In a nested repeat, `outer` is the `i` of the loop directly around it.
    std::string repeated(const Source& source, const XMLElement& element, const Scope& scope) {
        const char* repeat = element.Attribute("repeat");
        if (!repeat)
            return single(source, element, scope);
        std::string svg;
        Scope inner = scope;
        if (scope.parameters.contains("i"))
            inner.parameters["outer"] = scope.parameters.at("i");
        for (int i = 0, count = int(toNumber(substitute(repeat, scope))); i < count; ++i) {
            inner.parameters["i"] = std::to_string(i);
            svg += single(source, element, inner);
        }
        return svg;
    }

    std::string single(const Source& source, const XMLElement& element, const Scope& scope) {
        const std::string_view name = element.Name();
        // This runs once for each turn of a repeat, so `if` can see `i`: with repeat="3" and
        // if="{{i != 1}}", turns 0 and 2 are drawn.
        const char* condition = element.Attribute("if");
        if (name == "params" || (condition && !isTrue(substitute(condition, scope))))
            return {};
        if (name == "include")
            return include(source, element, scope);
        if (name == "label")
            return label(element, scope);
        return fmt::format("<{0}{1}>{2}</{0}>", name, printAttributes(attributesOf(element, scope)),
                           children(source, element, scope));
    }

    const Source& findIncluded(const std::string& name, const Source& host, bool isParameter) const {
        // A name that was handed to a shared template means what it means where the picture is asked for.
        const bool handed = isParameter && host.path.starts_with("shared/");
        const Source& source = library_.find(name, handed ? picture_.file : host.file);
        // The inputs were collected before anything was expanded, so a name pieced together by an
        // expression can lead to a drawing that is not among them. Refusing it keeps every
        // included source within the picture's inputs.
        if (!inputs_.contains(source.path))
            throw std::invalid_argument(fmt::format("write '{}' out in full, or at least its start", name));
        return source;
    }

    std::string include(const Source& host, const XMLElement& element, const Scope& scope) {
        // Sorted by elimination: src, the group attributes and the position are taken out, and all
        // the rest become parameters of the included drawing.
        Parameters given = attributesOf(element, scope);
        const auto name = extract(given, "src");
        if (!name)
            throw std::invalid_argument("an include needs a src");
        // If substitution changed the src, the name came at least partly from an expression.
        const Source& source = findIncluded(*name, host, *name != element.Attribute("src"));
        const std::string group = extractGroupAttributes(given);
        const auto x = extract(given, "x"), y = extract(given, "y"), cx = extract(given, "cx"),
                   cy = extract(given, "cy");

        // A throw skips the decrement below, but it also ends the whole composition.
        if (++depth_ > kDeepestInclude)
            throw std::invalid_argument("drawings include each other without end");
        const Piece piece = expand(source, given);
        --depth_;
        // `cx` and `cy` place the centre and win over `x` and `y`: cx="100" with a piece 40 wide
        // translates by 80. Sized pieces get an id prefix of their own, so that the same drawing
        // can be included twice without its ids clashing. A fragment keeps its ids, and its host
        // can refer to them.
        return fmt::format(R"svg(<g{}><g transform="translate({} {})">{}</g></g>)svg", group,
                           cx ? toNumber(*cx) - piece.width / 2 : numberOr(x, 0),
                           cy ? toNumber(*cy) - piece.height / 2 : numberOr(y, 0),
                           piece.width > 0 ? prefixIds(piece.svg, fmt::format("i{}-", ++includes_)) : piece.svg);
    }

    std::string label(const XMLElement& element, const Scope& scope) const {
        Parameters given = attributesOf(element, scope);
        const std::string group = extractGroupAttributes(given);
        const auto number = [&](const char* key, double fallback) { return numberOr(extract(given, key), fallback); };

        Label label{.text = substitute(element.GetText() ? element.GetText() : "", scope)};
        // One of these attributes is enough to demand a text for every language in kLanguages.
        // They replace the element's own text.
        if (given.contains("en") || given.contains("cn") || given.contains("jp")) {
            for (const auto& language : kLanguages) {
                const auto text = extract(given, std::string(language.code));
                if (!text)
                    throw std::invalid_argument(fmt::format("the '{}' text is missing", language.code));
                if (language.index == scope.language.index)
                    label.text = *text;
            }
        }
        label.x = number("x", 0);
        label.y = number("y", 0);
        label.size = number("size", label.size);
        label.width = number("width", 0);
        label.height = number("height", 0);
        label.align = toAlign(extract(given, "align").value_or("centre"));
        label.wrap = isTrue(extract(given, "wrap").value_or(""));
        label.fill = escapeXml(scope.palette.paint(extract(given, "colour").value_or("#fff")));
        label.outline = escapeXml(scope.palette.paint(extract(given, "outline").value_or("ink")));
        // The size must be set by now, because the usual edge is derived from it.
        label.edge = number("edge", usualEdge(label.size));
        label.drop = number("drop", 0);
        // Every known attribute has been extracted above, so a leftover is a misspelt or
        // unsupported one. A new attribute must be extracted before this check.
        if (!given.empty())
            throw std::invalid_argument(fmt::format("a label has no attribute '{}'", given.begin()->first));
        return fmt::format("<g{}>{}</g>", group, drawLabel(label, scope.language));
    }

    const Picture& picture_;
    const Library& library_;
    SourceSet inputs_;
    int depth_ = 0;
    // Counts up over the whole picture and is never reset, so no two includes share a prefix.
    int includes_ = 0;
};

/// Every colour of the palette is also a gradient, for drawings that define none of that name.
std::string paletteGradients(const Picture& picture, const std::string& svg, const Palette& palette) {
    std::string gradients;
    for (const auto& id : undefinedIds(svg)) {
        if (!palette.has(id))
            throw ContentError(picture.file, picture.line,
                               fmt::format("'{}' refers to #{}, which is not defined", picture.name, id));
        gradients += fmt::format(
            R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
            id, palette.shade(id, "top"), palette.shade(id, "bottom"));
    }
    return gradients;
}

} // namespace

Drawing compose(const Picture& picture, const Library& library) {
    const Piece piece = Composer(picture, library).expand(*picture.source, picture.parameters);
    // Tested before rounding, so each side ends up as at least one pixel. This also refuses a
    // fragment, whose size is 0.
    if (std::min(piece.width, piece.height) < 1 || std::max(piece.width, piece.height) > kLongestSide)
        throw ContentError(picture.file, picture.line,
                           fmt::format("'{}' needs a width and a height of 1 to {}", picture.name, kLongestSide));
    return makeDrawing(paletteGradients(picture, piece.svg, library.palette()) + piece.svg,
                       int(std::lround(piece.width)), int(std::lround(piece.height)));
}

} // namespace bake
