/*
 * Loads the program's English texts or the toolkit's Japanese texts, whichever the requested
 * language needs. Load runs first, before any QApplication exists, and points the Qt-free text
 * lookup at the English translator. Install later hands every translator that loaded to the
 * application, and the destructor undoes both steps.
 */
#include "app/AppTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "core/TextTranslation.h"

AppTranslator::~AppTranslator() {
    if (m_programLoaded) {
        SetTextLookup({});
    }
    if (m_installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&m_programTexts);
        QCoreApplication::removeTranslator(&m_toolkitTexts);
    }
}

UiLanguage AppTranslator::Load(UiLanguage language) {
    // Japanese is the fallback: it stays unless English was asked for and its texts actually
    // loaded.
    m_language = UiLanguage::Japanese;
    if (language == UiLanguage::English && LoadProgramTexts()) {
        m_language = UiLanguage::English;
        // The lambda captures this, so the lookup has to be cleared before the object dies, which
        // the destructor does.
        SetTextLookup([this](const char* context, const char* source) {
            return m_programTexts.translate(context, source).toStdString();
        });
    } else {
        LoadToolkitTexts();
    }
    return m_language;
}

bool AppTranslator::LoadProgramTexts() {
    m_programLoaded = m_programTexts.load(ProgramTextsResource());
    return m_programLoaded;
}

void AppTranslator::LoadToolkitTexts() {
    m_toolkitLoaded = m_toolkitTexts.load(QLocale(QLocale::Japanese, QLocale::Japan),
                                          QStringLiteral("qtbase"), QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void AppTranslator::Install() {
    if (m_programLoaded) {
        QCoreApplication::installTranslator(&m_programTexts);
    }
    if (m_toolkitLoaded) {
        QCoreApplication::installTranslator(&m_toolkitTexts);
    }
    m_installed = true;
}

std::string AppTranslator::EnglishText(const char* context, const char* source) {
    // A translator of its own on each call, apart from the one Load filled, so it works whichever
    // language the run speaks.
    QTranslator english;
    if (!english.load(ProgramTextsResource())) {
        return {};
    }
    return english.translate(context, source).toStdString();
}
