#include "app/LanguageChoice.h"

#include <cstdlib>
#include <string_view>

#include "framework/CProfile.h"

namespace {

constexpr const char* kSection = "Vexmor";
constexpr const char* kLanguageKey = "Language";
constexpr std::string_view kJapaneseValue = "ja";
constexpr std::string_view kEnglishValue = "en";

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// "en_GB.UTF-8@euro" -> "en".
std::string_view LanguagePart(std::string_view localeName) {
    return localeName.substr(0, localeName.find_first_of("_.@"));
}

std::optional<UiLanguage> TranslatedLanguage(std::string_view localeName) {
    const std::string_view language = LanguagePart(localeName);
    if (language == kJapaneseValue) {
        return UiLanguage::Japanese;
    }
    if (language == kEnglishValue) {
        return UiLanguage::English;
    }
    return std::nullopt;
}

bool IsCLocale(std::string_view localeName) {
    const std::string_view language = LanguagePart(localeName);
    return language == "C" || language == "POSIX";
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
    return LocaleEnvironment{EnvironmentValue("LANGUAGE"), EnvironmentValue("LC_ALL"),
                             EnvironmentValue("LC_MESSAGES"), EnvironmentValue("LANG")};
}

UiLanguage LanguageFromEnvironment(const LocaleEnvironment& environment) {
    std::string_view locale;
    for (const std::string* value :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!value->empty()) {
            locale = *value;
            break;
        }
    }
    if (locale.empty() || IsCLocale(locale)) {
        return UiLanguage::Japanese;
    }
    std::string_view list = environment.language;
    if (list.empty()) {
        return TranslatedLanguage(locale).value_or(UiLanguage::Japanese);
    }
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const auto language = TranslatedLanguage(list.substr(0, colon))) {
            return *language;
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return UiLanguage::Japanese;
}

std::optional<UiLanguage> ReadLanguageSetting(const CProfile& settings) {
    const std::string value = settings.GetProfileString(kSection, kLanguageKey);
    if (EqualsIgnoringCase(value, kJapaneseValue)) {
        return UiLanguage::Japanese;
    }
    if (EqualsIgnoringCase(value, kEnglishValue)) {
        return UiLanguage::English;
    }
    return std::nullopt;
}

bool WriteLanguageSetting(CProfile& settings, UiLanguage language) {
    return settings.WriteProfileString(
        kSection, kLanguageKey, language == UiLanguage::English ? kEnglishValue : kJapaneseValue);
}

UiLanguage ChooseLanguage(std::optional<UiLanguage> setting, const LocaleEnvironment& environment) {
    return setting ? *setting : LanguageFromEnvironment(environment);
}
