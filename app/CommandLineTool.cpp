#include "app/CommandLineTool.h"

std::optional<int> RunCommandLineTool(int, char**) {
    return std::nullopt;
}
