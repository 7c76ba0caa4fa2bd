// A private folder for files a test writes, removed with its content.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace vyk::test {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/vyk-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        // When mkdtemp fails, the path falls back to "/tmp". RemoveTree refuses that exact path,
        // so the destructor then deletes nothing.
        path_ = made ? made : "/tmp";
    }
    ~TempDir() { RemoveTree(path_); }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    static bool Write(const std::string& file, const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(file.c_str(), "wb");
        if (!f) return false;
        // An empty vector skips fwrite, so the file is still created, truncated to zero bytes, and
        // counts as written.
        const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // The fclose result is checked too, since buffered data may only fail to reach disk when
        // the stream is flushed on close.
        return std::fclose(f) == 0 && ok;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(path_.c_str())) {
            // Every name starting with a dot is skipped, which drops hidden files as well as "."
            // and "..".
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }

private:
    static void RemoveTree(const std::string& dir) {
        if (dir == "/tmp") return;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string name = e->d_name;
                if (name == "." || name == "..") continue;
                const std::string full = dir + "/" + name;
                struct stat st;
                // lstat does not follow links, so a symbolic link to a directory is unlinked
                // rather than descended into.
                if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) RemoveTree(full);
                else unlink(full.c_str());
            }
            closedir(d);
        }
        // Any error here is ignored.
        rmdir(dir.c_str());
    }
    std::string path_;
};

}  // namespace vyk::test
