#include "framework/AnsiCodePage.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// One iconv conversion descriptor, opened for the duration of one conversion.
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(::iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert to CP932 on this system");
    }
    ~Iconv() { ::iconv_close(m_cd); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts as much of `in` as it can into `out`, advancing `in`. Returns 0 when all of it
    // was converted, else the errno that stopped it (EILSEQ or EINVAL) with `in` at the
    // offending byte.
    int Convert(std::string_view& in, std::string& out) {
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[256];
        int result = 0;
        while (srcLeft != 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = ::iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                result = errno;
                break;
            }
        }
        in = std::string_view(src, srcLeft);
        return result;
    }

private:
    iconv_t m_cd;
};

bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsTrailByte(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

} // namespace

std::optional<std::string> Utf8ToAnsi(std::string_view utf8) {
    std::string ansi;
    std::string_view in = utf8;
    if (Iconv("CP932", "UTF-8").Convert(in, ansi) != 0)
        return std::nullopt;
    // Some characters map to a CP932 code that reads back as another character (a best fit).
    // Those would change on a round trip, so CP932 does not count as holding them.
    if (AnsiToUtf8(ansi) != utf8)
        return std::nullopt;
    return ansi;
}

std::string AnsiToUtf8(std::string_view ansi) {
    Iconv converter("UTF-8", "CP932");
    std::string utf8;
    std::string_view in = ansi;
    while (converter.Convert(in, utf8) != 0) {
        // Skip the bad character: a lead byte with its trail byte, else the one byte.
        const auto lead = static_cast<unsigned char>(in[0]);
        const bool pair =
            in.size() >= 2 && IsLeadByte(lead) && IsTrailByte(static_cast<unsigned char>(in[1]));
        in.remove_prefix(pair ? 2 : 1);
        utf8 += kReplacementUtf8;
    }
    return utf8;
}
