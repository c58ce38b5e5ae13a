#include "document/SidecarJson.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <vector>

using nlohmann::json;

namespace {

// Marks a binary value as a kept number's text.
constexpr std::uint64_t kKeptNumberSubtype = 0x76;

// What the text says outside its strings: where each key starts (in the order the parser meets
// them) and where arrays and objects first nest deeper than the limit (npos when never).
struct TextShape {
    std::vector<std::size_t> keyOffsets;
    std::size_t tooDeepAt = std::string_view::npos;
};

TextShape ShapeOf(std::string_view text, int maxDepth) {
    TextShape shape;
    std::vector<bool> inObject; // one entry per open array (false) or object (true)
    bool expectKey = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (expectKey)
                shape.keyOffsets.push_back(i);
            expectKey = false;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
        } else if (c == '{' || c == '[') {
            inObject.push_back(c == '{');
            expectKey = c == '{';
            if (int(inObject.size()) > maxDepth && shape.tooDeepAt == std::string_view::npos)
                shape.tooDeepAt = i;
        } else if (c == '}' || c == ']') {
            if (!inObject.empty())
                inObject.pop_back();
            expectKey = false;
        } else if (c == ',') {
            expectKey = !inObject.empty() && inObject.back();
        }
    }
    return shape;
}

// A number token the parser could only read as a double, and that the double does not hold:
// an integer beyond 64 bits, or a value beyond a double's range.
bool KeepAsText(const std::string& token) {
    if (token.find_first_of(".eE") == std::string::npos)
        return true; // an integer literal: the parser falls back to a double only on overflow
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc::result_out_of_range;
}

// Builds the tree with the library's own builder, keeping numbers that would lose their text
// and stopping at a key that its object already has.
class Builder : public nlohmann::json_sax<json> {
public:
    explicit Builder(json& root) : m_dom(root, false) {}

    bool null() override { return m_dom.null(); }
    bool boolean(bool value) override { return m_dom.boolean(value); }
    bool number_integer(number_integer_t value) override { return m_dom.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return m_dom.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& token) override {
        if (!KeepAsText(token))
            return m_dom.number_float(value, token);
        binary_t kept(std::vector<std::uint8_t>(token.begin(), token.end()), kKeptNumberSubtype);
        return m_dom.binary(kept);
    }
    bool string(string_t& value) override { return m_dom.string(value); }
    bool binary(binary_t& value) override { return m_dom.binary(value); }
    bool start_object(std::size_t elements) override {
        m_keys.emplace_back();
        return m_dom.start_object(elements);
    }
    bool key(string_t& value) override {
        ++m_keyCount;
        if (!m_keys.back().insert(value).second) {
            m_duplicate = value;
            return false;
        }
        return m_dom.key(value);
    }
    bool end_object() override {
        m_keys.pop_back();
        return m_dom.end_object();
    }
    bool start_array(std::size_t elements) override {
        m_keys.emplace_back();
        return m_dom.start_array(elements);
    }
    bool end_array() override {
        m_keys.pop_back();
        return m_dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // The position counts the characters read, the one that broke the text included.
        m_errorOffset = position > 0 ? position - 1 : 0;
        m_numberTooLarge = dynamic_cast<const json::out_of_range*>(&error) != nullptr;
        return false;
    }

    SidecarJson::Fault FaultIn(const TextShape& shape) const {
        if (!m_duplicate)
            return {m_numberTooLarge ? SidecarJson::FaultKind::numberTooLarge
                                     : SidecarJson::FaultKind::syntax,
                    m_errorOffset,
                    {}};
        const std::size_t index = m_keyCount - 1;
        const std::size_t offset = index < shape.keyOffsets.size() ? shape.keyOffsets[index] : 0;
        return {SidecarJson::FaultKind::duplicateKey, offset, *m_duplicate};
    }

private:
    nlohmann::detail::json_sax_dom_parser<json> m_dom;
    std::vector<std::set<std::string>> m_keys; // per open container; arrays have none
    std::size_t m_keyCount = 0;
    std::optional<std::string> m_duplicate;
    std::size_t m_errorOffset = 0;
    bool m_numberTooLarge = false;
};

std::string Leaf(const json& value) {
    if (SidecarJson::IsKeptNumber(value))
        return {value.get_binary().begin(), value.get_binary().end()};
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Write(const json& value, std::size_t indent, std::string& out) {
    const bool object = value.is_object();
    if (!object && !value.is_array()) {
        out += Leaf(value);
        return;
    }
    if (value.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    out += object ? "{\n" : "[\n";
    std::size_t left = value.size();
    for (auto it = value.begin(); it != value.end(); ++it) {
        out.append(indent + 2, ' ');
        if (object)
            out += Leaf(json(it.key())) + ": ";
        Write(it.value(), indent + 2, out);
        out += --left > 0 ? ",\n" : "\n";
    }
    out.append(indent, ' ');
    out += object ? '}' : ']';
}

} // namespace

std::variant<json, SidecarJson::Fault> SidecarJson::Parse(std::string_view text, int maxDepth) {
    const TextShape shape = ShapeOf(text, maxDepth);
    if (shape.tooDeepAt != std::string_view::npos)
        return Fault{FaultKind::tooDeep, shape.tooDeepAt, {}};
    json root;
    Builder builder(root);
    if (!json::sax_parse(text, &builder))
        return builder.FaultIn(shape);
    return root;
}

std::string SidecarJson::Dump(const json& value) {
    std::string out;
    Write(value, 0, out);
    return out;
}

bool SidecarJson::IsKeptNumber(const json& value) {
    return value.is_binary() && value.get_binary().has_subtype() &&
           value.get_binary().subtype() == kKeptNumberSubtype;
}
