#pragma once

#include <string>
#include <vector>

class CProfile;

// The most recently used files, the most recent first, as the File menu shows them and the
// settings file keeps them ("Recent File List", keys File1 to File4). Entries are full,
// canonical paths, so a file that is added again is recognised by an exact comparison and
// moves to the top instead of taking a second place. An empty entry stands for no file.
class CRecentFileList {
public:
    static constexpr int kSize = 4;
    static constexpr size_t kMaxDisplayChars = 30;

    int GetSize() const { return kSize; }
    const std::string& operator[](int index) const { return m_entries[index]; }
    bool IsEmpty() const;

    // Puts `fullPath` at the top; an entry already holding it moves up, else the oldest
    // entry falls off. A path holding a line break (CR or LF) is not added.
    void Add(const std::string& fullPath);

    // Removes one entry; the entries below it move up.
    void Remove(int index);

    // The name a menu shows for an entry: the file's name alone when the file lies in
    // `currentFolder`, else its path shortened to at most 30 characters by putting "..." in
    // place of leading folders, or the file's name alone when even that does not fit (a
    // file name is never cut). Every "&" is doubled so that the menu shows it as itself.
    std::string GetDisplayName(int index, const std::string& currentFolder) const;

    // Reads File1 to File4; a missing key gives an empty entry.
    void ReadList(const CProfile& profile);

    // Deletes the whole section, then writes one key per non-empty entry, in list order.
    void WriteList(CProfile& profile) const;

private:
    std::vector<std::string> m_entries = std::vector<std::string>(kSize);
};
