#pragma once

#include <functional>
#include <string>

#include "app/LanguageChoice.h"

class CProfile;
class UserInterface;

// What the view menu's language entries (日本語, English) do; the application's command table
// routes them here. The entry of the language the next start will speak is checked. Choosing
// one writes it to the settings file, where it wins over the environment, and tells the user
// when the program will speak it: the running program keeps its language until it is started
// again, since every window, menu and label is laid out once from its texts.
class LanguageCommands {
public:
    explicit LanguageCommands(UserInterface& ui) : m_ui(ui) {}

    // A text in a given language, whichever the program speaks: the Japanese source as it
    // is, or its translation; empty when that language's texts cannot be found.
    using TextIn =
        std::function<std::string(UiLanguage language, const char* context, const char* source)>;

    // Where the message of a choice finds its text in the chosen language, so that the rider
    // reads it in both; without it the message is in the running language only.
    void SetTextIn(TextIn textIn) { m_textIn = std::move(textIn); }

    // The language this run speaks (Japanese unless told).
    void SetRunningLanguage(UiLanguage running) { m_running = running; }

    // The settings file the choice is read from and written to; not owned. Without one the
    // entries are served but change nothing.
    void SetSettings(CProfile* settings) { m_settings = settings; }

    // The language the next start will speak: the setting's, or else the running one.
    UiLanguage NextLanguage() const;

    // The rider chose `language` from the menu.
    void Choose(UiLanguage language);

private:
    UserInterface& m_ui;
    UiLanguage m_running = UiLanguage::Japanese;
    CProfile* m_settings = nullptr;
    TextIn m_textIn;
};
