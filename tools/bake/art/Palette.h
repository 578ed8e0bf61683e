// The named colours of art/shared/palette.toml, and their shades.
#pragma once

#include "bake/Job.h"

#include <map>

namespace bake {

/// Wherever a colour is taken, it is a name from the palette, "#rgb" or "#rrggbb"; anything else throws
/// std::invalid_argument.
class Palette {
public:
    Palette() = default;
    explicit Palette(const fs::path& file);

    bool has(const std::string& name) const { return colours_.contains(name); }

    /// `shade` is "base", "top", "bottom" or "lip". A shade that the palette does not give is derived from the base.
    std::string shade(const std::string& colour, const std::string& shade) const;

    /// The colour `amount` of the way from `from` to `to`.
    std::string mix(const std::string& from, const std::string& to, double amount) const;

    /// A name from the palette as its base colour; any other SVG paint as it stands.
    std::string paint(const std::string& colour) const { return has(colour) ? shade(colour, "base") : colour; }

private:
    std::map<std::string, std::map<std::string, std::string>> colours_;
};

} // namespace bake
