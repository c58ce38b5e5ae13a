#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// One logged sample of a ride as the lap simulation reads it.
struct LapSample {
    double timeS = 0.0;
    double latitudeDeg = 0.0;
    double longitudeDeg = 0.0;
    double speedMs = 0.0;
};

// A ridden lap (or part of a ride) cut into pieces one metre long: at each piece the track's
// curvature and what the log says the rider did there. The curvature comes from the change of
// heading along the GPS positions, smoothed over about half a second of riding: a GPS track is
// a chain of short straight pieces whose corners, read as they are, would be far tighter than
// the road.
struct LapTrack {
    static constexpr double kStepM = 1.0;
    std::vector<double> curvature;     // 1/m, signed (left positive)
    std::vector<double> loggedSpeedMs; // the rider's speed at each piece
    std::vector<double> loggedTimeS;   // from the first piece

    std::size_t Size() const { return curvature.size(); }
    double LengthM() const { return Size() == 0 ? 0.0 : double(Size() - 1) * kStepM; }
};

// The track of `samples` (in time order, at least two, covering at least 20 m), or why there is
// none. `smoothingS` is how much riding the heading is smoothed over.
std::variant<LapTrack, std::string> BuildLapTrack(const std::vector<LapSample>& samples,
                                                  double smoothingS = 0.5);
