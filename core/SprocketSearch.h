#pragma once

#include <vector>

#include "core/SprocketGrid.h"

// What a rider asks the grid for: a final-ratio change in percent, a top speed at the rev limit
// (km/h) or an engine speed at the cruising speed in top gear (rpm), give or take `tolerance`
// in the same unit.
struct SprocketTarget {
    enum class Kind { RatioChangePercent, TopSpeedKmh, CruiseRpm };
    Kind kind = Kind::RatioChangePercent;
    double value = 0.0;
    double tolerance = 0.0;
};

// The tolerance a target takes when none is given: a percent point, 2 km/h (or 2 mph when
// speeds are in mph), 100 rpm.
double DefaultTolerance(SprocketTarget::Kind kind);

// Every pair a search looks through, however little of it the grid shows: the sprockets sold
// for motorcycles lie within these counts.
inline constexpr TeethRange kSearchFronts{10, 25};
inline constexpr TeethRange kSearchRears{10, 60};

// What a search for a bike on `current` looks through: kSearchFronts × kSearchRears, stretched
// to take in the bike's own pair however odd, so that the search can start from its figures.
TeethRange SearchedFronts(const SprocketPair& current);
TeethRange SearchedRears(const SprocketPair& current);

// The pairs of a grid that meet a target. Those that fit the current chain come first, then
// those that need a chain of another length, then those no chain fits (without chain data all
// are alike); within each, the closest to the target first, ties in the order given.
class SprocketSearch {
public:
    static std::vector<PairFigures> Find(const std::vector<PairFigures>& pairs,
                                         const SprocketTarget& target);
};
