#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <optional>

#include "app/AppTranslator.h"

// The program speaks English while this lives: the English texts the build puts beside the
// executable, in the test's QApplication and in the Qt-free library's lookup. Create it before
// the windows under test, which take their texts when they are built.
class EnglishTexts {
public:
    EnglishTexts() {
        m_loaded = m_translator.Load(UiLanguage::English, Folder()) == UiLanguage::English;
        EXPECT_TRUE(m_loaded) << "no vexmor_en.qm in " << Folder().toStdString();
        m_translator.Install();
    }

    static QString Folder() { return QStringLiteral(VEXMOR_TRANSLATIONS_DIR); }

private:
    AppTranslator m_translator;
    bool m_loaded = false;
};

// The program speaks `language` while this lives: English through EnglishTexts, Japanese as it
// is. For tests that run the same checks in both languages.
class TextsIn {
public:
    explicit TextsIn(UiLanguage language) {
        if (language == UiLanguage::English) {
            m_english.emplace();
        }
    }

private:
    std::optional<EnglishTexts> m_english;
};

inline std::string LanguageName(const testing::TestParamInfo<UiLanguage>& info) {
    return info.param == UiLanguage::English ? "English" : "Japanese";
}
