#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "app/CommandLineTool.h"
#include "chart/ChartColors.h"

class QImage;

// vexmor --chart FILE OUT.png: the chart of a gearing file as the window composes it, without
// crosshair or labels, written as a 480 × 340 PNG in the colours of the settings file.
extern const CommandLineSwitch kChartSwitch;

// The work of the switch with the colours given; the message of a failure goes to `err` and
// the result is the exit status.
int WriteChartPng(const std::string& gearingFile, const std::string& pngFile,
                  const ChartColors& colors, std::ostream& err);

// Writes `image` as a PNG where the picture switches put their files (WriteCommandLineOutput).
// An image that is null or cannot be encoded writes nothing. Nothing on success, else the
// message to show.
std::optional<std::string> WriteCommandLinePng(const std::string& path, const QImage& image);
