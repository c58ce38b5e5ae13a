#pragma once

#include <QString>
#include <QTranslator>

#include <string>

#include "app/LanguageChoice.h"

// The translations of the language the program speaks. For English: the program's English
// texts, from vexmor_en.qm compiled into the program as a resource (no file on disk is read,
// so none can be damaged into a crash of the translator), which serve both Qt's tr() and the
// Qt-free library's Translate, so tables, file-error messages and the command line speak English
// too. For Japanese: the program's own texts as they are, and the toolkit's Japanese for its
// buttons and dialogs (Yes, No, Cancel, the file dialog), which stay English without the
// translation package. English texts that cannot be loaded leave the program in Japanese.
class AppTranslator {
public:
    AppTranslator() = default;
    // Removes the translators from the application and the lookup from the Qt-free library.
    ~AppTranslator();
    AppTranslator(const AppTranslator&) = delete;
    AppTranslator& operator=(const AppTranslator&) = delete;

    // Loads what `language` needs and serves the Qt-free lookup at once: the command-line
    // switches run before any QApplication exists. Returns the language the program now speaks.
    UiLanguage Load(UiLanguage language);

    // Hands the loaded translators to the QApplication, which must exist.
    void Install();

    UiLanguage Language() const { return m_language; }

    // The resource that holds the program's English texts.
    static QString ProgramTextsResource() { return QStringLiteral(":/translations/vexmor_en.qm"); }

    // `source` in English, from the program's English texts; empty when they have no
    // translation of it. For the few texts shown in a language the program does not speak.
    static std::string EnglishText(const char* context, const char* source);

private:
    bool LoadProgramTexts();
    void LoadToolkitTexts();

    UiLanguage m_language = UiLanguage::Japanese;
    QTranslator m_programTexts;
    QTranslator m_toolkitTexts;
    bool m_programLoaded = false;
    bool m_toolkitLoaded = false;
    bool m_installed = false;
};
