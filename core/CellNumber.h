#pragma once

#include <optional>
#include <string_view>

// The number a rider typed into a table cell (a torque curve's point, a speedometer reading),
// as UTF-8. Blanks around it are ignored, and a comma stands for the decimal point: riders whose
// keyboards and dyno sheets write "56,5" mean 56.5. A leading '+' and an exponent are taken.
// Nothing for an empty cell, for text around the number and for a number that is not finite.
std::optional<double> ParseCellNumber(std::string_view text);
