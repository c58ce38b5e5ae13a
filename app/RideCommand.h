#pragma once

#include <ostream>
#include <span>
#include <string>

// vexmor --ride LOG FILE.vxm [--compare OTHER.vxm]... [--pair F/R]... [--lap N]
// [--format racechrono|trackaddict|harrys|aim|gpx|nmea|csv]
// [--columns time=N,speed=N:kmh|mph|ms|knots,rpm=N,lap=N,distance=N] [--lap-time] [--mph]
// [--json|--csv]: the ride log replayed in the gearing file's setup and each compared one:
// every corner and straight's end with each setup's gear and rpm there, and each setup's time
// in gear, highest rpm and time over its rev limit. As aligned text, CSV (the corners and
// straights) or one JSON object; with --lap-time, each setup's simulated lap (RideLapTimes)
// besides. 1 when the log or a gearing file cannot be read, the lap is not in the log or no
// lap time can be worked out, 2 for a command line it does not understand, else 0.
int RunRide(std::span<const std::string> args, std::ostream& out, std::ostream& err);
