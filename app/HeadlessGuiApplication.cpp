#include "app/HeadlessGuiApplication.h"

std::unique_ptr<QGuiApplication> StartHeadlessGuiApplication() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    // The application keeps references to both for as long as it lives.
    static int argc = 1;
    static char name[] = "vexmor";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
