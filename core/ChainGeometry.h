#pragma once

#include <optional>

#include "core/SprocketPair.h"

// A chain of a given pitch around a sprocket pair: the centre distance (gearbox sprocket to rear
// axle) that a number of links gives, and the links a centre distance needs. The two are exact
// inverses of each other, L = 2C/p + (z₁+z₂)/2 + p·(z₂−z₁)²/(4π²·C), so the current pair on its
// own chain gives that chain back. Lengths in mm; links may be fractional in between.
class ChainGeometry {
public:
    explicit ChainGeometry(double pitchMm) : m_pitchMm(pitchMm) {}

    double PitchMm() const { return m_pitchMm; }

    // Nothing when the links cannot wrap the pair at all: no centre distance solves the
    // relation, or the one that does would put the sprockets' pitch circles over each other.
    std::optional<double> CentreDistanceMm(double links, const SprocketPair& pair) const;

    // The links, fractional, that span `centreMm` around `pair`.
    double LinksAt(double centreMm, const SprocketPair& pair) const;

    // The smallest even count that is at least `exactLinks` (an odd count would need an offset
    // link). A count within binary noise of a whole number counts as that number, so 112.0000…1
    // needs 112. 0 for a count that is negative, not finite or beyond a million.
    static int EvenLinksAtLeast(double exactLinks);

private:
    double m_pitchMm;
};
