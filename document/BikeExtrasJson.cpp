#include "document/BikeExtrasJson.h"

#include <cmath>
#include <utility>

#include "core/TextTranslation.h"

using nlohmann::json;

namespace {

constexpr const char* kPositive = VX_TRANSLATE_NOOP("BikeSidecar", "正の数");
constexpr const char* kNotNegative = VX_TRANSLATE_NOOP("BikeSidecar", "0 以上の数");
constexpr const char* kPositiveInteger = VX_TRANSLATE_NOOP("BikeSidecar", "正の整数");
constexpr const char* kText = VX_TRANSLATE_NOOP("BikeSidecar", "文字列");
constexpr const char* kObject = VX_TRANSLATE_NOOP("BikeSidecar", "オブジェクト");
constexpr const char* kSensor =
    VX_TRANSLATE_NOOP("BikeSidecar", "\"gearbox\"、\"rear_wheel\"、\"front_wheel\" のいずれか");
constexpr const char* kPairs =
    VX_TRANSLATE_NOOP("BikeSidecar", "[表示速度, GPS 速度] (どちらも正の数) の配列");

constexpr int kMaxLinks = 100000;

// Reads the keys of one section; the first bad value stops it and is reported.
class SectionReader {
public:
    SectionReader(const json& section, std::string name, ExtrasProblem& problem)
        : m_section(section), m_name(std::move(name)), m_problem(problem) {}

    bool Ok() const { return m_ok; }

    std::optional<double> Number(const char* key, bool zeroAllowed) {
        const json* value = Find(key);
        if (!value)
            return std::nullopt;
        const bool good = value->is_number() && std::isfinite(value->get<double>()) &&
                          (zeroAllowed ? value->get<double>() >= 0 : value->get<double>() > 0);
        if (!good)
            return Fail(key, zeroAllowed ? kNotNegative : kPositive), std::nullopt;
        return value->get<double>();
    }

    std::optional<int> Count(const char* key) {
        const json* value = Find(key);
        if (!value)
            return std::nullopt;
        const bool good = (value->is_number_integer() || value->is_number_unsigned()) &&
                          value->get<std::int64_t>() > 0 && value->get<std::int64_t>() <= kMaxLinks;
        if (!good)
            return Fail(key, kPositiveInteger), std::nullopt;
        return static_cast<int>(value->get<std::int64_t>());
    }

    std::optional<std::string> Text(const char* key) {
        const json* value = Find(key);
        if (!value)
            return std::nullopt;
        if (!value->is_string())
            return Fail(key, kText), std::nullopt;
        return value->get<std::string>();
    }

    const json* Find(const char* key) {
        if (!m_ok)
            return nullptr;
        const auto at = m_section.find(key);
        return at == m_section.end() ? nullptr : &*at;
    }

    void Fail(const char* key, const char* expected) {
        if (!m_ok)
            return;
        m_ok = false;
        m_problem = {m_name + "." + key, Translate("BikeSidecar", expected)};
    }

private:
    const json& m_section;
    std::string m_name;
    ExtrasProblem& m_problem;
    bool m_ok = true;
};

// The object under `key`, nullptr when there is none; a value that is no object is a problem.
const json* SectionOf(const json& root, const char* key, ExtrasProblem& problem, bool& ok) {
    const auto at = root.find(key);
    if (at == root.end())
        return nullptr;
    if (!at->is_object()) {
        ok = false;
        problem = {key, Translate("BikeSidecar", kObject)};
        return nullptr;
    }
    return &*at;
}

ChainExtras ReadChain(SectionReader& reader) {
    ChainExtras chain;
    chain.size = reader.Text("size");
    chain.pitchMm = reader.Number("pitch_mm", false);
    chain.links = reader.Count("links");
    chain.adjusterBackMm = reader.Number("adjuster_back_mm", true);
    chain.adjusterForwardMm = reader.Number("adjuster_forward_mm", true);
    return chain;
}

std::optional<CalibrationPoint> ReadPoint(const json& pair) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        return std::nullopt;
    const CalibrationPoint point{pair[0].get<double>(), pair[1].get<double>()};
    if (!std::isfinite(point.dash) || !std::isfinite(point.gps) || point.dash <= 0 ||
        point.gps <= 0)
        return std::nullopt;
    return point;
}

SpeedometerExtras ReadSpeedometer(SectionReader& reader) {
    SpeedometerExtras speedometer;
    if (const json* sensor = reader.Find("sensor")) {
        if (sensor->is_string())
            speedometer.sensor = SpeedSensorFromSidecarKey(sensor->get<std::string>());
        if (!speedometer.sensor)
            reader.Fail("sensor", kSensor);
    }
    if (const json* pairs = reader.Find("calibration")) {
        if (!pairs->is_array())
            return reader.Fail("calibration", kPairs), speedometer;
        for (const json& pair : *pairs) {
            const auto point = ReadPoint(pair);
            if (!point)
                return reader.Fail("calibration", kPairs), speedometer;
            speedometer.calibration.push_back(*point);
        }
    }
    return speedometer;
}

// Sets `key` to `value` when there is one, else removes it.
template <typename T> void Put(json& section, const char* key, const std::optional<T>& value) {
    if (value)
        section[key] = *value;
    else
        section.erase(key);
}

