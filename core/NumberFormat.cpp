#include "core/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A decimal number as a digit string d0 d1 d2 ... meaning 0.d0d1d2... × 10^(exponent+1),
// that is d0 stands at 10^exponent. Zero is the single digit "0" with exponent 0.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The largest number of significant digits a finite double can have (a subnormal);
// asking glibc for that many gives the exact binary value in decimal.
constexpr int kExactDigits = 767;
// Enough digits to decide the 17-digit rounding of almost every value cheaply.
constexpr int kQuickDigits = 40;
constexpr int kPreRoundDigits = 17;

// The value in decimal with `count` significant digits, correctly rounded by glibc.
Decimal ToDecimal(double value, int count) {
    static thread_local char buffer[kExactDigits + 32];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, value);
    Decimal d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits.reserve(kExactDigits);
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            d.digits.push_back(*p);
        }
    }
    d.exponent = std::atoi(p + 1);
    if (value == 0.0) {
        d.exponent = 0;
    }
    return d;
}

// Keeps `count` significant digits; a following digit of 5 or more rounds the magnitude
// up. A count of zero or less keeps nothing, which rounds to zero or to one unit of the
// first dropped place. Carries may lengthen the number by one digit.
void RoundToDigits(Decimal& d, int count) {
    if (count >= static_cast<int>(d.digits.size())) {
        return;
    }
    if (count < 0) {
        d.digits = "0";
        d.exponent -= count; // irrelevant for zero, but keeps the number well formed
        return;
    }
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    if (d.digits.empty()) {
        d.digits = "0";
    }
}

// The value as every format starts from: 17 significant digits, a following 5 rounding up. Forty
// correctly rounded digits settle that unless they read exactly 5000..., which a value just below
// the halfway point can also give; only then are the exact digits needed.
Decimal PreRounded(double value) {
    Decimal d = ToDecimal(value, kQuickDigits);
    const bool maybeBelowHalf =
        d.digits[kPreRoundDigits] == '5' &&
        d.digits.find_first_not_of('0', kPreRoundDigits + 1) == std::string::npos;
    if (maybeBelowHalf) {
        d = ToDecimal(value, kExactDigits);
    }
    RoundToDigits(d, kPreRoundDigits);
    return d;
}

char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    return value < 0 ? "-inf" : "inf";
}

bool IsAllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// Writes the digits of d in positional notation with `decimals` digits after the point.
std::string Positional(const Decimal& d, int decimals) {
    std::string out;
    if (d.negative) {
        out.push_back('-');
    }
    if (d.exponent < 0) {
        out.push_back('0');
    } else {
        for (int place = 0; place <= d.exponent; ++place) {
            out.push_back(DigitAt(d, place));
        }
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 1; k <= decimals; ++k) {
            out.push_back(DigitAt(d, d.exponent + k));
        }
    }
    return out;
}

std::string ExponentText(int exponent) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

void StripTrailingZeros(std::string& mantissa) {
    if (mantissa.find('.') == std::string::npos) {
        return;
    }
    while (mantissa.back() == '0') {
        mantissa.pop_back();
    }
    if (mantissa.back() == '.') {
        mantissa.pop_back();
    }
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    Decimal d = PreRounded(value);
    if (!IsAllZero(d.digits)) {
        // Keep every digit down to the wanted decimal place.
        const int keep = d.exponent + 1 + decimals;
        if (keep <= 0) {
            // Everything lies below the last shown place; only a leading 5 at the
            // first dropped place can still round up to one unit.
            const bool up = keep == 0 && d.digits[0] >= '5';
            d.digits = up ? "1" : "0";
            d.exponent = up ? -decimals : 0;
        } else {
            RoundToDigits(d, keep);
        }
    }
    // A negative value that rounds to zero keeps its sign: -0.04 gives "-0.0".
    return Positional(d, decimals);
}

std::string FormatGeneral(double value, int precision) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    if (precision <= 0) {
        precision = 1;
    }
    Decimal d = PreRounded(value);
    if (IsAllZero(d.digits)) {
        return d.negative ? "-0" : "0";
    }
    RoundToDigits(d, precision);
    const int exponent = d.exponent;
    if (exponent < -4 || exponent >= precision) {
        std::string mantissa;
        if (d.negative) {
            mantissa.push_back('-');
        }
        mantissa.push_back(d.digits[0]);
        mantissa.push_back('.');
        mantissa.append(d.digits, 1, std::string::npos);
        StripTrailingZeros(mantissa);
        return mantissa + ExponentText(exponent);
    }
    std::string text = Positional(d, precision - 1 - exponent);
    StripTrailingZeros(text);
    return text;
}
