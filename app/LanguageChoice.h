#pragma once

#include <optional>
#include <string>

class CProfile;

// Which language the program speaks: Japanese, its own, unless the user asks for English
// through the settings file or the environment. Decided once at start-up, before any text is
// shown; a choice made in the running program is written to the settings file and takes
// effect at the next start.

enum class UiLanguage { Japanese, English };

// The locale variables gettext reads, as the environment holds them; empty when unset.
struct LocaleEnvironment {
    std::string language;   // LANGUAGE: a colon-separated list of languages
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG

    static LocaleEnvironment FromProcess();
};

// The language gettext would pick for this program's messages, which exist in Japanese (the
// source texts) and English. The locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty; no locale, "C" or "POSIX" (with or without a codeset, as "C.UTF-8")
// gives Japanese and LANGUAGE is then not looked at. Otherwise LANGUAGE, when not empty, is
// taken in its order and the first of its languages that the program has decides, so
// "fr:en" gives English and "fr" alone Japanese; without LANGUAGE the locale's own language
// decides. A language is the part of a name before '_', '.' or '@' ("en_GB.UTF-8" is "en").
UiLanguage LanguageFromEnvironment(const LocaleEnvironment& environment);

// The language asked for in the settings file (section "Vexmor", key "Language", "ja" or
// "en" in any case), or nothing when the key is missing or holds anything else.
std::optional<UiLanguage> ReadLanguageSetting(const CProfile& settings);

// Writes the key; only this key changes. False when the settings file cannot be written.
bool WriteLanguageSetting(CProfile& settings, UiLanguage language);

// The setting when there is one, else the environment's language.
UiLanguage ChooseLanguage(std::optional<UiLanguage> setting, const LocaleEnvironment& environment);
