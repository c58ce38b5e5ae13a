#include "app/CompareOptions.h"

#include <charconv>

#include "core/SetupList.h"
#include "core/VisibleText.h"

namespace {

std::optional<int> Teeth(const std::string& text) {
    int teeth = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, teeth);
    if (text.empty() || error != std::errc() || at != end || teeth < kFewestTeeth ||
        teeth > kMostTeeth)
        return std::nullopt;
    return teeth;
}

// A value that starts with a dash is the next switch, not a file: a file of such a name is
// reached as ./-name, as everywhere on this command line.
bool IsValue(std::span<const std::string> args, std::size_t i) {
    return i < args.size() && !args[i].starts_with("-");
}

} // namespace

std::optional<SprocketPair> ParseSprocketPair(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const auto front = Teeth(text.substr(0, slash));
    const auto rear = Teeth(text.substr(slash + 1));
    if (!front || !rear)
        return std::nullopt;
    return SprocketPair{*front, *rear};
}

bool CompareOptions::Take(std::span<const std::string> args, std::vector<std::string>& rest,
                          std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--compare" && arg != "--pair") {
            rest.push_back(arg);
            continue;
        }
        if (m_items.size() + 1 >= SetupList::kMostSetups) {
            err << "vexmor: at most " << SetupList::kMostSetups - 1
                << " setups (--compare and --pair together) can be compared with the file; see "
                   "vexmor --help\n";
            return false;
        }
        if (arg == "--compare") {
            if (!IsValue(args, i + 1)) {
                err << "vexmor: --compare needs a gearing file; see vexmor --help\n";
                return false;
            }
            m_items.push_back({args[++i], std::nullopt});
            continue;
        }
        const auto pair = i + 1 < args.size() ? ParseSprocketPair(args[i + 1]) : std::nullopt;
        if (!pair) {
            err << "vexmor: --pair needs front and rear teeth such as 15/43 (" << kFewestTeeth
                << " to " << kMostTeeth << " each)"
                << (i + 1 < args.size() ? ", not " + VisibleText(args[i + 1]) : std::string())
                << "; see vexmor --help\n";
            return false;
        }
        m_items.push_back({{}, pair});
        ++i;
    }
    return true;
}

bool CompareOptions::CheckOneFile(const std::string& command, std::size_t files,
                                  std::ostream& err) const {
    if (Empty() || files <= 1)
        return true;
    err << "vexmor: " << command
        << " with --compare or --pair compares one gearing file; see vexmor --help\n";
    return false;
}

std::vector<std::string> CompareOptions::Files() const {
    std::vector<std::string> files;
    for (const Item& item : m_items) {
        if (!item.pair)
            files.push_back(item.file);
    }
    return files;
}
