#include "ride/GpxReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <pugixml.hpp>

#include "core/TextTranslation.h"
#include "core/Units.h"
#include "ride/LogNumber.h"

namespace {

constexpr double kEarthRadiusM = 6371008.8; // the mean radius

std::string_view LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// The first element below `node`, at any depth, whose name without its prefix is `name`.
// pugixml walks the tree without recursion, so no nesting can exhaust the stack.
pugi::xml_node Descendant(pugi::xml_node node, std::string_view name) {
    return node.find_node([name](pugi::xml_node n) {
        return n.type() == pugi::node_element && LocalName(n.name()) == name;
    });
}

std::size_t LineAt(std::string_view bytes, std::ptrdiff_t offset) {
    const auto end = bytes.begin() + std::clamp<std::ptrdiff_t>(offset, 0, bytes.size());
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), end, '\n'));
}

void AddPoint(pugi::xml_node point, RideLog& log, std::vector<bool>& speedGiven) {
    const auto time = ParseIsoTime(Descendant(point, "time").text().get());
    if (!time)
        return;
    RideSample sample;
    sample.timeS = *time;
    sample.latitude = ParseLogNumber(point.attribute("lat").value()).value_or(kNoValue);
    sample.longitude = ParseLogNumber(point.attribute("lon").value()).value_or(kNoValue);
    const bool noFix = std::string_view(Descendant(point, "fix").text().get()) == "none" ||
                       !(std::abs(sample.latitude) <= 90 && std::abs(sample.longitude) <= 180);
    if (noFix) {
        ++log.dropped.noFix;
        return;
    }
    const auto speed = ParseLogNumber(Descendant(point, "speed").text().get());
    speedGiven.push_back(speed && *speed >= 0);
    sample.speedKmh = speedGiven.back() ? *speed * kKmhPerMs : 0.0;
    log.samples.push_back(sample);
}

// The speed of each point that has none from the way it came from the point before.
void SpeedsFromPositions(RideLog& log, const std::vector<bool>& speedGiven) {
    std::vector<RideSample>& s = log.samples;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const double dt = s[i].timeS - s[i - 1].timeS;
        if (!speedGiven[i] && dt > 0)
            s[i].speedKmh = GreatCircleMetres(s[i - 1].latitude, s[i - 1].longitude, s[i].latitude,
                                              s[i].longitude) /
                            dt * kKmhPerMs;
    }
    if (s.size() > 1 && !speedGiven[0])
        s[0].speedKmh = s[1].speedKmh;
}

} // namespace

double GreatCircleMetres(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRad = std::numbers::pi / 180;
    const double dLat = (lat2 - lat1) * kRad, dLon = (lon2 - lon1) * kRad;
    const double a =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusM * std::asin(std::min(1.0, std::sqrt(a)));
}

std::optional<RideLogError> ReadGpx(std::string_view bytes, RideLog& log) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed)
        return RideLogError{LineAt(bytes, parsed.offset),
                            Translate("RideLog", "GPX (XML) として読めません")};
    std::vector<bool> speedGiven;
    for (pugi::xml_node track : document.child("gpx").children()) {
        if (LocalName(track.name()) != "trk")
            continue;
        for (pugi::xml_node segment : track.children()) {
            if (LocalName(segment.name()) != "trkseg")
                continue;
            for (pugi::xml_node point : segment.children()) {
                if (LocalName(point.name()) == "trkpt")
                    AddPoint(point, log, speedGiven);
            }
        }
    }
    SpeedsFromPositions(log, speedGiven);
    return std::nullopt;
}
