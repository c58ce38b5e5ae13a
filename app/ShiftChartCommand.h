#pragma once

#include <ostream>
#include <string>

#include "app/CommandLineTool.h"
#include "app/CompareOptions.h"
#include "core/SpeedUnit.h"

// vexmor --shift-chart FILE OUT.png [--mph] [--size WxH] [--compare OTHER.vxm]... [--pair F/R]...:
// the gear-analysis window's shift chart of a gearing file, with every compared setup dashed
// beside it, written as a PNG (800 × 500 unless --size says otherwise) without a display.
extern const CommandLineSwitch kShiftChartSwitch;

// The work of the switch; the message of a failure goes to `err` and the result is the exit
// status. Needs a QGuiApplication (the switch makes an offscreen one when there is none).
int WriteShiftChartPng(const std::string& gearingFile, const std::string& pngFile, SpeedUnit unit,
                       int width, int height, std::ostream& err,
                       const CompareOptions& compare = {});
