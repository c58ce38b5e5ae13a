#include "app/CommandLineTool.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <span>
#include <stdio_ext.h>

#include "app/JsonLine.h"
#include "app/PerformanceCommand.h"
#include "app/RideCommand.h"
#include "app/SprocketsCommand.h"
#include "app/TableCommand.h"
#include "core/TopSpeedCalculator.h"
#include "core/VisibleText.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"

#ifndef VEXMOR_VERSION
#define VEXMOR_VERSION "0"
#endif

namespace {

// Exit status of a command line that names no known switch or misses its arguments.
constexpr int kUsageError = 2;

using Arguments = std::span<const std::string>;

// One line of JSON for one gearing file: what it holds and what the calculation makes of it,
// or why it could not be read.
std::string InfoLine(const std::string& file, bool& failed) {
    CVexmorDoc doc;
    JsonLine line;
    line.Add("file", file);
    if (const auto error = doc.OnOpenDocument(file)) {
        failed = true;
        return line.Add("error", *error).Text();
    }
    VehicleSpec record = doc.Record();
    line.Add("name", record.m_vehicleName);
    for (const auto& field : kVehicleSpecNumberFields)
        line.Add(field.name, record.*field.member);
    const TopSpeedResult result = CalculateTopSpeed(record);
    return line.Add("topSpeed", result.speedText)
        .Add("calculatedSecondaryRatio", record.m_secondaryRatio)
        .Add("calculatedOuterDiameter", record.m_outerDiameter)
        .Add("circumferenceKm", result.circumferenceKm)
        .Text();
}

// A file whose processing runs out of memory gets the open failure's message; the files
// after it still print.
std::string GuardedInfoLine(const std::string& file, bool& failed) {
    try {
        return InfoLine(file, failed);
    } catch (const std::bad_alloc&) {
        failed = true;
        return JsonLine().Add("file", file).Add("error", OpenFailedMessage()).Text();
    }
}

int RunInfo(Arguments files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "vexmor: --info needs at least one file; see vexmor --help\n";
        return kUsageError;
    }
    bool failed = false;
    for (const std::string& file : files)
        out << GuardedInfoLine(file, failed) << '\n' << std::flush;
    return failed ? 1 : 0;
}

int RunVersion(Arguments, std::ostream& out, std::ostream&) {
    out << "vexmor " << VEXMOR_VERSION << '\n';
    return 0;
}

int RunHelp(Arguments, std::ostream& out, std::ostream&);

// Where --help starts every description.
constexpr std::size_t kDescriptionColumn = 24;

// The switches, in the order the help lists them. A new switch is one more entry here.
constexpr CommandLineSwitch kSwitches[] = {
    {"--info", "FILE...",
     "print each gearing file as one line of JSON: its name,\n"
     "its fifteen numbers and the calculated top speed, or\n"
     "its error when it cannot be read; the exit status is 1\n"
     "when any file failed, else 0",
     RunInfo},
    {"--table", "FILE... [OPTION...]",
     "print each gearing file's gear table: overall ratio,\n"
     "speed per 1000 rpm and at the rev limit, rpm at the\n"
     "cruising speed V (default 100) and rpm after each\n"
     "upshift and its drop; speeds in mph with --mph (V is\n"
     "then in mph too); one CSV with a file column with\n"
     "--csv; the exit status is 1 when any file failed;\n"
     "--compare OTHER.vxm (another gearing file) and --pair\n"
     "F/R (the file's bike on F front and R rear teeth), five\n"
     "at most together, put those setups beside one FILE:\n"
     "each figure followed by theirs and the change against\n"
     "FILE, every CSV header naming the setup",
     RunTable},
    {"--performance", "FILE... [OPTION...]",
     "print each gearing file's best shift points, real top\n"
     "speed and what limits it, 0-100 km/h (0-60 mph with\n"
     "--mph) and 0-200 km/h times and 400 m time and speed,\n"
     "from the torque curve and figures in FILE.vxm.json;\n"
     "these options override them: --torque CSV (rpm and\n"
     "torque in N*m, or power in kW, PS or hp when its header\n"
     "says so, as dyno software exports it), --mass KG,\n"
     "--cda M2, --crr X, --efficiency E, --air-density R,\n"
     "--launch-limit G, --shift-time S, --launch-rpm N (the\n"
     "rpm the clutch slips at off the line; default the peak\n"
     "torque's, at most 90 % of the rev limit), --speed-limit\n"
     "V (an electronic limiter, km/h or mph with --mph);\n"
     "speeds in mph with --mph; one line of JSON per file\n"
     "with --json; the exit\n"
     "status is 1 when any file failed; --compare OTHER.vxm\n"
     "and --pair F/R (five at most, as for --table) print a\n"
     "line per setup after FILE's, each compared file on its\n"
     "own sidecar (the options are FILE's), a pair on FILE's\n"
     "bike; with --json each object gains \"setup\", its\n"
     "label; a setup without a torque curve gets null\n"
     "figures and the reason, which is no failure",
     RunPerformance},
    {"--sprockets", "FILE [OPTION...]",
     "print the front x rear sprocket pairs around the file's\n"
     "current pair: ratio and its change, top speed and rpm\n"
     "at the cruising speed in top gear, the chain's links and\n"
     "axle move, hunting tooth and the dash reading at a true\n"
     "100; options override the bike's sidecar FILE.json:\n"
     "--front A-B, --rear C-D: teeth to try (8 to 100;\n"
     "default the current front +-2, rear +-4, and with a\n"
     "target every front 10-25 and rear 10-60);\n"
     "--chain 415|420|428|520|525|530|630 or --pitch MM;\n"
     "--links N: the current chain's links;\n"
     "--adjuster BACK,FORWARD: axle travel left, in mm\n"
     "(default 0,0); --sensor gearbox|rear|front: the\n"
     "speedometer's drive; --target-percent X,\n"
     "--target-speed V or --target-rpm R: only the pairs\n"
     "within --tolerance T of it (default 1 %, 2 and\n"
     "100 rpm), those that fit the current chain first, then\n"
     "the closest first; --mph, --cruise V (default 100) and\n"
     "--csv as for --table; the exit status is 1 when the\n"
     "file failed, 2 for a command line it does not\n"
     "understand or links that cannot wrap the sprockets",
     RunSprockets},
    {"--ride", "LOG FILE [OPTION...]",
     "replay a ride log (RaceChrono, TrackAddict/RaceRender,\n"
     "Harry's LapTimer or AiM CSV, GPX, NMEA, any CSV with\n"
     "--columns) in the gearing file's setup: each corner and\n"
     "straight's end (10 km/h of rise or fall either side)\n"
     "with the gear and rpm, then each setup's time in gear,\n"
     "highest rpm and time over the rev limit; the format is\n"
     "found from the content unless --format racechrono|\n"
     "trackaddict|harrys|aim|gpx|nmea|csv says it; --columns\n"
     "time=N,speed=N:kmh|mph|ms|knots,rpm=N,lap=N,distance=N\n"
     "(counted from 1; separator=comma|semicolon|tab,\n"
     "decimal=point|comma and skip=N when the log's own are\n"
     "not to be guessed) reads any CSV; --lap N one lap (default\n"
     "the whole log); the gear comes from rpm / speed when rpm\n"
     "is logged (other setups keep it), else from the best\n"
     "shift points with a torque curve, else the lowest gear\n"
     "under the rev limit; --compare and --pair as for\n"
     "--table; --mph; the events as CSV with --csv, all as one\n"
     "JSON object with --json; the exit status is 1 when the\n"
     "log or a file cannot be read or the lap is not in it, 2\n"
     "for a command line it does not understand; --lap-time\n"
     "adds each setup's simulated lap on the lap analysed\n"
     "(its own torque curve, the rider's cornering and braking\n"
     "read from the log) against the file's and the logged lap",
     RunRide},
    {"--version", "", "print the program's name and version", RunVersion},
    {"--help", "", "show this help", RunHelp},
};

