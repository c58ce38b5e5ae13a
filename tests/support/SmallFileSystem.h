#pragma once

#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// Makes `folder` a 64 KiB file system of its own in a new user and mount namespace, which
// needs no root. Returns false where the system does not allow it. Call it in a child process
// (RunInChild): the namespaces are the calling process's for good.
inline bool MountSmallFileSystem(const std::string& folder) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("vexmor-test", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Fills what is left of the file system that holds `folder`, so no file there can grow.
inline void FillFileSystem(const std::string& folder) {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()))
        ;
    filler.clear();
    // What a full block left over: the last bytes, one at a time.
    while (filler.put('f') && filler.flush())
        ;
}
