#include "core/LapTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/NumberFormat.h"
#include "core/TextTranslation.h"

namespace {

// The mean radius of the Earth (IUGG). Over a lap a few kilometres across, a flat projection
// around the first sample is good to well under a metre.
constexpr double kEarthRadiusM = 6371008.8;
constexpr double kShortestTrackM = 20.0;
// GPS positions that run this much further than the speeds say (a fix on the wrong side of
// the world, a logger's glitch) would make a track of millions of pieces that no rider rode.
constexpr double kMostPositionsOverSpeeds = 2.0;
constexpr double kPositionSlackM = 1000.0;
// A day's riding is far shorter; a track this long is a log no lap came from, and its mesh
// would not fit in memory.
constexpr double kLongestTrackM = 1000e3;

struct Point {
    double x, y, t, v;
};

std::vector<Point> Projected(const std::vector<LapSample>& samples) {
    const double degree = std::numbers::pi / 180;
    const double lat0 = samples.front().latitudeDeg * degree;
    const double lon0 = samples.front().longitudeDeg * degree;
    std::vector<Point> points;
    points.reserve(samples.size());
    for (const LapSample& s : samples) {
        points.push_back({kEarthRadiusM * (s.longitudeDeg * degree - lon0) * std::cos(lat0),
                          kEarthRadiusM * (s.latitudeDeg * degree - lat0), s.timeS, s.speedMs});
    }
    return points;
}

double PolylineLength(const std::vector<Point>& points) {
    double length = 0.0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        length += std::hypot(points[k + 1].x - points[k].x, points[k + 1].y - points[k].y);
    return length;
}

// The distance the logged speeds cover, by the trapezium rule.
double SpeedDistance(const std::vector<Point>& points) {
    double distance = 0.0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        distance += (points[k].v + points[k + 1].v) / 2 * (points[k + 1].t - points[k].t);
    return distance;
}

// The polyline resampled every kStepM metres along its length.
std::vector<Point> Resampled(const std::vector<Point>& points) {
    std::vector<Point> mesh;
    double along = 0.0; // distance at points[k]
    double next = 0.0;  // distance of the next mesh point
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Point& a = points[k];
        const Point& b = points[k + 1];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        while (length > 0 && next <= along + length) {
            const double f = (next - along) / length;
            mesh.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.t + f * (b.t - a.t),
                            a.v + f * (b.v - a.v)});
            next += LapTrack::kStepM;
        }
        along += length;
    }
    return mesh;
}

// The heading of each piece, unwrapped so that it never jumps by a whole turn.
std::vector<double> Headings(const std::vector<Point>& mesh) {
    std::vector<double> heading(mesh.size(), 0.0);
    for (std::size_t i = 0; i + 1 < mesh.size(); ++i)
        heading[i] = std::atan2(mesh[i + 1].y - mesh[i].y, mesh[i + 1].x - mesh[i].x);
    heading.back() = mesh.size() > 1 ? heading[mesh.size() - 2] : 0.0;
    for (std::size_t i = 1; i < heading.size(); ++i) {
        while (heading[i] - heading[i - 1] > std::numbers::pi)
            heading[i] -= 2 * std::numbers::pi;
        while (heading[i] - heading[i - 1] < -std::numbers::pi)
            heading[i] += 2 * std::numbers::pi;
    }
    return heading;
}

// Each heading averaged over the pieces ridden in `smoothingS` around it (at least three).
std::vector<double> Smoothed(const std::vector<double>& heading, const std::vector<Point>& mesh,
                             double smoothingS) {
    std::vector<double> prefix(heading.size() + 1, 0.0);
    for (std::size_t i = 0; i < heading.size(); ++i)
        prefix[i + 1] = prefix[i] + heading[i];
    std::vector<double> smooth(heading.size());
    const std::ptrdiff_t last = std::ptrdiff_t(heading.size()) - 1;
    for (std::ptrdiff_t i = 0; i <= last; ++i) {
        const double metres = std::max(3.0, mesh[std::size_t(i)].v * smoothingS);
        const auto half = std::ptrdiff_t(std::lround(metres / LapTrack::kStepM / 2));
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - half);
        const std::ptrdiff_t to = std::min(last, i + half);
        smooth[std::size_t(i)] =
            (prefix[std::size_t(to + 1)] - prefix[std::size_t(from)]) / double(to - from + 1);
    }
    return smooth;
}

} // namespace

std::variant<LapTrack, std::string> BuildLapTrack(const std::vector<LapSample>& samples,
                                                  double smoothingS) {
    const std::vector<Point> points =
        samples.size() < 2 ? std::vector<Point>{} : Projected(samples);
    const double byPositions = PolylineLength(points);
    const double bySpeeds = SpeedDistance(points);
    if (!(byPositions <= kMostPositionsOverSpeeds * bySpeeds + kPositionSlackM)) {
        return FillArguments(Translate("LapTrack", "GPS の位置が速度と合わないので (位置では "
                                                   "%1 km、速度では %2 km)、周回をシミュレーション"
                                                   "できません"),
                             {FormatFixed(byPositions / 1000, 1), FormatFixed(bySpeeds / 1000, 1)});
    }
    if (byPositions > kLongestTrackM) {
        return FillArguments(
            Translate("LapTrack", "周回が長すぎてシミュレーションできません (%1 km、%2 km まで)"),
            {FormatFixed(byPositions / 1000, 0), FormatFixed(kLongestTrackM / 1000, 0)});
    }
    const std::vector<Point> mesh = Resampled(points);
    if (double(mesh.size()) * LapTrack::kStepM < kShortestTrackM)
        return Translate("LapTrack", "周回の距離が短すぎてシミュレーションできません");
    const std::vector<double> heading = Smoothed(Headings(mesh), mesh, smoothingS);
    LapTrack track;
    const std::size_t n = mesh.size();
    track.curvature.resize(n);
    track.loggedSpeedMs.resize(n);
    track.loggedTimeS.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t before = i == 0 ? 0 : i - 1;
        const std::size_t after = i + 1 == n ? n - 1 : i + 1;
        track.curvature[i] =
            (heading[after] - heading[before]) / (double(after - before) * LapTrack::kStepM);
        track.loggedSpeedMs[i] = std::max(0.0, mesh[i].v);
        track.loggedTimeS[i] = mesh[i].t - mesh.front().t;
    }
    return track;
}
