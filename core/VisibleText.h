#pragma once

#include <string>

// Text from a file (a bike's name, a file name) shown on a terminal: every control character
// becomes a visible escape ("\x1b", "\r", "\n", "\t"; C1 controls as "\u009b"), so no file can
// move the cursor, retitle the window, clear the screen or forge a line. Everything else,
// multibyte UTF-8 included, passes through as it is.
std::string VisibleText(const std::string& text);

// True when VisibleText would change `text`.
bool HoldsControlCharacters(const std::string& text);
