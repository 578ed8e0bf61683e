/*
 * Turns the finished line of the ground into things to ride on and look at: solid chains of edges,
 * filled areas of bedrock, soil and shade, strips along the surface, and scattered props. Long
 * shapes are cut into chunks that share their end points, so no gaps open between them. Dressing
 * reads the reservations and props already in the Builder, so the pieces of the track have to be
 * placed before it runs.
 */
#include "bake/track/Landscape.h"

#include <algorithm>
#include <random>

namespace bake::track {
namespace {

/// Wider than the widest view, so that at most two chunks of a fill are drawn.
constexpr double kChunk = 2048;
/// A machine is created with its trigger, far ahead of itself, and needs its ground to be there.
constexpr double kSolidLead = 5000;

void addSolidGround(Builder& builder, const Ground& ground) {
    const auto& vertices = ground.vertices();
    Points chain{vertices.front().at};
    for (size_t i = 1; i < vertices.size(); ++i) {
        const Surface& surface = *vertices[i].surface;
        chain.push_back(vertices[i].at);
        // A chain ends where the surface changes, at the last vertex, or once it is at least 2048
        // long. The length is tested after adding a vertex, so the last edge may carry it past
        // that.
        if (i + 1 < vertices.size() && vertices[i + 1].surface == &surface && chain.back().x - chain[0].x < kChunk)
            continue;
        builder.solid(moTypes::GroundEdges, chain, surface.type, surface.friction).bounds.low.x -= kSolidLead;
        // Starts again from the same vertex, so that neighbouring chains meet.
        chain = {vertices[i].at};
    }
}

/// Where the soil meets the bedrock: a soft, wavy line that stays under every cliff and pit.
Points bedrockLine(const Ground& ground, double from, double to) {
    constexpr double kStep = 32;
    constexpr int kSpread = 3;
    constexpr double kReach = (kSpread + 1) * kStep;
    Points line;
    const int steps = static_cast<int>(std::ceil((to - from) / kStep));
    for (int step = 0; step <= steps; ++step) {
        const double x = std::min(from + step * kStep, to);
        double sum = 0;
        for (int i = -kSpread; i <= kSpread; ++i)
            sum += ground.bounds(x + i * kStep - kReach, x + i * kStep + kReach).low.y;
        line.push_back({x, sum / (2 * kSpread + 1) - 135 + 12 * std::sin(x / 83) + 7 * std::sin(x / 47)});
    }
    return line;
}

Points band(Points lower, const Points& upper) {
    // The upper line goes in backwards, so that the two form a ring that does not cross itself.
    lower.insert(lower.end(), upper.rbegin(), upper.rend());
    return lower;
}

void addFills(Builder& builder, const Ground& ground) {
    constexpr double kShadeDepth = 46;
    constexpr double kBareShadeDepth = 12;
    const auto isBare = [&](double x) { return &ground.surfaceAt(x) == &kCliff; };
    for (double from = 0; from < ground.end().x; from += kChunk) {
        const double to = std::min(from + kChunk, ground.end().x);
        const Points top = ground.section(from, to);
        const Points bedrock = bedrockLine(ground, from, to);
        Points shade = top;
        // Only points with cliff on both sides get the thin shade. At the rim of a cliff the full
        // depth remains.
        for (Point& point : shade)
            point.y -= isBare(point.x - 1) && isBare(point.x + 1) ? kBareShadeDepth : kShadeDepth;
        builder.fill(builder.world().own("bedrock"), band({{from, 0}, {to, 0}}, bedrock), Depth::Bedrock);
        builder.fill(builder.world().own("soil"), band(bedrock, top), Depth::Soil);
        builder.fill("ground_shade", band(shade, top), Depth::Shade);
    }
}

class Scatterer {
public:
    Scatterer(Builder& builder, const Ground& ground, unsigned seed)
        : builder_(builder), ground_(ground), random_(seed) {}

    struct Rule {
        Range spacing;
        Range scale;
        // In degrees, compared with the height range under the whole width of the prop.
        double maxSlope;
        bool upright;           ///< Otherwise it leans with the ground.
        bool exclusive = false; ///< Stands well away from the props placed so far, and keeps later ones off.
    };

    void scatter(const std::vector<Prop>& props, const Rule& rule) {
        if (props.empty())
            return;
        size_t next = random_() % props.size();
        for (double x = roll({100, rule.spacing.low}); x < ground_.end().x;) {
            if (!place(props[next], x, rule)) {
                // The same prop tries again a little further on, without a new draw for spacing.
                x += 60;
                continue;
            }
            x += roll(rule.spacing);
            // Never the same one twice running.
            next = (next + 1 + random_() % std::max<size_t>(props.size() - 1, 1)) % props.size();
        }
    }

private:
    // The standard distributions differ from one library to the next; the generator does not.
    double roll(Range range) { return range.low + (range.high - range.low) * (random_() % 1000) / 1000; }

    bool hasPropNear(double x) const {
        constexpr double kNear = 2000;
        return std::ranges::any_of(builder_.objects(), [x](const Object& object) {
            return object.depth == Depth::Props && std::abs(object.position.x - x) < kNear;
        });
    }

    bool place(const Prop& prop, double x, const Rule& rule) {
        if (rule.exclusive && hasPropNear(x))
            return false;
        // Drawn before the other tests because the width depends on it. Rejected places use up
        // draws too, so reordering these steps changes all later dressing for the same seed.
        const double scale = roll(rule.scale);
        const double half = prop.size.x * scale / 2;
        const Bounds under = ground_.bounds(x - half, x + half);
        if (builder_.isReserved(x - half, x + half) || &ground_.surfaceAt(x) == &kCliff ||
            heading(under.high - under.low) > rule.maxSlope)
            return false;
        if (rule.upright) {
            // Stands on the lowest ground under the middle 60 percent of its width, so that the
            // base does not hover on a slope.
            builder_.prop(prop, {x, ground_.bounds(x - half * 0.6, x + half * 0.6).low.y}, scale);
        } else {
            const Point left{x - half, ground_.heightAt(x - half)};
            const Point right{x + half, ground_.heightAt(x + half)};
            // On a hump the line between both ends lies lower than the ground at x, and in a dip
            // the ground does. Taking the lower one keeps the prop from floating.
            const Point foot{x, std::min(ground_.heightAt(x), (left.y + right.y) / 2)};
            builder_.prop(prop, foot, scale, heading(right - left));
        }
        if (rule.exclusive)
            builder_.reserve(x - half, x + half);
        return true;
    }

    Builder& builder_;
    const Ground& ground_;
    // One stream for every draw, carried on from one call of scatter() to the next.
    std::mt19937 random_;
};

} // namespace

void addTerrain(Builder& builder, const Ground& ground) {
    addSolidGround(builder, ground);
    addFills(builder, ground);
    const auto& vertices = ground.vertices();
    for (size_t i = 1; i < vertices.size(); ++i)
        builder.strip(vertices[i - 1].at, vertices[i].at, *vertices[i].surface);
}

void addDressing(Builder& builder, const Ground& ground, unsigned seed) {
    const World& world = builder.world();
    Scatterer scatterer(builder, ground, seed);
    // Landmarks go first: they avoid only props that already exist, and their reservations keep
    // the later ones away.
    scatterer.scatter(world.landmarks, {{3000, 5000}, {0.9, 1}, 4, true, true});
    scatterer.scatter(world.tall, {{130, 760}, {0.7, 1}, 20, true});
    scatterer.scatter(world.low, {{90, 380}, {0.75, 1}, 26, false});
}

} // namespace bake::track
