/*
 * Turns a compiled track into the XML text of a map and keeps the free-form fields of its objects.
 * toXml writes the size, background and sheets first, then hands each object to writeObject. The
 * other set overloads end in the one that takes text, with numbers passing through numberText on
 * the way. So a value read back with number() has already been rounded to two decimals.
 */
#include "bake/track/Track.h"

#include <algorithm>
#include <fmt/format.h>
#include <tinyxml2.h>

namespace bake::track {
namespace {

std::string pointText(Point point) {
    return numberText(point.x) + "," + numberText(point.y);
}

void writeElement(tinyxml2::XMLPrinter& xml, const std::string& name, const std::string& text) {
    xml.OpenElement(name.c_str(), true);
    xml.PushText(text.c_str());
    xml.CloseElement(true);
}

void writeObject(tinyxml2::XMLPrinter& xml, const Object& object) {
    xml.OpenElement("map_obj", true);
    xml.PushAttribute("t", static_cast<int>(object.type));
    // An id of 0 stands for no id, and the element is left out.
    if (object.id != 0)
        writeElement(xml, "id", std::to_string(object.id));
    writeElement(xml, "x", numberText(object.position.x));
    writeElement(xml, "y", numberText(object.position.y));
    writeElement(xml, "z", std::to_string(static_cast<int>(object.depth)));
    // Rounded outwards, so that the box never loses an edge of the object; the lead widens the
    // left side alone. With x from 2000.4 to 2100.2 the file gets 400 to 2101.
    const auto& [low, high] = object.bounds;
    writeElement(xml, "aabb",
                 pointText({std::floor(low.x - kCreationLead), std::floor(low.y)}) + "," +
                     pointText({std::ceil(high.x), std::ceil(high.y)}));
    if (!object.points.empty()) {
        std::vector<std::string> points;
        for (Point point : object.points)
            points.push_back(pointText(point));
        writeElement(xml, "pts", fmt::to_string(fmt::join(points, "|")));
    }
    for (const auto& [name, value] : object.fields)
        writeElement(xml, name, value);
    xml.CloseElement(true);
    xml.PushText("\n");
}

} // namespace

Bounds Bounds::around(Point centre, double radius) {
    return {centre - Point{radius, radius}, centre + Point{radius, radius}};
}

// Needs at least one point, as minmax has no result for an empty range.
Bounds Bounds::of(const Points& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
    return {{left.x, bottom.y}, {right.x, top.y}};
}

// Drops an earlier field of that name, so a name stands once and its latest value goes last. The
// erase compares against the name, so it must come before the move.
Object& Object::set(std::string name, std::string value) {
    std::erase_if(fields, [&](const auto& field) { return field.first == name; });
    fields.emplace_back(std::move(name), std::move(value));
    return *this;
}

Object& Object::set(std::string name, double value) {
    return set(std::move(name), numberText(value));
}

Object& Object::set(std::string name, Point value) {
    return set(std::move(name), pointText(value));
}

Object& Object::set(std::string name, GroundType value) {
    return set(std::move(name), static_cast<int>(value));
}

std::string Object::text(std::string_view name) const {
    for (const auto& [key, value] : fields) {
        if (key == name)
            return value;
    }
    return {};
}

// An absent or empty field gives the fallback; text that does not start with a number makes stod
// throw.
double Object::number(std::string_view name, double fallback) const {
    const std::string value = text(name);
    return value.empty() ? fallback : std::stod(value);
}

// 3.14159 becomes 3.14. Nine significant digits keep both decimals up to 9999999.99.
std::string numberText(double value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.9g}", std::round(value * 100) / 100 + 0.0);
}

std::string toXml(const Track& track) {
    tinyxml2::XMLPrinter xml(nullptr, true);
    xml.OpenElement("map", true);
    writeElement(xml, "map_width", numberText(track.size.x));
    writeElement(xml, "map_height", numberText(track.size.y));
    writeElement(xml, "map_bg", std::to_string(track.background));
    writeElement(xml, "preloads", fmt::to_string(fmt::join(track.sheets, ";")));
    xml.OpenElement("map_objs", true);
    xml.PushText("\n");
    for (const Object& object : track.objects)
        writeObject(xml, object);
    xml.CloseElement(true);
    xml.CloseElement(true);
    return std::string(xml.CStr()) + "\n";
}

} // namespace bake::track
