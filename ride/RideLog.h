#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// The formats a ride log is read in. Csv is any other CSV, read through a column mapping.
enum class LogFormat { RaceChrono, TrackAddict, Harrys, Aim, Gpx, Nmea, Csv };

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
inline constexpr int kNoLap = -1;

// One moment of a ride. Time is in seconds on the log's own clock (its zero is anywhere),
// speed in km/h whatever unit the log used. A figure the log does not give is NaN; kNoLap
// means the log numbers no laps (some loggers number the out lap 0).
struct RideSample {
    double timeS = 0.0;
    double speedKmh = 0.0;
    double distanceM = kNoValue; // from the start of the log
    double rpm = kNoValue;
    double latitude = kNoValue;
    double longitude = kNoValue;
    int lap = kNoLap;
};

// What the reader left out, by reason, so that the rider sees how much of the log was used.
struct RideDrops {
    std::size_t noFix = 0;       // a GPS sample without a position fix
    std::size_t badChecksum = 0; // an NMEA sentence whose checksum does not match
    std::size_t badTime = 0;     // a time equal to or earlier than the sample before
    std::size_t spikes = 0;      // one sample whose speed jumps away and straight back

    std::size_t Total() const { return noFix + badChecksum + badTime + spikes; }
};

// A ride as read: samples in time order (each later than the one before), every one with a
// speed and a distance (from the log, or else integrated from the speeds).
struct RideLog {
    LogFormat format = LogFormat::Csv;
    std::vector<RideSample> samples;
    bool hasRpm = false;          // some sample has an engine speed
    bool distanceFromLog = false; // false: integrated from the speeds
    RideDrops dropped;

    // The lap numbers found, ascending; empty when the log numbers none.
    std::vector<int> Laps() const;
};

// Why a log was refused: the rider's message, naming the file; `line` (1-based) when one line
// is at fault, else 0.
struct RideLogError {
    std::size_t line = 0;
    std::string message;
};
