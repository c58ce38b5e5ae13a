#include "app/LanguageCommands.h"

#include "core/TextTranslation.h"
#include "framework/CProfile.h"
#include "framework/UserInterface.h"

namespace {

constexpr const char* kContext = "LanguageCommands";
constexpr const char* kJapaneseNextStart =
    VX_TRANSLATE_NOOP("LanguageCommands", "次回の起動から日本語で表示します。");
constexpr const char* kEnglishNextStart =
    VX_TRANSLATE_NOOP("LanguageCommands", "次回の起動から英語 (English) で表示します。");
constexpr const char* kNotSaved =
    VX_TRANSLATE_NOOP("LanguageCommands", "言語の設定を設定ﾌｧｲﾙに保存できませんでした。");

} // namespace

UiLanguage LanguageCommands::NextLanguage() const {
    const auto setting = m_settings ? ReadLanguageSetting(*m_settings) : std::nullopt;
    return setting.value_or(m_running);
}

// The choice is written even when it is the running language, so that it wins over an
// environment that may say otherwise at the next start.
void LanguageCommands::Choose(UiLanguage language) {
    if (!m_settings) {
        return;
    }
    if (!WriteLanguageSetting(*m_settings, language)) {
        m_ui.ShowMessage(Translate(kContext, kNotSaved));
        return;
    }
    if (language == m_running) {
        return;
    }
    // In the running language first, then in the chosen one, which the rider may read better.
    const char* source = language == UiLanguage::English ? kEnglishNextStart : kJapaneseNextStart;
    std::string message = Translate(kContext, source);
    const std::string chosen = m_textIn ? m_textIn(language, kContext, source) : std::string();
    if (!chosen.empty() && chosen != message) {
        message += "\n" + chosen;
    }
    m_ui.ShowMessage(message);
}
