#include "app/HeadlessGuiApplication.h"

#include <QTranslator>

#include "core/TextTranslation.h"

namespace {

// Serves tr() from the lookup the command line already speaks through (Translate), so the
// toolkit's texts of a drawing switch are in the program's language without a second load.
class LookupTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (context == nullptr || source == nullptr)
            return {};
        const std::string text = Translate(context, source);
        return text == source ? QString() : QString::fromStdString(text);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

std::unique_ptr<QGuiApplication> StartHeadlessGuiApplication() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    // The application keeps references to both for as long as it lives.
    static int argc = 1;
    static char name[] = "vexmor";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    static LookupTranslator texts;
    QCoreApplication::installTranslator(&texts);
    return app;
}
