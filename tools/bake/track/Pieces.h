// The vocabulary of track sources. docs/tracks.md describes each piece and its parameters.
#pragma once

#include "bake/track/Builder.h"

#include <span>

namespace bake::track {

struct PieceKind {
    std::string_view name;
    void (*build)(Builder&, const Piece&);
};

/// Pieces that shape the ground.
std::span<const PieceKind> groundPieces();
/// Pits, and the ways across them.
std::span<const PieceKind> crossingPieces();
/// Things that stand on the ground or hang over it, and take no room of their own.
std::span<const PieceKind> fixturePieces();
/// The same, for things that move by themselves or when the rider comes.
std::span<const PieceKind> machinePieces();
/// The hazards of the snowy pass, whose sheet holds their pictures.
std::span<const PieceKind> snowPieces();

/// A row of spikes on the ground between two points.
void addSpikes(Builder& builder, Point from, Point to);

/// Where the trigger of a machine at x lies: the piece's `lead` before it.
inline double triggerPlace(const Piece& piece, double x, double usualLead) {
    return x - piece.number("lead", {-1000, 2500}, usualLead);
}

/// Adds a trigger with a lever beside the track, which flips as the rider passes.
void addSwitch(Builder& builder, double x, const std::string& onTrigger, const std::string& onReset = {});

} // namespace bake::track
