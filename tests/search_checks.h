#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "board.h"

namespace knight_route {

// Checks on what a search leaves behind, shared by the search tests and the allocation tests.

using DistanceRows = std::array<std::array<std::int32_t, BOARD_SIZE>, BOARD_SIZE>;

bool operator==(Position a, Position b);
void PrintTo(Position square, std::ostream* out);

bool isKnightMove(Position from, Position to);

DistanceRows currentDistances();

// The squares of a route report, in the order printed; nothing when the text is not exactly
// "Jdi na pole: (x ; y)" lines followed by one empty line.
std::optional<std::vector<Position>> parseRouteReport(const std::string& output);

// The report text for the given route lines, as the program must write it.
std::string routeReport(const std::vector<Position>& route);

// The lines, read from the top, walk by knight moves from the target to the knight's square.
void expectRouteWalk(const std::vector<Position>& route, Position knight, Position target);

// Every square with a distance, but the knight's own, was reached from a square one move nearer.
void expectConsistentGrids(Position knight);

} // namespace knight_route
