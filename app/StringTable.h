#pragma once

#include <string>

// The application's string table: the texts that resources refer to by number, in UTF-8 and
// in the language the program speaks. An id with no entry gives an empty string.
std::string LoadResString(int id);
