// The vexmor window's start-up, ending after its first paint: the same application,
// settings file and form as the program, without the command-line switches.
#include <QApplication>

#include "app/CVexmorApp.h"
#include "app/Resource.h"
#include "app/StringTable.h"
#include "bench/FirstPaintQuit.h"
#include "widgets/DialogFont.h"
#include "widgets/QtUserInterface.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    FirstPaintQuit probe;
    qtApp.installEventFilter(&probe);
    QApplication::setFont(DialogFont());
    QtUserInterface ui(LoadResString(AFX_IDS_APP_TITLE));
    CVexmorApp app(ui);
    return app.Run(StartupContext::FromProcess(argc, argv));
}
