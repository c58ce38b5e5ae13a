#include "core/LapSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kStep = LapTrack::kStepM;
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// Below this a piece takes its time as if ridden at it, so a standing start takes a finite time.
constexpr double kSlowestMs = 0.5;
constexpr double kBrakingWindowS = 0.5;

double CornerLimit(double curvature, double lateralMs2) {
    const double k = std::abs(curvature);
    return k < 1e-9 ? kInfinite : std::sqrt(lateralMs2 / k);
}

// The time over one piece between speeds `a` and `b`: exact when the acceleration is constant.
double PieceTime(double a, double b) {
    return 2 * kStep / std::max(a + b, 2 * kSlowestMs);
}

// A piece that runs into the engine's end stops there, as a bike on its limiter does, rather
// than a piece's worth of acceleration past it.
double EngineEnd(const LapVehicle& vehicle, int gear, double below, double above) {
    for (int i = 0; i < 40 && above - below > 1e-9; ++i) {
        const double middle = (below + above) / 2;
        (vehicle.AtEngineEnd(gear, middle) ? above : below) = middle;
    }
    return above;
}

// Below the speed of the last upshift by this share, the gear goes down again.
constexpr double kDownshiftShare = 0.97;

struct ForwardState {
    int gear = 0;
    double shiftLeftS = 0.0;
    double upshiftedAtMs = 0.0;
};

// The speed one piece on from `v`, with the gear and the shift in progress carried along. The
// speed sags while a shift takes its time; the gear stays up through that sag, as a rider's
// does, and goes down only for a corner (where it costs no drive: it happens under braking).
double StepForward(const LapVehicle& vehicle, double v, ForwardState& state) {
    const int wanted = vehicle.GearAt(v);
    const bool sagging = state.shiftLeftS > 0 ||
                         (state.upshiftedAtMs > 0 && v >= state.upshiftedAtMs * kDownshiftShare);
    if (state.gear == 0 || (wanted < state.gear && !sagging)) {
        state.gear = wanted;
        state.upshiftedAtMs = 0.0;
    } else if (wanted > state.gear) {
        state.gear = wanted;
        state.shiftLeftS = vehicle.ShiftTimeS();
        state.upshiftedAtMs = v;
    }
    const double a = state.shiftLeftS > 0 ? vehicle.CoastAccelerationMs2(v)
                                          : vehicle.DriveAccelerationMs2(state.gear, v);
    double next = std::sqrt(std::max(0.0, v * v + 2 * a * kStep));
    if (state.shiftLeftS <= 0 && a > 0 && vehicle.AtEngineEnd(state.gear, next))
        next = EngineEnd(vehicle, state.gear, v, next);
    state.shiftLeftS = std::max(0.0, state.shiftLeftS - PieceTime(v, next));
    return next;
}

// Index of piece `i` of a pass that starts at `start` and may wrap round a closed lap.
std::size_t At(std::size_t start, std::size_t i, std::size_t n) {
    return (start + i) % n;
}

struct Pass {
    std::vector<double> speed;
    std::vector<bool> limiter;
};

// Forward from `start` at `v0`, every piece capped by its corner limit.
Pass Forward(const std::vector<double>& limit, const LapVehicle& vehicle, std::size_t start,
             double v0, std::size_t count) {
    const std::size_t n = limit.size();
    Pass pass{std::vector<double>(n, 0.0), std::vector<bool>(n, false)};
    ForwardState state;
    double v = std::min(v0, limit[start]);
    pass.speed[start] = v;
    for (std::size_t i = 1; i < count; ++i) {
        const double reached = StepForward(vehicle, v, state);
        const std::size_t here = At(start, i, n);
        pass.limiter[here] = state.shiftLeftS <= 0 && vehicle.AtEngineEnd(state.gear, reached);
        v = std::min(reached, limit[here]);
        pass.speed[here] = v;
    }
    return pass;
}

// Backward from the piece before `start` (which ends at `vEnd`), never faster than `speed`.
void Backward(std::vector<double>& speed, double brakingMs2, std::size_t start, double vEnd,
              std::size_t count) {
    const std::size_t n = speed.size();
    double v = vEnd;
    for (std::size_t i = 1; i <= count; ++i) {
        const std::size_t here = At(start, n - i, n);
        v = std::min(speed[here], std::sqrt(v * v + 2 * brakingMs2 * kStep));
        speed[here] = v;
    }
}

double TimeBetween(const std::vector<double>& speed, std::size_t from, std::size_t to,
                   bool closed) {
    const std::size_t n = speed.size();
    double time = 0.0;
    for (std::size_t i = from; i != to; i = (i + 1) % n) {
        const std::size_t next = (i + 1) % n;
        if (next == 0 && !closed)
            break;
        time += PieceTime(speed[i], speed[next]);
    }
    return time;
}

