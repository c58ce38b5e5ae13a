#pragma once

#include <string>

// How the program names files: absolute, with "." and ".." folded away and symbolic links
// resolved as far as the path exists, so that one file has one name and names can be
// compared byte for byte (file names on Linux are case-sensitive).
std::string FullPath(const std::string& path, const std::string& baseFolder);

// The path as the user is shown it in a message: absolute against the working folder, with
// "." and ".." folded by name alone (links stay as written); unchanged when the working
// folder cannot be read.
std::string AbsolutePath(const std::string& path);

// The working folder; empty when it cannot be read (it was deleted, say).
std::string WorkingFolder();

// The folder part of a path (everything before its last slash), without a trailing slash
// except for the root; empty for a bare name.
std::string FolderOf(const std::string& path);

// The last component of a path.
std::string FileNameOf(const std::string& path);

// True when `out` names the very regular file `in` names (through a link, a hard link or
// another spelling): writing it would destroy the gearing file that `in` names.
bool NamesTheSameFile(const std::string& in, const std::string& out);
