#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "app/AppTranslator.h"

// The program speaks English while this lives: the English texts built into the program, in
// the test's QApplication and in the Qt-free library's lookup. Create it before
// the windows under test, which take their texts when they are built.
class EnglishTexts {
public:
    EnglishTexts() {
        m_loaded = m_translator.Load(UiLanguage::English) == UiLanguage::English;
        EXPECT_TRUE(m_loaded) << "no English texts in the program";
        m_translator.Install();
    }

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
