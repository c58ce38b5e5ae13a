#include "core/ChainFitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/InputRanges.h"
#include "core/TextTranslation.h"

std::optional<std::string> CheckChainSetup(const ChainSetup& chain) {
    if (!InputRanges::kChainPitchMm.Holds(chain.pitchMm))
        return OutOfRangeText(Translate("ChainFitter", "チェーンのピッチ"), chain.pitchMm,
                              InputRanges::kChainPitchMm, "mm");
    if (!InputRanges::kChainLinks.Holds(chain.links))
        return OutOfRangeText(Translate("ChainFitter", "チェーンのリンク数"), chain.links,
                              InputRanges::kChainLinks);
    if (!InputRanges::kAdjusterMm.Holds(chain.adjusterBackMm))
        return OutOfRangeText(Translate("ChainFitter", "アジャスターの後ろへの余裕"),
                              chain.adjusterBackMm, InputRanges::kAdjusterMm, "mm");
    if (!InputRanges::kAdjusterMm.Holds(chain.adjusterForwardMm))
        return OutOfRangeText(Translate("ChainFitter", "アジャスターの前への余裕"),
                              chain.adjusterForwardMm, InputRanges::kAdjusterMm, "mm");
    return std::nullopt;
}

std::optional<ChainFitter> ChainFitter::For(const ChainSetup& chain, const SprocketPair& current) {
    if (!(chain.pitchMm > 0))
        return std::nullopt;
    const auto centre = ChainGeometry(chain.pitchMm).CentreDistanceMm(chain.links, current);
    if (!centre)
        return std::nullopt;
    return ChainFitter(chain, *centre);
}

bool ChainFitter::WithinAdjusters(double moveMm) const {
    return PastAdjustersMm(moveMm) == 0;
}

// How far a move lies beyond the adjusters' reach, either way; 0 within it.
double ChainFitter::PastAdjustersMm(double moveMm) const {
    return std::max({0.0, moveMm - m_chain.adjusterBackMm, -m_chain.adjusterForwardMm - moveMm});
}

// The even counts on either side of the exact one: the shorter pulls the axle forward, the
// longer lets it back, and any count beyond them would move it further still, so no other
// count can do better. Among those two, the one nearer the adjusters' reach wins (both within
// it: 0), then the one that moves the axle less.
std::optional<ChainFit::Chain> ChainFitter::NearestEvenChain(double linksExact,
                                                             const SprocketPair& pair) const {
    const int longer = ChainGeometry::EvenLinksAtLeast(linksExact);
    std::optional<ChainFit::Chain> nearest;
    const auto key = [this](const ChainFit::Chain& c) {
        return std::pair(PastAdjustersMm(c.axleMoveMm), std::abs(c.axleMoveMm));
    };
    for (int links : {longer - 2, longer}) {
        const auto centre = m_geometry.CentreDistanceMm(links, pair);
        if (!centre)
            continue;
        const ChainFit::Chain other{links, *centre - m_centreMm};
        if (!nearest || key(other) < key(*nearest))
            nearest = other;
    }
    return nearest;
}

ChainFit ChainFitter::Fit(const SprocketPair& pair) const {
    ChainFit fit;
    fit.linksExact = m_geometry.LinksAt(m_centreMm, pair);
    if (const auto centre = m_geometry.CentreDistanceMm(m_chain.links, pair))
        fit.axleMoveMm = *centre - m_centreMm;
    if (fit.axleMoveMm && WithinAdjusters(*fit.axleMoveMm)) {
        fit.verdict = ChainFit::Verdict::FitsCurrentChain;
        fit.advised = ChainFit::Chain{m_chain.links, *fit.axleMoveMm};
        return fit;
    }
    fit.advised = NearestEvenChain(fit.linksExact, pair);
    fit.verdict = fit.advised && WithinAdjusters(fit.advised->axleMoveMm)
                      ? ChainFit::Verdict::NeedsOtherChain
                      : ChainFit::Verdict::CannotFit;
    return fit;
}
