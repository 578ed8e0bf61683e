// The line of the ground from the left edge of a track to the right: one height for every x.
#pragma once

#include "bake/track/World.h"

namespace bake::track {

class Ground {
public:
    struct Vertex {
        Point at;
        const Surface* surface; ///< Of the edge that ends here.
        bool sharp = false;     ///< Keeps its corner. So does every vertex of a cliff.
    };

    explicit Ground(Point origin) : vertices_{{origin, &kCliff}} {}

    /// `to` lies to the right of end().
    void lineTo(Point to, const Surface& surface) { vertices_.push_back({to, &surface}); }
    void keepCorner() { vertices_.back().sharp = true; }
    Point end() const { return vertices_.back().at; }

    /// Rounds the corners, then merges edges as far as the eye allows: wheels hop at every seam.
    void smooth();
    void raise(double height);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    double heightAt(double x) const;
    const Surface& surfaceAt(double x) const { return *edgeAt(x)->surface; }
    /// Degrees; positive uphill.
    double slopeAt(double x) const;
    /// The line from one x to another, both ends included.
    Points section(double from, double to) const;
    Bounds bounds(double from, double to) const { return Bounds::of(section(from, to)); }

private:
    /// The vertex that ends the edge over x.
    std::vector<Vertex>::const_iterator edgeAt(double x) const;
    bool isFixed(size_t index) const;
    void roundCorners();
    void mergeEdges();

    std::vector<Vertex> vertices_;
};

} // namespace bake::track
