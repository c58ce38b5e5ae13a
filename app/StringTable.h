#pragma once

#include <string>

// The application's string table: the texts that resources refer to by number, in UTF-8.
// An id with no entry gives an empty string.
std::string LoadResString(int id);
