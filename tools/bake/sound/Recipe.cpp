/*
 * Turns a TOML file of sound effects into Recipe values, and evaluates their curves. Control runs
 * from readRecipes through each recipe and its layers down to single fields, whose numbers are
 * checked against limits on the way. A recipe's length is read before its layers, because it
 * limits when they may start. Curves built here have at least one point and times that do not go
 * back, which Curve::at needs.
 */
#include "bake/sound/Recipe.h"

#include "bake/sound/Fields.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake::sound {
namespace {

constexpr double kLongest = 30;
constexpr double kHighestPitch = 20000;

Curve constant(double value) {
    // One point is enough, since a curve holds its value on both sides of it.
    return {{{0, value}}};
}

Curve asCurve(const toml::node& node, double lowest, double highest) {
    if (!node.is_array())
        return constant(asNumber(node, lowest, highest));
    Curve curve;
    for (const toml::node& entry : *node.as_array()) {
        const toml::array* point = entry.as_array();
        if (!point || point->size() != 2)
            reject(entry, "expected [time, value]");
        // Each time must reach at least the one before it, as Curve::at searches the points by
        // time. Points that share a time make a jump, where at() takes the later one.
        const double earliest = curve.points.empty() ? 0 : curve.points.back().time;
        curve.points.push_back({asNumber((*point)[0], earliest, kLongest), asNumber((*point)[1], lowest, highest)});
    }
    if (curve.points.empty())
        reject(node, "a curve needs a point");
    return curve;
}

std::optional<Curve> curveIn(const toml::table& table, std::string_view key, double lowest, double highest) {
    const toml::node* node = table.get(key);
    return node ? std::optional(asCurve(*node, lowest, highest)) : std::nullopt;
}

Curve asPitch(const toml::node& node) {
    if (!node.is_string())
        return asCurve(node, 1, kHighestPitch);
    const std::optional<int> key = keyNamed(asText(node));
    if (!key)
        reject(node, "unknown note '" + asText(node) + "'");
    // Key 69 sounds at 440 Hz and twelve keys double the pitch: key 81 gives 440 * 2^(12/12) =
    // 880, key 57 gives 220.
    return constant(440 * std::exp2((*key - 69) / 12.0));
}

Wave asWave(const toml::node& node) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},   {"square", Wave::Square},
                                                       {"saw", Wave::Saw},     {"bell", Wave::Bell},
                                                       {"noise", Wave::Noise}, {"engine", Wave::Engine}};
    const auto found = kWaves.find(asText(node));
    if (found == kWaves.end())
        reject(node, "unknown wave '" + asText(node) + "'");
    return found->second;
}

Layer readLayer(const toml::table& table, double seconds) {
    allowOnly(table, {"wave", "start", "pitch", "gain", "throttle", "half_life", "lowpass", "highpass", "resonance"});
    const Wave wave = asWave(required(table, "wave"));
    const toml::node* halfLife = table.get("half_life");
    // Noise has no pitch to read, but gets a constant one because the player asks for it on each
    // sample. Missing gain and throttle count as 1, whereas a missing filter or half-life stays
    // empty and its step is skipped.
    return {
        .wave = wave,
        .start = numberOr(table, "start", 0, 0, seconds),
        .pitch = wave == Wave::Noise ? constant(1) : asPitch(required(table, "pitch")),
        .gain = curveIn(table, "gain", 0, 100).value_or(constant(1)),
        .throttle = curveIn(table, "throttle", 0, 1).value_or(constant(1)),
        .halfLife = halfLife ? std::optional(asNumber(*halfLife, 0.001, kLongest)) : std::nullopt,
        .lowpass = curveIn(table, "lowpass", 10, kHighestPitch),
        .highpass = curveIn(table, "highpass", 10, kHighestPitch),
        .resonance = numberOr(table, "resonance", 0.7, 0.5, 20),
    };
}

Recipe readRecipe(std::string_view name, const toml::table& table) {
    allowOnly(table, {"seconds", "loudness", "fade_in", "fade_out", "layers"});
    Recipe recipe{
        .name = std::string(name),
        .seconds = asNumber(required(table, "seconds"), 0.05, kLongest),
        .loudness = asNumber(required(table, "loudness"), -60, -6),
        .fadeIn = numberOr(table, "fade_in", 0, 0, kLongest),
        .fadeOut = numberOr(table, "fade_out", 0.02, 0, kLongest),
    };
    const toml::array* layers = required(table, "layers").as_array();
    if (!layers || layers->empty())
        reject(table, "'layers' must list at least one layer");
    for (const toml::node& layer : *layers)
        recipe.layers.push_back(readLayer(asTable(layer), recipe.seconds));
    return recipe;
}

} // namespace

double Curve::at(double time) const {
    // Finds the first point strictly later than time, so the interval divided by below is longer
    // than zero. With points (0, 100) and (1, 300), time 0.25 gives 100 + 0.25 * 200 = 150.
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (next == points.begin())
        return next->value;
    const Point& last = *std::prev(next);
    if (next == points.end())
        return last.value;
    return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

std::vector<Recipe> readRecipes(const fs::path& file) {
    std::vector<Recipe> recipes;
    // A toml::table keeps its keys sorted, so recipes come in order of name rather than as
    // written.
    for (const toml::table document = readToml(file); const auto& [name, node] : document)
        recipes.push_back(readRecipe(name.str(), asTable(node)));
    return recipes;
}

} // namespace bake::sound
