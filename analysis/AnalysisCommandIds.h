#pragma once

// The commands the analysis window routes (analysis/AnalysisCommands.h). The window keeps a
// dispatch table of its own, but its ids stay clear of the main window's all the same, so a
// command id names one command wherever it is logged or looked up.
inline constexpr int ID_ANALYSIS_COMPARE_FILE = 33001;
inline constexpr int ID_ANALYSIS_COMPARE_SAVED = 33002;
inline constexpr int ID_ANALYSIS_STOP_COMPARING = 33003;
inline constexpr int ID_ANALYSIS_COPY_TABLE = 33004;
inline constexpr int ID_ANALYSIS_SAVE_CSV = 33005;
inline constexpr int ID_ANALYSIS_SAVE_PNG = 33006;
inline constexpr int ID_ANALYSIS_PRINT = 33007;
inline constexpr int ID_ANALYSIS_SAVE_PDF = 33008;
