#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

namespace tuko::testing {

// What a write, a create or a change of a file or a folder would alter:
// contents, size, inode, modification and status change times.
struct File_state {
    std::string contents;  // a folder: its entry names, one a line
    off_t size = 0;
    ino_t inode = 0;
    timespec mtime{}, ctime{};

    bool operator==(const File_state& o) const {
        auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return contents == o.contents && size == o.size && inode == o.inode &&
               same(mtime, o.mtime) && same(ctime, o.ctime);
    }
};

inline std::ostream& operator<<(std::ostream& out, const File_state& s) {
    return out << s.size << " bytes, inode " << s.inode << ", mtime " << s.mtime.tv_sec << "."
               << s.mtime.tv_nsec << ", ctime " << s.ctime.tv_sec << "." << s.ctime.tv_nsec;
}

inline File_state State_of(const std::string& path) {
    File_state s;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return s;
    s.size = info.st_size;
    s.inode = info.st_ino;
    s.mtime = info.st_mtim;
    s.ctime = info.st_ctim;
    if (S_ISDIR(info.st_mode)) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.insert(entry.path().filename().string());
        for (const auto& name : names) s.contents += name + "\n";
    } else {
        std::ifstream in(path, std::ios::binary);
        s.contents.assign(std::istreambuf_iterator<char>(in), {});
    }
    return s;
}

}  // namespace tuko::testing