// The object under `key` for writing: one that is there is kept with its other keys.
json& SectionForWriting(json& root, const char* key) {
    json& section = root[key];
    if (!section.is_object())
        section = json::object();
    return section;
}

// Removes the known keys of a section the extras lack; the section goes when nothing is left.
void ClearSection(json& root, const char* key, std::initializer_list<const char*> known) {
    const auto at = root.find(key);
    if (at == root.end() || !at->is_object())
        return;
    for (const char* k : known)
        at->erase(k);
    if (at->empty())
        root.erase(at);
}

void MergeChain(const std::optional<ChainExtras>& chain, json& root) {
    if (!chain)
        return ClearSection(
            root, "chain",
            {"size", "pitch_mm", "links", "adjuster_back_mm", "adjuster_forward_mm"});
    json& section = SectionForWriting(root, "chain");
    Put(section, "size", chain->size);
    Put(section, "pitch_mm", chain->pitchMm);
    Put(section, "links", chain->links);
    Put(section, "adjuster_back_mm", chain->adjusterBackMm);
    Put(section, "adjuster_forward_mm", chain->adjusterForwardMm);
}

void MergeSpeedometer(const std::optional<SpeedometerExtras>& speedometer, json& root) {
    if (!speedometer)
        return ClearSection(root, "speedometer", {"sensor", "calibration"});
    json& section = SectionForWriting(root, "speedometer");
    section.erase("sensor");
    if (speedometer->sensor)
        section["sensor"] = std::string(SpeedSensorKey(*speedometer->sensor));
    section.erase("calibration");
    if (!speedometer->calibration.empty()) {
        json pairs = json::array();
        for (const CalibrationPoint& p : speedometer->calibration)
            pairs.push_back(json::array({p.dash, p.gps}));
        section["calibration"] = std::move(pairs);
    }
}

// The rider's pull floor. A floor the program cannot use is no floor: it only colours cells, so
// it never costs the rider the rest of the file.
std::optional<double> PullFloor(const json& ride) {
    const auto at = ride.find("pull_floor_rpm");
    if (at == ride.end() || !at->is_number())
        return std::nullopt;
    const double rpm = at->get<double>();
    return std::isfinite(rpm) && rpm > 0 ? std::optional(rpm) : std::nullopt;
}

// The columns of the log: read as text here, understood (or found stale) where the log is read,
// so a mapping that no longer fits costs only the mapping.
std::optional<std::string> Columns(const json& ride) {
    const auto at = ride.find("columns");
    if (at == ride.end() || !at->is_string())
        return std::nullopt;
    return at->get<std::string>();
}

void MergeRide(const BikeExtras& extras, json& root) {
    if (extras.rideLog)
        SectionForWriting(root, "ride")["log"] = *extras.rideLog;
    else
        ClearSection(root, "ride", {"log"});
    if (extras.pullFloorRpm)
        SectionForWriting(root, "ride")["pull_floor_rpm"] = *extras.pullFloorRpm;
    else if (const auto ride = root.find("ride");
             ride != root.end() && ride->is_object() && PullFloor(*ride))
        ClearSection(root, "ride", {"pull_floor_rpm"});
    // A floor that was never read stays as the rider wrote it.
    if (extras.rideColumns)
        SectionForWriting(root, "ride")["columns"] = *extras.rideColumns;
    else if (const auto ride = root.find("ride");
             ride != root.end() && ride->is_object() && Columns(*ride))
        ClearSection(root, "ride", {"columns"});
}

} // namespace

std::optional<BikeExtras> ExtrasFromJson(const json& root, ExtrasProblem& problem) {
    BikeExtras extras;
    bool ok = true;
    if (const json* chain = SectionOf(root, "chain", problem, ok)) {
        SectionReader reader(*chain, "chain", problem);
        extras.chain = ReadChain(reader);
        ok = reader.Ok();
    }
    if (const json* speedometer = ok ? SectionOf(root, "speedometer", problem, ok) : nullptr) {
        SectionReader reader(*speedometer, "speedometer", problem);
        extras.speedometer = ReadSpeedometer(reader);
        ok = reader.Ok();
    }
    if (const json* tyre = ok ? SectionOf(root, "tyre", problem, ok) : nullptr) {
        SectionReader reader(*tyre, "tyre", problem);
        extras.tyreRolloutMm = reader.Number("rollout_mm", false);
        ok = reader.Ok();
    }
    if (const json* ride = ok ? SectionOf(root, "ride", problem, ok) : nullptr) {
        SectionReader reader(*ride, "ride", problem);
        extras.rideLog = reader.Text("log");
        ok = reader.Ok();
        extras.pullFloorRpm = PullFloor(*ride);
        extras.rideColumns = Columns(*ride);
    }
    return ok ? std::optional(extras) : std::nullopt;
}

void MergeExtrasIntoJson(const BikeExtras& extras, json& root) {
    MergeChain(extras.chain, root);
    MergeSpeedometer(extras.speedometer, root);
    if (extras.tyreRolloutMm)
        SectionForWriting(root, "tyre")["rollout_mm"] = *extras.tyreRolloutMm;
    else
        ClearSection(root, "tyre", {"rollout_mm"});
    MergeRide(extras, root);
}
