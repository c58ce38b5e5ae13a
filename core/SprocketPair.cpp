#include "core/SprocketPair.h"

#include <numeric>

bool SprocketPair::IsHuntingTooth() const {
    return std::gcd(front, rear) == 1;
}

double SprocketPair::RatioChangePercent(const SprocketPair& current) const {
    return (Ratio() / current.Ratio() - 1.0) * 100.0;
}