std::vector<LapStraight> Straights(const LapResult& lap, const std::vector<bool>& limiter,
                                   const std::vector<std::size_t>& corners, bool closed) {
    std::vector<LapStraight> straights;
    const std::size_t n = lap.speedMs.size();
    if (corners.size() < 2)
        return straights;
    const std::size_t count = closed ? corners.size() : corners.size() - 1;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t from = corners[k];
        const std::size_t to = corners[(k + 1) % corners.size()];
        LapStraight straight{double(from) * kStep, double(to) * kStep,
                             TimeBetween(lap.speedMs, from, to, closed), 0.0, false};
        for (std::size_t i = from; i != to; i = (i + 1) % n) {
            straight.topSpeedMs = std::max(straight.topSpeedMs, lap.speedMs[i]);
            straight.limiter = straight.limiter || limiter[i];
        }
        straights.push_back(straight);
    }
    return straights;
}

} // namespace

RiderLimits FitRiderLimits(const LapTrack& track, const std::vector<std::size_t>& corners) {
    RiderLimits limits;
    // Minimising Σ(√(a/κ) − v)² over a gives √a = Σ(v/√κ) / Σ(1/κ).
    double numerator = 0.0, denominator = 0.0;
    for (std::size_t i : corners) {
        const double k = std::abs(track.curvature[i]);
        if (k < 1e-9)
            continue;
        numerator += track.loggedSpeedMs[i] / std::sqrt(k);
        denominator += 1 / k;
    }
    if (denominator > 0)
        limits.lateralMs2 = std::pow(numerator / denominator, 2);
    // Deceleration from v² over the pieces ridden in half a second, so that one noisy sample
    // is not taken for the rider's braking.
    // The window's end only moves on as its start does, so the whole lap is one sweep.
    const std::size_t n = track.Size();
    std::size_t j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        j = std::max(j, i);
        while (j + 1 < n && track.loggedTimeS[j] - track.loggedTimeS[i] < kBrakingWindowS)
            ++j;
        if (j == i || track.loggedTimeS[j] - track.loggedTimeS[i] < kBrakingWindowS * 0.9)
            continue;
        const double vi = track.loggedSpeedMs[i], vj = track.loggedSpeedMs[j];
        const double deceleration = (vi * vi - vj * vj) / (2 * double(j - i) * kStep);
        limits.brakingMs2 = std::max(limits.brakingMs2, deceleration);
    }
    return limits;
}

LapResult SimulateLap(const LapTrack& track, const RiderLimits& limits, const LapVehicle& vehicle,
                      bool closed, const std::vector<std::size_t>& corners) {
    const std::size_t n = track.Size();
    LapResult lap;
    if (n < 2)
        return lap;
    std::vector<double> limit(n);
    for (std::size_t i = 0; i < n; ++i)
        limit[i] = CornerLimit(track.curvature[i], limits.lateralMs2);
    Pass pass;
    std::size_t start = 0;
    double vEnd = 0.0;
    if (closed) {
        // The tightest piece of a closed lap is taken at its limit, so the lap is ridden from
        // there round to it again; a setup too slow to get back up to it starts slower.
        start = std::size_t(std::min_element(limit.begin(), limit.end()) - limit.begin());
        double v0 = std::isfinite(limit[start]) ? limit[start] : track.loggedSpeedMs[start];
        for (int round = 0; round < 4; ++round) {
            pass = Forward(limit, vehicle, start, v0, n);
            const double back = pass.speed[At(start, n - 1, n)];
            const double again = std::sqrt(
                back * back + 2 * vehicle.DriveAccelerationMs2(vehicle.GearAt(back), back) * kStep);
            if (again >= v0 - 1e-9)
                break;
            v0 = again;
        }
        vEnd = pass.speed[start];
    } else {
        pass = Forward(limit, vehicle, 0, track.loggedSpeedMs.front(), n);
        start = n - 1;
        vEnd = std::min(pass.speed.back(), track.loggedSpeedMs.back());
        pass.speed.back() = vEnd;
    }
    const std::vector<double> forward = pass.speed;
    Backward(pass.speed, limits.brakingMs2, start, vEnd, n - 1);
    // Only where the brakes did not cut the run short was the engine really at its end.
    for (std::size_t i = 0; i < n; ++i)
        pass.limiter[i] = pass.limiter[i] && pass.speed[i] >= forward[i] - 1e-9;
    lap.speedMs = std::move(pass.speed);
    for (std::size_t i = 0; i + 1 < n; ++i)
        lap.lapTimeS += PieceTime(lap.speedMs[i], lap.speedMs[i + 1]);
    if (closed)
        lap.lapTimeS += PieceTime(lap.speedMs[n - 1], lap.speedMs[0]);
    lap.straights = Straights(lap, pass.limiter, corners, closed);
    return lap;
}
