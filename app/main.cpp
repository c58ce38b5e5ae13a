// The vexmor executable: the command-line switches that need no window, else the window.
#include <QApplication>

#include <filesystem>

#include "app/CVexmorApp.h"
#include "app/CommandLineTool.h"
#include "app/StringTable.h"
#include "app/Resource.h"
#include "framework/DialogFont.h"
#include "framework/QtUserInterface.h"

int main(int argc, char** argv) {
    if (const auto status = RunCommandLineTool(argc, argv)) {
        return *status;
    }
    QApplication qtApp(argc, argv);
    QApplication::setFont(DialogFont());

    StartupContext context;
    std::error_code ec;
    context.startFolder = std::filesystem::current_path(ec).string();
    context.exeFolder = QCoreApplication::applicationDirPath().toStdString();
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        context.args.push_back(args[i].toStdString());
    }

    QtUserInterface ui(LoadResString(AFX_IDS_APP_TITLE));
    CVexmorApp app(ui);
    return app.Run(context);
}
