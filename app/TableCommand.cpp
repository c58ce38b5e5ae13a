#include "app/TableCommand.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/CommandLineSetups.h"
#include "core/CruiseSpeed.h"
#include "core/GearTableFormats.h"
#include "core/GearingCheck.h"
#include "core/NumberFormat.h"
#include "core/VisibleText.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kLargestSide = 10000;

bool ParseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value);
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    double w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h))
        return false;
    if (w != std::floor(w) || h != std::floor(h) || w < 1 || h < 1 || w > kLargestSide ||
        h > kLargestSide) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The heading of a file's table: the bike's name, or the file as given when it has none.
std::string NameOrFile(const VehicleSpec& record, const std::string& file) {
    return record.m_vehicleName.empty() ? file : record.m_vehicleName;
}

// The file's table with every compared setup beside it, as the window shows them: each number
// followed by each other setup's figure and its change against the file. Compared files
// are read before anything prints, so a failed one leaves no half comparison.
int ComparedTable(const std::string& file, const CompareOptions& compare,
                  const AnalysisOptions& options, std::ostream& out, std::ostream& err) {
    const SpeedUnit unit = options.mph ? SpeedUnit::Mph : SpeedUnit::Kmh;
    std::string text;
    try {
        CVexmorDoc doc;
        if (const auto error = doc.OnOpenDocument(file)) {
            err << "vexmor: " << VisibleText(file + ": " + *error) << '\n';
            return 1;
        }
        const auto setups = CommandLineSetups::Read(file, doc.Record(), doc.Extras(), compare, err);
        if (!setups)
            return 1;
        const std::vector<GearAnalysis> analyses =
            setups->Analyses(UnitToKmh(options.cruise, unit));
        GearTable table(analyses.front(), OtherAnalyses(analyses), unit, options.cruise);
        table.SetLabels(setups->Labels());
        text = options.csv ? GearTableCsvHeader(table, true) + GearTableCsvRows(table, &file)
                           : GearTableAlignedText(NameOrFile(doc.Record(), file), table);
    } catch (const std::bad_alloc&) {
        err << "vexmor: " << VisibleText(file) << ": " << OpenFailedMessage() << '\n';
        return 1;
    }
    out << text << std::flush;
    return 0;
}

} // namespace

bool ParseAnalysisOptions(std::span<const std::string> args, bool allowTableOptions, bool allowSize,
                          AnalysisOptions& options, std::vector<std::string>& files,
                          std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--mph") {
            options.mph = true;
        } else if (allowTableOptions && arg == "--csv") {
            options.csv = true;
        } else if (allowTableOptions && arg == "--cruise") {
            if (!hasValue || !ParseNumber(args[++i], options.cruise)) {
                err << "vexmor: --cruise needs a speed such as 100; see vexmor --help\n";
                return false;
            }
        } else if (allowSize && arg == "--size") {
            if (!hasValue || !ParseSize(args[++i], options.width, options.height)) {
                err << "vexmor: --size needs WIDTHxHEIGHT such as 800x500 (1 to 10000 pixels each);"
                       " see vexmor --help\n";
                return false;
            }
        } else if (arg.starts_with("-") && arg != "-") {
            err << "vexmor: unknown option " << VisibleText(arg) << "; see vexmor --help\n";
            return false;
        } else {
            files.push_back(arg);
        }
    }
    if (CruiseSpeedProblem(options.cruise, options.mph ? SpeedUnit::Mph : SpeedUnit::Kmh)) {
        err << "vexmor: --cruise needs a speed above 0 and at most "
            << FormatGeneral(kLargestCruiseKmh, 6) << " km/h ("
            << FormatFixed(KmhToUnit(kLargestCruiseKmh, SpeedUnit::Mph), 1)
            << " mph); see vexmor --help\n";
        return false;
    }
    return true;
}

int RunTable(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    CompareOptions compare;
    std::vector<std::string> rest;
    if (!compare.Take(args, rest, err))
        return kUsageError;
    AnalysisOptions options;
    std::vector<std::string> files;
    if (!ParseAnalysisOptions(rest, true, false, options, files, err))
        return kUsageError;
    if (files.empty()) {
        err << "vexmor: --table needs at least one file; see vexmor --help\n";
        return kUsageError;
    }
    if (!compare.CheckOneFile("--table", files.size(), err))
        return kUsageError;
    if (!compare.Empty())
        return ComparedTable(files.front(), compare, options, out, err);
    const SpeedUnit unit = options.mph ? SpeedUnit::Mph : SpeedUnit::Kmh;
    const double cruiseKmh = UnitToKmh(options.cruise, unit);
    if (options.csv)
        out << GearTableCsvHeader(
            GearTable(AnalyseGearing({}, cruiseKmh), nullptr, unit, options.cruise), true);
    bool failed = false;
    bool first = true;
    for (const std::string& file : files) {
        // Each file's text is made whole before any of it prints, so a file that fails, even
        // for want of memory, gets its error line and the files after it still print.
        std::string text;
        try {
            CVexmorDoc doc;
            if (const auto error = doc.OnOpenDocument(file)) {
                err << "vexmor: " << VisibleText(file + ": " + *error) << '\n';
                failed = true;
                continue;
            }
            const GearAnalysis analysis = AnalyseGearing(doc.Record(), cruiseKmh);
            // Gearing no bike can have gives negative or 300-digit figures: refused instead.
            if (const auto problem = CheckGearing(analysis)) {
                err << "vexmor: " << VisibleText(file + ": " + *problem) << '\n';
                failed = true;
                continue;
            }
            const GearTable table(analysis, nullptr, unit, options.cruise);
            text = options.csv ? GearTableCsvRows(table, &file)
                               : std::string(first ? "" : "\n") +
                                     GearTableAlignedText(NameOrFile(doc.Record(), file), table);
        } catch (const std::bad_alloc&) {
            err << "vexmor: " << VisibleText(file) << ": " << OpenFailedMessage() << '\n';
            failed = true;
            continue;
        }
        out << text << std::flush;
        first = false;
    }
    return failed ? 1 : 0;
}
