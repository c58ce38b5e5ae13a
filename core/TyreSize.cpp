#include "core/TyreSize.h"

#include <cctype>
#include <variant>

#include "core/TextTranslation.h"
#include "core/Units.h"
#include "core/VisibleText.h"
#include "core/WheelCircumference.h"

namespace {

constexpr int kLargestNumber = 999;

// What the reader looked for where it stopped, in the rider's words.
const char* const kWidthPart = VX_TRANSLATE_NOOP("TyreSize", "幅 (180 や 3.00)");
const char* const kAspectPart = VX_TRANSLATE_NOOP("TyreSize", "扁平率 (180/55 の 55)");
const char* const kConstructionPart = VX_TRANSLATE_NOOP("TyreSize", "構造の記号 (ZR、R、B、-)");
const char* const kRimPart = VX_TRANSLATE_NOOP("TyreSize", "リム径 (インチ)");
const char* const kInchDashPart = VX_TRANSLATE_NOOP("TyreSize", "インチ幅の後の -");
const char* const kMarkingPart =
    VX_TRANSLATE_NOOP("TyreSize", "荷重指数と速度記号 (73W)、M/C、TL、TT");

// Where reading stopped and what was looked for there.
struct Stop {
    std::size_t at;
    const char* expected;
};

// Reads the printed size left to right; every step either takes what it expects or fails.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    std::size_t At() const { return m_at; }
    bool AtEnd() const { return m_at == m_text.size(); }
    bool Next(char c) const {
        return m_at < m_text.size() && std::toupper(static_cast<unsigned char>(m_text[m_at])) == c;
    }
    bool Take(char c) {
        if (!Next(c))
            return false;
        ++m_at;
        return true;
    }
    bool Take(std::string_view word) {
        const std::size_t from = m_at;
        for (char c : word) {
            if (!Take(c)) {
                m_at = from;
                return false;
            }
        }
        return true;
    }
    void SkipSpaces() {
        while (Take(' ')) {
        }
    }
    // Digits, at least one, up to kLargestNumber.
    std::optional<int> Whole() {
        int value = 0;
        const std::size_t from = m_at;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            value = value * 10 + (m_text[m_at++] - '0');
            if (value > kLargestNumber) {
                m_at = from;
                return std::nullopt;
            }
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

using Reading = std::variant<TyreSize, Stop>;

// "73W" or "(73W)": a load index of two or three digits and a speed symbol.
bool LoadAndSpeed(Cursor& c) {
    const bool bracketed = c.Take('(');
    const auto load = c.Whole();
    return load && *load >= 10 && c.TakeLetter() && (!bracketed || c.Take(')'));
}

// What follows the rim: "M/C" (even written on to the rim), then markings one space apart.
std::optional<Stop> Markings(Cursor& c) {
    c.Take("M/C");
    while (!c.AtEnd()) {
        if (!c.Take(' '))
            return Stop{c.At(), kMarkingPart};
        const std::size_t at = c.At();
        Cursor word = c;
        if (word.Take("M/C") || word.Take("TL") || word.Take("TT") || LoadAndSpeed(word)) {
            if (word.AtEnd() || word.Next(' ')) {
                c = word;
                continue;
            }
        }
        return Stop{at, kMarkingPart};
    }
    return std::nullopt;
}

// The rim after the aspect: "ZR17", " ZR17", " ZR 17", "R17", "B17", "-17".
std::variant<int, Stop> Rim(Cursor& c) {
    c.SkipSpaces();
    const std::size_t construction = c.At();
    if (!c.Take('-')) {
        c.Take('Z');
        if (!c.Take('R') && !c.Take('B'))
            return Stop{construction, kConstructionPart};
        c.SkipSpaces();
    }
    const std::size_t at = c.At();
    if (const auto rim = c.Whole(); rim && *rim > 0)
        return *rim;
    return Stop{at, kRimPart};
}

Reading Finish(Cursor& c, double widthMm, double aspect, bool assumed,
               const std::variant<int, Stop>& rim) {
    if (const Stop* stop = std::get_if<Stop>(&rim))
        return *stop;
    if (const auto stop = Markings(c))
        return *stop;
    return TyreSize{widthMm, aspect, double(std::get<int>(rim)), assumed};
}

// "180/55ZR17 …" after the width.
Reading Metric(Cursor& c, int width) {
    const std::size_t at = c.At();
    const auto aspect = c.Whole();
    if (!aspect || *aspect == 0)
        return Stop{at, kAspectPart};
    const auto rim = Rim(c);
    return Finish(c, width, *aspect, false, rim);
}

// "3.00-21 …" after the whole inches: the width in inches with two decimals.
Reading InchWidth(Cursor& c, std::size_t widthAt, int whole) {
    const std::size_t at = c.At();
    const auto hundredths = c.Whole();
    if (!hundredths || c.At() != at + 2 || (whole == 0 && *hundredths == 0))
        return Stop{widthAt, kWidthPart};
    const std::size_t dash = c.At();
    if (!c.Take('-'))
        return Stop{dash, kInchDashPart};
    const std::size_t rimAt = c.At();
    const auto rim = c.Whole();
    const double inches = whole + *hundredths / 100.0;
    return Finish(c, inches * kMmPerInch, 100.0, true,
                  rim && *rim > 0 ? std::variant<int, Stop>(*rim) : Stop{rimAt, kRimPart});
}

Reading Read(std::string_view printed) {
    Cursor c(printed);
    const auto width = c.Whole();
    if (width && c.Take('/') && *width > 0)
        return Metric(c, *width);
    if (width && c.Take('.'))
        return InchWidth(c, 0, *width);
    return width && *width > 0 ? Stop{c.At(), kAspectPart} : Stop{0, kWidthPart};
}

// The printed text from `at` up to the next space: the part the rider is told to look at.
std::string PartAt(std::string_view printed, std::size_t at) {
    const std::size_t end = printed.find(' ', at == printed.size() ? at : at + 1);
    return std::string(printed.substr(at, end == std::string_view::npos ? end : end - at));
}

} // namespace

std::optional<TyreSize> TyreSize::Parse(std::string_view printed) {
    const Reading reading = Read(printed);
    if (const TyreSize* size = std::get_if<TyreSize>(&reading))
        return *size;
    return std::nullopt;
}

std::string TyreSize::RefusalMessage(std::string_view printed) {
    std::string what;
    if (!printed.empty()) {
        const Reading reading = Read(printed);
        if (const Stop* stop = std::get_if<Stop>(&reading)) {
            const std::string expected = Translate("TyreSize", stop->expected);
            const std::string part = PartAt(printed, stop->at);
            what =
                part.empty()
                    ? FillArguments(Translate("TyreSize", "%1 がありません。"), {expected})
                    : FillArguments(Translate("TyreSize", "「%1」が読めません: %2 のところです。"),
                                    {VisibleText(part), expected});
            what += '\n';
        }
    }
    return what + Translate("TyreSize", "タイヤサイズはサイドウォールの表記で入力してください: "
                                        "180/55ZR17、180/55 ZR17 73W、180/55ZR17 M/C (73W) TL、"
                                        "120/70-17、110/80R19、140/70B17、"
                                        "4.00-18 (インチ幅、偏平率 100 %)");
}

double TyreSize::OuterDiameterMm() const {
    return rimInch * kMmPerInch + 2 * widthMm * aspectPercent / 100;
}

double TyreSize::CircumferenceMm() const {
    return TrueCircumferenceMm(OuterDiameterMm());
}