// The switches of this run: the built-in ones, then those the executable adds.
std::vector<CommandLineSwitch> g_switches;

int RunHelp(Arguments, std::ostream& out, std::ostream&) {
    out << "Usage: vexmor [FILE]\n";
    for (const CommandLineSwitch& s : g_switches)
        out << "       vexmor " << s.name << (*s.arguments ? " " : "") << s.arguments << '\n';
    out << "\nVexmor works out a motorcycle's top speed from its gearing.\n\n"
           "  FILE                  open the gearing file FILE in the window; without\n"
           "                        it the window starts with a new, empty document\n";
    for (const CommandLineSwitch& s : g_switches) {
        const std::string head =
            "  " + std::string(s.name) + (*s.arguments ? " " : "") + s.arguments;
        std::string description = s.description;
        for (std::size_t at = 0; (at = description.find('\n', at)) != std::string::npos;
             at += kDescriptionColumn + 1)
            description.replace(at, 1, "\n" + std::string(kDescriptionColumn, ' '));
        // A switch too long for its column gets a line of its own, so every description
        // starts in the same column.
        if (head.size() + 2 > kDescriptionColumn)
            out << head << '\n' << std::string(kDescriptionColumn, ' ');
        else
            out << head << std::string(kDescriptionColumn - head.size(), ' ');
        out << description << '\n';
    }
    return 0;
}

} // namespace

std::optional<int> RunCommandLineTool(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err, std::span<const CommandLineSwitch> extra) {
    g_switches.assign(std::begin(kSwitches), std::end(kSwitches));
    g_switches.insert(g_switches.end() - 2, extra.begin(),
                      extra.end()); // --version, --help stay last
    // Anything that starts with a dash is meant as a switch; a file of such a name is
    // reached as ./-name.
    if (args.empty() || !args.front().starts_with("-") || args.front() == "-")
        return std::nullopt; // the window, new or with the named file
    for (const CommandLineSwitch& s : g_switches) {
        if (args.front() != s.name)
            continue;
        // No window shows the message that a file's extras are older than it: a line says so.
        CVexmorDoc::SetCutSaveReporter([&err](const std::string& message) {
            err << "vexmor: " << VisibleText(message) << '\n';
        });
        const int status = s.run(Arguments(args).subspan(1), out, err);
        CVexmorDoc::SetCutSaveReporter({});
        return status;
    }
    err << "vexmor: unknown switch " << VisibleText(args.front()) << "; see vexmor --help\n";
    return kUsageError;
}

std::optional<int> RunCommandLineTool(int argc, char** argv,
                                      std::span<const CommandLineSwitch> extra) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<int> status = RunCommandLineTool(args, std::cout, std::cerr, extra);
    if (status && !CloseStandardOutput(std::cerr))
        return 1;
    return status;
}

bool CloseStandardOutput(std::ostream& err) {
    std::cout.flush();
    const bool streamFailed = !std::cout || std::ferror(stdout) != 0;
    int error = errno;
    // Output still buffered must reach the file now; a standard output that was closed from
    // the start is no error when nothing was written to it, as for coreutils.
    const bool pending = __fpending(stdout) != 0;
    errno = 0;
    bool failed = streamFailed;
    if (std::fclose(stdout) != 0 && (streamFailed || pending || errno != EBADF)) {
        failed = true;
        error = errno;
    }
    if (!failed)
        return true;
    err << "vexmor: write error" << (error != 0 ? ": " : "")
        << (error != 0 ? std::strerror(error) : "") << '\n';
    return false;
}
