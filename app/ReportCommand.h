#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLineTool.h"
#include "app/CompareOptions.h"
#include "core/CruiseSpeed.h"
#include "core/ForceUnit.h"
#include "core/SpeedUnit.h"

// vexmor --report FILE OUT.pdf [--mph] [--cruise V] [--force-unit n|kgf|lbf]
// [--compare OTHER.vxm]... [--pair F/R]...:
// the gear-analysis window's printed sheet of a gearing file, with every compared setup beside
// it, written as a PDF without a display.
extern const CommandLineSwitch kReportSwitch;

struct ReportRequest {
    std::string gearingFile;
    std::string pdfFile;    // "-" is standard output
    CompareOptions compare; // empty: no comparison
    SpeedUnit unit = SpeedUnit::Kmh;
    double cruise = kDefaultCruiseSpeed; // in `unit`
    std::optional<ForceUnit> force;      // thrust's unit; nothing: N, or lbf with mph
};

// The work of the switch; the message of a failure goes to `err` and the result is the exit
// status. Needs a QGuiApplication (the switch makes an offscreen one when there is none).
int WriteReportPdf(const ReportRequest& request, std::ostream& err);
