#pragma once

#include <optional>
#include <string>

#include "core/ChainGeometry.h"
#include "core/SprocketPair.h"

// The bike's chain as it is now: its pitch, its links, and how far the rear axle can still move
// back and forward in the adjusters from where it is (mm).
struct ChainSetup {
    double pitchMm = 0.0;
    int links = 0;
    double adjusterBackMm = 0.0;
    double adjusterForwardMm = 0.0;
};

// The rider's text for the first figure of `chain` outside what a real motorcycle's chain can
// have (core/InputRanges: pitch, links, adjusters), or nothing. Outside them the fit is still
// worked out but means nothing (a pitch of 1e-320 mm needs links by the billion).
std::optional<std::string> CheckChainSetup(const ChainSetup& chain);

// What a sprocket pair asks of the chain.
struct ChainFit {
    enum class Verdict { FitsCurrentChain, NeedsOtherChain, CannotFit };
    // A chain of `links` on the pair, and where it puts the axle against where it is now.
    struct Chain {
        int links = 0;
        double axleMoveMm = 0.0; // positive = back (the wheelbase grows as much)
    };

    double linksExact = 0.0; // at the current centre distance
    // With the current chain; nothing when the current chain cannot wrap the pair.
    std::optional<double> axleMoveMm;
    Verdict verdict = Verdict::CannotFit;
    // The chain to fit: the current one when it fits; else the even chain the adjusters reach
    // that leaves the axle nearest to where it is now; else the even chain that comes closest
    // to the adjusters' reach. Nothing when no chain can wrap the pair at all.
    std::optional<Chain> advised;

    bool AdvisedChainFits() const { return verdict != Verdict::CannotFit; }
};
// Fits sprocket pairs to a bike's chain. The current pair on the current chain fixes the
// centre distance C₀; every pair is judged by where the current chain would put the axle
// against the adjusters, and else by the even chain that the adjusters reach nearest to C₀.
// Assumes the adjusters' reach is not negative, so that C₀ itself lies within them.
class ChainFitter {
public:
    // Nothing when the current chain cannot wrap the current pair.
    static std::optional<ChainFitter> For(const ChainSetup& chain, const SprocketPair& current);

    double CentreDistanceMm() const { return m_centreMm; }
    ChainFit Fit(const SprocketPair& pair) const;

private:
    ChainFitter(const ChainSetup& chain, double centreMm)
        : m_chain(chain), m_geometry(chain.pitchMm), m_centreMm(centreMm) {}
    bool WithinAdjusters(double moveMm) const;
    double PastAdjustersMm(double moveMm) const;
    std::optional<ChainFit::Chain> NearestEvenChain(double linksExact,
                                                    const SprocketPair& pair) const;

    ChainSetup m_chain;
    ChainGeometry m_geometry;
    double m_centreMm;
};
