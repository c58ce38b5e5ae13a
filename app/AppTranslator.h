#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <string>

#include "app/LanguageChoice.h"

// The translations of the language the program speaks. For English: the program's English
// texts, from vexmor_en.qm, which serve both Qt's tr() and the Qt-free library's Translate, so
// tables, file-error messages and the command line speak English too. For Japanese: the
// program's own texts as they are, and the toolkit's Japanese for its buttons and dialogs
// (Yes, No, Cancel, the file dialog), which stay English without the translation package.
// A missing or unreadable English file leaves the program in Japanese.
class AppTranslator {
public:
    AppTranslator() = default;
    // Removes the translators from the application and the lookup from the Qt-free library.
    ~AppTranslator();
    AppTranslator(const AppTranslator&) = delete;
    AppTranslator& operator=(const AppTranslator&) = delete;

    // Loads what `language` needs, looking in TranslationFolders(exeFolder), and serves the
    // Qt-free lookup at once: the command-line switches run before any QApplication exists.
    // Returns the language the program now speaks.
    UiLanguage Load(UiLanguage language, const QString& exeFolder);

    // Hands the loaded translators to the QApplication, which must exist.
    void Install();

    UiLanguage Language() const { return m_language; }

    // Where the translation file is looked for: beside the executable (the build tree), then
    // in the installed data folder, ../share/vexmor/translations from the executable's folder.
    static QStringList TranslationFolders(const QString& exeFolder);

    // `source` in English, from the program's translation file as Load finds it; empty when
    // there is no such file or it has no translation of `source`. For the few texts shown in
    // a language the program does not speak.
    static std::string EnglishText(const QString& exeFolder, const char* context,
                                   const char* source);

    // The program's English translation file's base name.
    static QString ProgramFileName() { return QStringLiteral("vexmor_en"); }

private:
    bool LoadProgramTexts(const QString& exeFolder);
    void LoadToolkitTexts();

    UiLanguage m_language = UiLanguage::Japanese;
    QTranslator m_programTexts;
    QTranslator m_toolkitTexts;
    bool m_programLoaded = false;
    bool m_toolkitLoaded = false;
    bool m_installed = false;
};
