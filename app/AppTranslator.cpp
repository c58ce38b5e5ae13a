#include "app/AppTranslator.h"

#include <QCoreApplication>
#include <QDir>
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

QStringList AppTranslator::TranslationFolders(const QString& exeFolder) {
    const QDir folder(exeFolder);
    return {folder.absolutePath(), QDir::cleanPath(folder.absoluteFilePath(
                                       QStringLiteral("../share/vexmor/translations")))};
}

UiLanguage AppTranslator::Load(UiLanguage language, const QString& exeFolder) {
    m_language = UiLanguage::Japanese;
    if (language == UiLanguage::English && LoadProgramTexts(exeFolder)) {
        m_language = UiLanguage::English;
        SetTextLookup([this](const char* context, const char* source) {
            return m_programTexts.translate(context, source).toStdString();
        });
    } else {
        LoadToolkitTexts();
    }
    return m_language;
}

bool AppTranslator::LoadProgramTexts(const QString& exeFolder) {
    for (const QString& folder : TranslationFolders(exeFolder)) {
        if (m_programTexts.load(ProgramFileName(), folder)) {
            m_programLoaded = true;
            return true;
        }
    }
    return false;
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

std::string AppTranslator::EnglishText(const QString& exeFolder, const char* context,
                                       const char* source) {
    QTranslator english;
    for (const QString& folder : TranslationFolders(exeFolder)) {
        if (english.load(ProgramFileName(), folder)) {
            return english.translate(context, source).toStdString();
        }
    }
    return {};
}
