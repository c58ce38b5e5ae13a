// The vexmor executable: the command-line switches that need no window, else the window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/CVexmorApp.h"
#include "app/ChartCommand.h"
#include "app/CommandLineTool.h"
#include "app/Resource.h"
#include "app/ShiftChartCommand.h"
#include "app/StringTable.h"
#include "widgets/DialogFont.h"
#include "widgets/QtUserInterface.h"

int main(int argc, char** argv) {
    const CommandLineSwitch toolkitSwitches[] = {kChartSwitch, kShiftChartSwitch};
    if (const auto status = RunCommandLineTool(argc, argv, toolkitSwitches)) {
        return *status;
    }
    QApplication qtApp(argc, argv);
    QApplication::setFont(DialogFont());
    // The toolkit's own texts (Yes, No, Cancel, the file dialog) in Japanese, like the rest of
    // the program; without the translation package they stay in English.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkitTexts);
    }
    QtUserInterface ui(LoadResString(AFX_IDS_APP_TITLE));
    CVexmorApp app(ui);
    return app.Run(StartupContext::FromProcess());
}
