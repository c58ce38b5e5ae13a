#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <optional>

#include "core/TextTranslation.h"

// The languages the program's texts can be shown in, for tests that run in both.
enum class TextLanguage { Japanese, English };

// The program speaks English while this lives: the English texts lrelease writes in the build
// tree (the same file the program holds as a resource), in the test's QApplication and in the
// Qt-free library's lookup, served the way the application's translator serves them. It reads the
// translation file itself, so that tests of the folders below app/ need nothing from app/;
// AppTranslator has tests of its own. Create it before the windows under test, which take their
// texts when they are built.
class EnglishTexts {
public:
    EnglishTexts() {
        m_loaded = m_texts.load(QStringLiteral("vexmor_en"), Folder());
        EXPECT_TRUE(m_loaded) << "no vexmor_en.qm in " << Folder().toStdString();
        QCoreApplication::installTranslator(&m_texts);
        SetTextLookup([this](const char* context, const char* source) {
            return m_texts.translate(context, source).toStdString();
        });
    }
    ~EnglishTexts() {
        SetTextLookup({});
        QCoreApplication::removeTranslator(&m_texts);
    }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    static QString Folder() { return QStringLiteral(VEXMOR_TRANSLATIONS_DIR); }

private:
    QTranslator m_texts;
    bool m_loaded = false;
};

// The program speaks `language` while this lives: English through EnglishTexts, Japanese as it
// is. For tests that run the same checks in both languages.
class TextsIn {
public:
    explicit TextsIn(TextLanguage language) {
        if (language == TextLanguage::English) {
            m_english.emplace();
        }
    }

private:
    std::optional<EnglishTexts> m_english;
};

inline std::string LanguageName(const testing::TestParamInfo<TextLanguage>& info) {
    return info.param == TextLanguage::English ? "English" : "Japanese";
}
