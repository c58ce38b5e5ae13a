// The yardstick for start-up: the least Qt 6 window of the same shape, a main window with
// a one-item menu bar and an empty client of the form's size, ending after its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/FirstPaintQuit.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    FirstPaintQuit probe;
    qtApp.installEventFilter(&probe);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    auto* client = new QWidget;
    client->setFixedSize(880, 380);
    window.setCentralWidget(client);
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    return QApplication::exec();
}
