#include "core/TyreSize.h"

#include <cctype>

#include "core/TextTranslation.h"
#include "core/Units.h"
#include "core/WheelCircumference.h"

namespace {

constexpr int kLargestNumber = 999;

// Reads the printed size left to right; every step either takes what it expects or fails.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_at == m_text.size(); }
    bool Take(char c) {
        if (m_at < m_text.size() && std::toupper(static_cast<unsigned char>(m_text[m_at])) == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Digits, at least one, up to kLargestNumber.
    std::optional<int> Whole() {
        int value = 0;
        const std::size_t from = m_at;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            value = value * 10 + (m_text[m_at++] - '0');
            if (value > kLargestNumber)
                return std::nullopt;
        }
        return m_at > from ? std::optional<int>(value) : std::nullopt;
    }
    bool TakeLetter() {
        if (m_at < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_at]))) {
            ++m_at;
            return true;
        }
        return false;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// " 73W" after the size, or nothing.
bool LoadAndSpeedOrEnd(Cursor& c) {
    if (c.AtEnd())
        return true;
    return c.Take(' ') && c.Whole() && c.TakeLetter() && c.AtEnd();
}

// "ZR17", " ZR17", "R17", "-17" after the aspect.
std::optional<int> Rim(Cursor& c) {
    if (c.Take('-'))
        return c.Whole();
    c.Take(' ');
    c.Take('Z');
    return c.Take('R') ? c.Whole() : std::nullopt;
}

std::optional<TyreSize> Metric(std::string_view printed) {
    Cursor c(printed);
    const auto width = c.Whole();
    if (!width || !c.Take('/'))
        return std::nullopt;
    const auto aspect = c.Whole();
    if (!aspect)
        return std::nullopt;
    const auto rim = Rim(c);
    if (!rim || !LoadAndSpeedOrEnd(c))
        return std::nullopt;
    return TyreSize{double(*width), double(*aspect), double(*rim), false};
}

// "4.00-18": the width in inches with two decimals.
std::optional<TyreSize> InchWidth(std::string_view printed) {
    Cursor c(printed);
    const auto whole = c.Whole();
    if (!whole || !c.Take('.'))
        return std::nullopt;
    const auto hundredths = c.Whole();
    if (!hundredths || *hundredths > 99 || printed.find('.') + 3 != printed.find('-'))
        return std::nullopt;
    if (!c.Take('-'))
        return std::nullopt;
    const auto rim = c.Whole();
    if (!rim || !LoadAndSpeedOrEnd(c))
        return std::nullopt;
    const double inches = *whole + *hundredths / 100.0;
    return TyreSize{inches * kMmPerInch, 100.0, double(*rim), true};
}

} // namespace

std::optional<TyreSize> TyreSize::Parse(std::string_view printed) {
    auto size = Metric(printed);
    if (!size)
        size = InchWidth(printed);
    if (!size || !(size->widthMm > 0) || !(size->aspectPercent > 0) || !(size->rimInch > 0))
        return std::nullopt;
    return size;
}

std::string TyreSize::RefusalMessage() {
    return Translate("TyreSize", "タイヤサイズはサイドウォールの表記で入力してください: "
                                 "180/55ZR17、180/55 ZR17 73W、120/70-17、110/80R19、"
                                 "4.00-18 (インチ幅、偏平率 100 %)");
}

double TyreSize::OuterDiameterMm() const {
    return rimInch * kMmPerInch + 2 * widthMm * aspectPercent / 100;
}

double TyreSize::CircumferenceMm() const {
    return TrueCircumferenceMm(OuterDiameterMm());
}
