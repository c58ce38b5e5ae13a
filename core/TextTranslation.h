#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// The texts a person reads are written in Japanese, which is what the program shows unless a
// translation is installed. Code without Qt marks its texts for the translation tools with
// VX_TRANSLATE_NOOP where they are written (a table, a constant) and looks them up with
// Translate where they are shown; the window installs a lookup backed by its translator at
// start-up. Until then, and in the Qt-free tests, every text is its Japanese source, byte for
// byte.

// Expands to `text` itself: the marker only tells the translation tools that `text` is shown
// under `context`, which must be the context the text is later looked up under.
#define VX_TRANSLATE_NOOP(context, text) text

// Finds the translation of a UTF-8 source text, or gives back nothing when there is none.
using TextLookup = std::function<std::string(const char* context, const char* source)>;

// `source` as the installed lookup translates it, or `source` unchanged when no lookup is
// installed or it has no translation.
std::string Translate(const char* context, const char* source);

// Installs `lookup` for every later Translate; an empty lookup restores the source texts.
void SetTextLookup(TextLookup lookup);

// `text` with each of %1 to %9 replaced by the argument of that number, in one pass, so a
// translation may put them in its own order and an argument that holds "%2" stays as it is.
// A number with no argument is left as it is.
std::string FillArguments(const std::string& text, std::initializer_list<std::string> args);
