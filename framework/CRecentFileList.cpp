#include "framework/CRecentFileList.h"

#include <algorithm>

#include "framework/CProfile.h"
#include "framework/FilePath.h"

namespace {

constexpr const char* kSection = "Recent File List";

std::string EntryKey(int index) {
    return "File" + std::to_string(index + 1);
}

// Characters, not bytes: a UTF-8 continuation byte starts no character.
size_t CharCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// "/.../" followed by as many trailing components as fit, else the file's name alone.
std::string Abbreviate(const std::string& path, size_t maxChars) {
    if (CharCount(path) <= maxChars) {
        return path;
    }
    const std::string prefix = path.front() == '/' ? "/.../" : ".../";
    std::string best;
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string candidate = prefix + path.substr(slash + 1);
        if (CharCount(candidate) <= maxChars) {
            best = candidate;
            break;
        }
    }
    return best.empty() ? FileNameOf(path) : best;
}

std::string DoubleAmpersands(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') {
            out += '&';
        }
    }
    return out;
}

} // namespace

bool CRecentFileList::IsEmpty() const {
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const std::string& e) { return e.empty(); });
}

void CRecentFileList::Add(const std::string& fullPath) {
    // A line break would end the entry's line in the settings file and start lines of its
    // own there, and a blank at either end is lost when the value is read back, which would
    // open another file; such a file opens but is not remembered.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (fullPath.find_first_of("\r\n") != std::string::npos ||
        (!fullPath.empty() && (blank(fullPath.front()) || blank(fullPath.back())))) {
        return;
    }
    auto found = std::find(m_entries.begin(), m_entries.end(), fullPath);
    if (found == m_entries.end()) {
        found = m_entries.end() - 1;
    }
    std::rotate(m_entries.begin(), found, found + 1);
    m_entries.front() = fullPath;
}

void CRecentFileList::Remove(int index) {
    m_entries.erase(m_entries.begin() + index);
    m_entries.emplace_back();
}

std::string CRecentFileList::GetDisplayName(int index, const std::string& currentFolder) const {
    const std::string& path = m_entries[index];
    if (path.empty()) {
        return std::string();
    }
    const std::string name =
        FolderOf(path) == currentFolder ? FileNameOf(path) : Abbreviate(path, kMaxDisplayChars);
    return DoubleAmpersands(name);
}

void CRecentFileList::ReadList(const CProfile& profile) {
    for (int i = 0; i < kSize; ++i) {
        m_entries[i] = profile.GetProfileString(kSection, EntryKey(i));
    }
}

void CRecentFileList::WriteList(CProfile& profile) const {
    profile.DeleteSection(kSection);
    for (int i = 0; i < kSize; ++i) {
        if (!m_entries[i].empty()) {
            profile.WriteProfileString(kSection, EntryKey(i), m_entries[i]);
        }
    }
}
