#include "core/SprocketSearch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

std::optional<double> FigureOf(const PairFigures& f, SprocketTarget::Kind kind) {
    switch (kind) {
    case SprocketTarget::Kind::RatioChangePercent:
        return f.ratioChangePercent;
    case SprocketTarget::Kind::TopSpeedKmh:
        return f.topSpeedKmh;
    case SprocketTarget::Kind::CruiseRpm:
        break;
    }
    return f.cruiseRpm;
}

TeethRange TakingIn(const TeethRange& range, int teeth) {
    return {std::min(range.from, teeth), std::max(range.to, teeth)};
}

int ChainRank(const PairFigures& f) {
    return f.chain ? static_cast<int>(f.chain->verdict) : 0;
}

} // namespace

TeethRange SearchedFronts(const SprocketPair& current) {
    return TakingIn(kSearchFronts, current.front);
}

TeethRange SearchedRears(const SprocketPair& current) {
    return TakingIn(kSearchRears, current.rear);
}

double DefaultTolerance(SprocketTarget::Kind kind) {
    switch (kind) {
    case SprocketTarget::Kind::RatioChangePercent:
        return 1;
    case SprocketTarget::Kind::TopSpeedKmh:
        return 2;
    case SprocketTarget::Kind::CruiseRpm:
        break;
    }
    return 100;
}

std::vector<PairFigures> SprocketSearch::Find(const std::vector<PairFigures>& pairs,
                                              const SprocketTarget& target) {
    struct Hit {
        int rank;
        double distance;
        const PairFigures* figures;
    };
    std::vector<Hit> hits;
    for (const PairFigures& f : pairs) {
        const auto figure = FigureOf(f, target.kind);
        const double distance = figure ? std::abs(*figure - target.value) : NAN;
        if (distance <= target.tolerance)
            hits.push_back({ChainRank(f), distance, &f});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.rank, a.distance) < std::tie(b.rank, b.distance);
    });
    std::vector<PairFigures> found;
    found.reserve(hits.size());
    for (const Hit& hit : hits)
        found.push_back(*hit.figures);
    return found;
}
