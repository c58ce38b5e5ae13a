#pragma once

#include <string>

// The program's number texts, which glibc's printf does not write: the value is first rounded to 17
// significant digits, and that decimal string is then rounded to the wanted digits with a following
// 5 rounding the magnitude up (so exact ties go away from zero). Exponents carry a sign and at
// least three digits (1e-005).
//
// Values that are not finite come out as "inf", "-inf" or "nan"; callers that show
// them to a rider choose their own text.

// "%.*f": `decimals` digits after the point.
std::string FormatFixed(double value, int decimals);

// "%.*g": at most `precision` significant digits, trailing zeros and point removed,
// exponent form when the decimal exponent is below -4 or at least `precision`.
std::string FormatGeneral(double value, int precision);
