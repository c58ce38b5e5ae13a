#pragma once

#include <Qt>
#include <QtGlobal>

#include "analysis/AnalysisCommandIds.h"
#include "analysis/GearAnalysisWindow.h"
#include "framework/CommandEntry.h"
#include "framework/CommandIds.h"

// Every command the analysis window routes, one entry each: its buttons and its keys send
// these ids, and its dispatch table is filled from them. The texts are the buttons' (under the
// "GearAnalysisWindow" context).
struct AnalysisCommands {
    using Entry = CommandEntry<GearAnalysisWindow>;

    static constexpr Entry kEntries[] = {
        {.id = ID_ANALYSIS_COMPARE_FILE,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "ファイルと比較(&F)..."),
         .handle = [](GearAnalysisWindow& window) { window.ChooseFileToCompare(); }},
        {.id = ID_ANALYSIS_COMPARE_SAVED,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "保存版と比較(&D)"),
         .handle = [](GearAnalysisWindow& window) { window.CompareWithSaved(); }},
        {.id = ID_ANALYSIS_STOP_COMPARING,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "比較をやめる(&X)"),
         .handle = [](GearAnalysisWindow& window) { window.ClearReference(); },
         .update = [](GearAnalysisWindow& window,
                      CommandState& state) { state.enabled = window.Setups().Count() > 1; }},
        {.id = ID_ANALYSIS_COPY_TABLE,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "表をコピー(&C)"),
         .handle = [](GearAnalysisWindow& window) { window.CopyTable(); }},
        {.id = ID_ANALYSIS_SAVE_CSV,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "表をCSVで保存(&V)..."),
         .handle = [](GearAnalysisWindow& window) { window.SaveCsv(); }},
        {.id = ID_ANALYSIS_SAVE_PNG,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "グラフをPNGで保存(&P)..."),
         .handle = [](GearAnalysisWindow& window) { window.SavePng(); }},
        {.id = ID_ANALYSIS_PRINT,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "印刷(&I)..."),
         .keys = {CtrlKey(Qt::Key_P)},
         .handle = [](GearAnalysisWindow& window) { window.Print(); }},
        {.id = ID_ANALYSIS_SAVE_PDF,
         .menuText = QT_TRANSLATE_NOOP("GearAnalysisWindow", "PDFで保存(&E)..."),
         .handle = [](GearAnalysisWindow& window) { window.SavePdf(); }},
    };
};

inline constexpr auto kAnalysisCommandIds = CommandIdsOf(AnalysisCommands::kEntries);
static_assert(CommandIdsAreDistinct({kAnalysisCommandIds}),
              "an analysis command id is declared twice");
static_assert(EveryCommandHasAHandler(AnalysisCommands::kEntries),
              "an analysis command has no handler");
