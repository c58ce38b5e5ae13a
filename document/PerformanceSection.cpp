#include "document/PerformanceSection.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/TextTranslation.h"

namespace {

using nlohmann::json;

constexpr const char* kEngine = "engine";
constexpr const char* kRider = "rider";
constexpr const char* kCurve = "torque_curve";

struct NumberKey {
    const char* section;
    const char* key;
    double PerformanceInputs::*member;
};

constexpr NumberKey kNumberKeys[] = {
    {kEngine, "efficiency", &PerformanceInputs::efficiency},
    {kEngine, "shift_time_s", &PerformanceInputs::shiftTimeS},
    {kRider, "mass_kg", &PerformanceInputs::massKg},
    {kRider, "cda_m2", &PerformanceInputs::cdaM2},
    {kRider, "rolling_resistance", &PerformanceInputs::rollingResistance},
    {kRider, "air_density_kg_m3", &PerformanceInputs::airDensity},
    {kRider, "launch_limit_g", &PerformanceInputs::launchLimitG},
};

// Figures the rider may leave out: then the model's default (the launch rpm) or none at all
// (the limiter), and the key is not written.
struct OptionalKey {
    const char* section;
    const char* key;
    std::optional<double> PerformanceInputs::*member;
};

constexpr OptionalKey kOptionalKeys[] = {
    {kEngine, "speed_limit_kmh", &PerformanceInputs::speedLimitKmh},
    {kRider, "launch_rpm", &PerformanceInputs::launchRpm},
};

std::string Problem(const std::string& key, const char* what) {
    return FillArguments(Translate("PerformanceSection", "%1: %2"),
                         {key, Translate("PerformanceSection", what)});
}

bool IsFiniteNumber(const json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

// The curve's points, or the message naming the key or the pair that is wrong.
std::variant<TorqueCurve, std::string> CurveFrom(const json& value) {
    const std::string key = std::string(kEngine) + "." + kCurve;
    if (!value.is_array())
        return Problem(key, VX_TRANSLATE_NOOP("PerformanceSection",
                                              "[回転数, トルク] の組の配列でなければなりません"));
    std::vector<TorquePoint> points;
    for (const json& pair : value) {
        if (!pair.is_array() || pair.size() != 2 || !IsFiniteNumber(pair[0]) ||
            !IsFiniteNumber(pair[1]))
            return Problem(key + "[" + std::to_string(points.size()) + "]",
                           VX_TRANSLATE_NOOP("PerformanceSection",
                                             "[回転数, トルク] の2つの数でなければなりません"));
        points.push_back({pair[0].get<double>(), pair[1].get<double>()});
    }
    if (const auto fault = CheckTorquePoints(points)) {
        const std::string at = fault->kind == TorqueCurveFault::TooFewPoints
                                   ? key
                                   : key + "[" + std::to_string(fault->index) + "]";
        return FillArguments(Translate("PerformanceSection", "%1: %2"),
                             {at, TorqueCurveFaultText(fault->kind)});
    }
    return *TorqueCurve::FromPoints(std::move(points));
}

const json* Member(const json* section, const char* key) {
    if (section == nullptr)
        return nullptr;
    const auto found = section->find(key);
    return found == section->end() ? nullptr : &*found;
}

// Reads each of `keys` that the sections hold into `inputs` (a plain or an optional figure);
// the problem with the first that is not a finite number.
template <class Key, std::size_t N>
std::optional<std::string> ReadNumbers(const Key (&keys)[N], const json* engine, const json* rider,
                                       PerformanceInputs& inputs) {
    for (const Key& k : keys) {
        const json* value = Member(k.section == kEngine ? engine : rider, k.key);
        if (value == nullptr)
            continue;
        if (!IsFiniteNumber(*value))
            return Problem(std::string(k.section) + "." + k.key,
                           VX_TRANSLATE_NOOP("PerformanceSection", "数でなければなりません"));
        inputs.*k.member = value->get<double>();
    }
    return std::nullopt;
}

} // namespace

std::variant<PerformanceInputs, std::string> PerformanceSection::Read(const json* engine,
                                                                      const json* rider) {
    for (const auto& [name, section] : {std::pair{kEngine, engine}, std::pair{kRider, rider}}) {
        if (section != nullptr && !section->is_object())
            return Problem(
                name, VX_TRANSLATE_NOOP("PerformanceSection", "オブジェクトでなければなりません"));
    }
    PerformanceInputs inputs;
    if (auto problem = ReadNumbers(kNumberKeys, engine, rider, inputs))
        return *problem;
    if (auto problem = ReadNumbers(kOptionalKeys, engine, rider, inputs))
        return *problem;
    if (const json* curve = Member(engine, kCurve)) {
        auto read = CurveFrom(*curve);
        if (auto* problem = std::get_if<std::string>(&read))
            return *problem;
        inputs.torque = std::get<TorqueCurve>(std::move(read));
    }
    if (const auto problem = CheckPerformanceInputs(inputs))
        return *problem;
    return inputs;
}

void PerformanceSection::Write(const PerformanceInputs& inputs, json& engine, json& rider) {
    if (!engine.is_object())
        engine = json::object();
    if (!rider.is_object())
        rider = json::object();
    for (const NumberKey& k : kNumberKeys)
        (k.section == kEngine ? engine : rider)[k.key] = inputs.*k.member;
    for (const OptionalKey& k : kOptionalKeys) {
        json& section = k.section == kEngine ? engine : rider;
        if (const auto& value = inputs.*k.member)
            section[k.key] = *value;
        else
            section.erase(k.key);
    }
    if (inputs.torque.Empty()) {
        engine.erase(kCurve);
        return;
    }
    json curve = json::array();
    for (const TorquePoint& p : inputs.torque.Points())
        curve.push_back({p.rpm, p.torqueNm});
    engine[kCurve] = std::move(curve);
}
