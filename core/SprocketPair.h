#pragma once

// A front (gearbox) and rear (wheel) sprocket by their teeth. The final ratio is rear ÷ front:
// engine-side turns per wheel turn. A pair is "hunting tooth" when the counts share no factor,
// so every tooth of one sprocket meets every tooth of the other and wear spreads evenly.
struct SprocketPair {
    int front = 0;
    int rear = 0;

    double Ratio() const { return double(rear) / double(front); }
    bool IsHuntingTooth() const;
    // (rear/front) ÷ (rear₀/front₀) − 1, in percent: positive is shorter gearing.
    double RatioChangePercent(const SprocketPair& current) const;

    bool operator==(const SprocketPair&) const = default;
};

// The teeth a sprocket may have here: below 8 no chain runs, above 100 no bike has one.
inline constexpr int kFewestTeeth = 8;
inline constexpr int kMostTeeth = 100;
