#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

// The sidecar's JSON text, read and written so that what this program does not know comes
// back as the rider's other tools wrote it. A number that neither a double nor a 64-bit
// integer holds (98765432109876543210987, 1e-400) is kept as its text: in the tree it is a
// binary value holding that text, a kind JSON text itself never produces, so nothing else can
// be taken for it, and Dump writes it back as written. A key that appears twice in one object
// is refused: JSON allows it, but which of the two counts differs between readers.
class SidecarJson {
public:
    enum class FaultKind { syntax, tooDeep, numberTooLarge, duplicateKey };
    struct Fault {
        FaultKind kind = FaultKind::syntax;
        std::size_t offset = 0; // where in the text, counted from 0
        std::string key;        // the duplicated key
    };

    // Arrays and objects nested deeper than `maxDepth` are refused before the library
    // builds anything: its writer and comparison recurse.
    static std::variant<nlohmann::json, Fault> Parse(std::string_view text, int maxDepth);

    // `value` indented by two spaces per level, as the library's own dump(2) writes it, with
    // kept numbers as they were written; text that is not UTF-8 is replaced, never refused.
    static std::string Dump(const nlohmann::json& value);

    // True for a number kept as its text.
    static bool IsKeptNumber(const nlohmann::json& value);
};
