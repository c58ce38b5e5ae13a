#include "core/ChainGeometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Far above the rounding of the relation (about 1e-13 links) and far below any count a
// rider could mean.
constexpr double kWholeLinkNoise = 1e-6;
constexpr double kMostLinks = 1e6;

double PitchRadius(double pitch, int teeth) {
    return pitch / (2 * std::sin(kPi / teeth));
}

} // namespace

std::optional<double> ChainGeometry::CentreDistanceMm(double links,
                                                      const SprocketPair& pair) const {
    const double a = links - (pair.front + pair.rear) / 2.0;
    const double d = (pair.rear - pair.front) / (2 * kPi);
    const double discriminant = a * a - 8 * d * d;
    if (!(a > 0) || !(discriminant >= 0))
        return std::nullopt;
    const double centre = m_pitchMm / 4 * (a + std::sqrt(discriminant));
    const double overlap = PitchRadius(m_pitchMm, pair.front) + PitchRadius(m_pitchMm, pair.rear);
    if (!(centre > overlap))
        return std::nullopt;
    return centre;
}

double ChainGeometry::LinksAt(double centreMm, const SprocketPair& pair) const {
    const double d = pair.rear - pair.front;
    return 2 * centreMm / m_pitchMm + (pair.front + pair.rear) / 2.0 +
           m_pitchMm * d * d / (4 * kPi * kPi * centreMm);
}

int ChainGeometry::EvenLinksAtLeast(double exactLinks) {
    const double whole = std::round(exactLinks);
    const double links =
        std::abs(exactLinks - whole) < kWholeLinkNoise ? whole : std::ceil(exactLinks);
    if (!(links >= 0 && links < kMostLinks))
        return 0;
    const int count = static_cast<int>(links);
    return count % 2 == 0 ? count : count + 1;
}
