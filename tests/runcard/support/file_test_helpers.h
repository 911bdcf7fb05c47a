#pragma once
// Helpers for tests that work on real folders: a working directory for one
// test, a limit on file sizes that makes writes fail part-way (as a full
// disk would), and file listings.

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

class ScopedCwd {
public:
    explicit ScopedCwd(const std::string& path) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~ScopedCwd() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

// While it lives, no file of this process can grow beyond the given size:
// a longer write fails with EFBIG (the signal that would end the process is
// ignored meanwhile).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_;
    void (*oldHandler_)(int);
};

// Every regular file below a folder, as paths relative to it.
inline std::set<std::string> FilesBelow(const std::string& root)
{
    std::set<std::string> files;
    if (!std::filesystem::exists(root))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.is_symlink())
            files.insert(std::filesystem::relative(entry.path(), root).string());
    }
    return files;
}
