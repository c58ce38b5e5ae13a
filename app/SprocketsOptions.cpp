#include "app/SprocketsOptions.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/CommandLineOutput.h"
#include "core/ChainPitch.h"
#include "core/CruiseSpeed.h"
#include "core/InputRanges.h"
#include "core/NumberFormat.h"

namespace {

bool ParseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value);
}

bool ParseWhole(const std::string& text, int lowest, int highest, int& value) {
    double number = 0;
    if (!ParseNumber(text, number) || number != std::floor(number) || number < lowest ||
        number > highest)
        return false;
    value = static_cast<int>(number);
    return true;
}

// "14-18", or "15" alone for one count.
bool ParseRange(const std::string& text, std::optional<TeethRange>& range) {
    const auto dash = text.find('-', 1);
    TeethRange r;
    const std::string from = text.substr(0, dash);
    const std::string to = dash == std::string::npos ? from : text.substr(dash + 1);
    if (!ParseWhole(from, kFewestTeeth, kMostTeeth, r.from) ||
        !ParseWhole(to, kFewestTeeth, kMostTeeth, r.to) || r.from > r.to)
        return false;
    range = r;
    return true;
}

bool ParseAdjusters(const std::string& text, SprocketsOptions& o) {
    const auto comma = text.find(',');
    double back = 0, forward = 0;
    if (comma == std::string::npos || !ParseNumber(text.substr(0, comma), back) ||
        !ParseNumber(text.substr(comma + 1), forward) || !InputRanges::kAdjusterMm.Holds(back) ||
        !InputRanges::kAdjusterMm.Holds(forward))
        return false;
    o.adjusterBackMm = back;
    o.adjusterForwardMm = forward;
    return true;
}

bool ParseInRange(const std::string& text, const InputRange& range, std::optional<double>& value) {
    double number = 0;
    if (!ParseNumber(text, number) || !range.Holds(number))
        return false;
    value = number;
    return true;
}

// "BACK,FORWARD in mm such as 20,10 (0 to 1000 each)": what an option needs, with its range.
std::string Needs(const std::string& what, const InputRange& range, const std::string& tail = "") {
    return what + " (" + FormatGeneral(range.lowest, 6) + " to " + FormatGeneral(range.highest, 6) +
           tail + ")";
}

bool ParseTarget(const std::string& text, SprocketTarget::Kind kind, SprocketsOptions& o) {
    if (o.targetKind || !ParseNumber(text, o.targetValue))
        return false;
    o.targetKind = kind;
    return true;
}

// An option that takes a value: its name, what the complaint says it needs, and its reader.
struct ValueOption {
    const char* name;
    std::string needs;
    std::function<bool(const std::string&, SprocketsOptions&)> read;
};

const ValueOption kValueOptions[] = {
    {"--front", "a range of teeth such as 14-18 (8 to 100)",
     [](const std::string& v, SprocketsOptions& o) { return ParseRange(v, o.fronts); }},
    {"--rear", "a range of teeth such as 39-47 (8 to 100)",
     [](const std::string& v, SprocketsOptions& o) { return ParseRange(v, o.rears); }},
    {"--chain", "one of the chain sizes " + KnownChainSizesText(),
     [](const std::string& v, SprocketsOptions& o) {
         o.pitchMm = ChainPitchMm(v);
         return o.pitchMm.has_value();
     }},
    {"--pitch", Needs("a chain pitch in mm such as 15.875", InputRanges::kChainPitchMm),
     [](const std::string& v, SprocketsOptions& o) {
         return ParseInRange(v, InputRanges::kChainPitchMm, o.pitchMm);
     }},
    {"--links", Needs("a number of links such as 112", InputRanges::kChainLinks),
     [](const std::string& v, SprocketsOptions& o) {
         int links = 0;
         if (!ParseWhole(v, static_cast<int>(InputRanges::kChainLinks.lowest),
                         static_cast<int>(InputRanges::kChainLinks.highest), links))
             return false;
         o.links = links;
         return true;
     }},
    {"--adjuster", Needs("BACK,FORWARD in mm such as 20,10", InputRanges::kAdjusterMm, " each"),
     ParseAdjusters},
    {"--sensor", "gearbox, rear or front",
     [](const std::string& v, SprocketsOptions& o) {
         o.sensor = SpeedSensorFromOption(v);
         return o.sensor.has_value();
     }},
    {"--target-percent", "a ratio change in percent such as 5 (one target only)",
     [](const std::string& v, SprocketsOptions& o) {
         return ParseTarget(v, SprocketTarget::Kind::RatioChangePercent, o);
     }},
    {"--target-speed", "a top speed such as 250 (one target only)",
     [](const std::string& v, SprocketsOptions& o) {
         return ParseTarget(v, SprocketTarget::Kind::TopSpeedKmh, o);
     }},
    {"--target-rpm", "an engine speed such as 5000 (one target only)",
     [](const std::string& v, SprocketsOptions& o) {
         return ParseTarget(v, SprocketTarget::Kind::CruiseRpm, o);
     }},
    {"--tolerance", "a tolerance of 0 or more",
     [](const std::string& v, SprocketsOptions& o) {
         double t = 0;
         if (!ParseNumber(v, t) || t < 0)
             return false;
         o.tolerance = t;
         return true;
     }},
    {"--cruise", "a speed such as 100",
     [](const std::string& v, SprocketsOptions& o) { return ParseNumber(v, o.cruise); }},
};

const ValueOption* FindValueOption(const std::string& name) {
    for (const ValueOption& option : kValueOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

bool Complain(std::ostream& err, const std::string& what) {
    PrintErrorLine(err, what + "; see vexmor --help");
    return false;
}

} // namespace

bool ParseSprocketsOptions(std::span<const std::string> args, SprocketsOptions& options,
                           std::ostream& err) {
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--mph" || arg == "--csv") {
            (arg == "--mph" ? options.mph : options.csv) = true;
        } else if (const ValueOption* option = FindValueOption(arg)) {
            if (i + 1 >= args.size() || !option->read(args[++i], options))
                return Complain(err, std::string(option->name) + " needs " + option->needs);
        } else if (arg.starts_with("-") && arg != "-") {
            return Complain(err, "unknown option " + arg);
        } else if (haveFile) {
            return Complain(err, "--sprockets takes one file");
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile)
        return Complain(err, "--sprockets needs a file");
    // As for --table: the range is known only once --mph has been read, wherever it stood.
    if (CruiseSpeedProblem(options.cruise, options.mph ? SpeedUnit::Mph : SpeedUnit::Kmh))
        return Complain(err, "--cruise needs a speed above 0 and at most " +
                                 FormatGeneral(kLargestCruiseKmh, 6) + " km/h (" +
                                 FormatFixed(KmhToUnit(kLargestCruiseKmh, SpeedUnit::Mph), 1) +
                                 " mph)");
    return true;
}

void FillFromSidecar(const BikeExtras& extras, SprocketsOptions& o) {
    if (const auto& chain = extras.chain) {
        if (!o.pitchMm)
            o.pitchMm = chain->pitchMm ? chain->pitchMm
                                       : (chain->size ? ChainPitchMm(*chain->size) : std::nullopt);
        if (!o.links)
            o.links = chain->links;
        if (!o.adjusterBackMm)
            o.adjusterBackMm = chain->adjusterBackMm;
        if (!o.adjusterForwardMm)
            o.adjusterForwardMm = chain->adjusterForwardMm;
    }
    if (!o.sensor && extras.speedometer && extras.speedometer->sensor)
        o.sensor = *extras.speedometer->sensor;
}
