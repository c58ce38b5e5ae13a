// The vexmor executable: the command-line switches that need no window, else the window.
#include <QApplication>

#include "app/AppTranslator.h"
#include "app/CVexmorApp.h"
#include "app/ChartCommand.h"
#include "app/CommandLineTool.h"
#include "app/LanguageChoice.h"
#include "app/ReportCommand.h"
#include "app/Resource.h"
#include "app/ShiftChartCommand.h"
#include "app/StringTable.h"
#include "framework/CProfile.h"
#include "framework/InstallLayout.h"
#include "framework/SettingsLocation.h"
#include "widgets/DialogFont.h"
#include "widgets/QtUserInterface.h"

int main(int argc, char** argv) {
    // The language is chosen before anything is shown, the command line's messages included.
    const std::string exeFolder = ExecutableFolder();
    const CProfile settings(SettingsFilePath(exeFolder));
    AppTranslator texts;
    texts.Load(ChooseLanguage(ReadLanguageSetting(settings), LocaleEnvironment::FromProcess()));

    const CommandLineSwitch toolkitSwitches[] = {kChartSwitch, kShiftChartSwitch, kReportSwitch};
    if (const auto status = RunCommandLineTool(argc, argv, toolkitSwitches)) {
        return *status;
    }
    QApplication qtApp(argc, argv);
    QApplication::setFont(DialogFont());
    // Ties the windows to the installed desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kApplicationId));
    texts.Install();
    QtUserInterface ui(LoadResString(AFX_IDS_APP_TITLE));
    CVexmorApp app(ui);
    app.SetLanguage(texts.Language());
    return app.Run(StartupContext::FromProcess(argc, argv));
}
