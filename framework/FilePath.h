#pragma once

#include <string>

// How the program names files: absolute, with "." and ".." folded away and symbolic links
// resolved as far as the path exists, so that one file has one name and names can be
// compared byte for byte (file names on Linux are case-sensitive).
std::string FullPath(const std::string& path, const std::string& baseFolder);

// The folder part of an absolute path, without a trailing slash except for the root.
std::string FolderOf(const std::string& path);

// The last component of a path.
std::string FileNameOf(const std::string& path);
