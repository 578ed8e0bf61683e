/*
 * Reads the named colours and works out shades and mixtures from them. A shade given in the file
 * is returned as written; others are mixed from the base towards white or black. The methods call
 * each other, since mix resolves names through paint, which asks shade for the base.
 */
#include "bake/art/Palette.h"

#include "bake/Lists.h"

#include <fmt/format.h>

#include <cmath>

namespace bake {
namespace {

std::array<int, 3> channelsOf(const std::string& colour) {
    const size_t digits = colour.size() == 4 ? 1 : 2;
    if (colour.size() != 1 + 3 * digits || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos)
        throw std::invalid_argument(fmt::format("'{}' is neither in the palette nor #rrggbb", colour));
    std::array<int, 3> channels;
    // A single digit is doubled by multiplying by 0x11: "#f80" gives 255, 136 and 0.
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = std::stoi(colour.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    return channels;
}

} // namespace

Palette::Palette(const fs::path& file) {
    const toml::table list = readList(file);
    for (const auto& [name, value] : entriesOf(list)) {
        if (const auto* shades = value.as_table()) {
            for (const auto& [shade, colour] : entriesOf(*shades))
                colours_[name][shade] = textOf(colour);
        } else {
            colours_[name]["base"] = textOf(value);
        }
        // Without a base, shade, mix and paint would call each other endlessly.
        if (!colours_[name].contains("base"))
            reject(value, "a colour needs its base");
    }
}

std::string Palette::shade(const std::string& colour, const std::string& shade) const {
    if (has(colour) && colours_.at(colour).contains(shade))
        return colours_.at(colour).at(shade);
    // Reached only by colours outside the palette, which this checks and writes in full: "#FFF"
    // becomes "#ffffff".
    if (shade == "base")
        return mix(colour, colour, 0);
    if (shade == "top")
        return mix(colour, "#fff", 0.3);
    if (shade == "bottom")
        return mix(colour, "#000", 0.12);
    if (shade == "lip")
        return mix(colour, "#000", 0.38);
    throw std::invalid_argument(fmt::format("'{}' is not base, top, bottom or lip", shade));
}

std::string Palette::mix(const std::string& from, const std::string& to, double amount) const {
    const auto start = channelsOf(paint(from));
    const auto end = channelsOf(paint(to));
    std::string mixed = "#";
    // Each channel is mixed separately and rounded. The "top" of #808080 is 128 + 0.3 * 127 =
    // 166.1, hence #a6a6a6.
    for (size_t i = 0; i < start.size(); ++i)
        mixed += fmt::format("{:02x}", std::lround(std::lerp(start[i], end[i], std::clamp(amount, 0.0, 1.0))));
    return mixed;
}

} // namespace bake
