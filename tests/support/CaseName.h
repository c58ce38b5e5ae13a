#pragma once

#include <cctype>
#include <string>

// A parameterised case's name from its description: "a hard link to it" gives
// "AHardLinkToIt". Characters a test name cannot hold are dropped.
inline std::string CaseName(const std::string& what) {
    std::string name;
    bool startWord = true;
    for (const char c : what) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            startWord = true;
            continue;
        }
        name += startWord ? static_cast<char>(std::toupper(u)) : c;
        startWord = false;
    }
    return name;
}
