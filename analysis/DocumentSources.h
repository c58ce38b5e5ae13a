#pragma once

#include <functional>
#include <string>

#include "analysis/GearAnalysisWindow.h"

// What the program gives the analysis window, apart from torque files: a gearing file read as
// the main window opens it (through the document, with the main window's message when it cannot
// be), a ride log read by the ride library, the path `savedDocumentPath` gives for the document as
// last saved, and the main window's message for a failed save. The window itself still reads no
// file format.
GearAnalysisSources DocumentSources(std::function<std::string()> savedDocumentPath);
