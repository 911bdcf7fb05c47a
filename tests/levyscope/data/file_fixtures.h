#pragma once
// Helpers for writing golden byte fixtures by hand and for making a save fail.

#include <csignal>
#include <initializer_list>
#include <string>
#include <sys/resource.h>
#include <wx/string.h>

// A file name for the model's functions (test folders are ASCII or UTF-8).
inline wxString Path(const std::string& path)
{
    return wxString::FromUTF8(path);
}

// Bytes given as numbers, for counts and other binary fields.
inline std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// A name field: the text's bytes padded with zero bytes to the width.
inline std::string Padded(const std::string& text, size_t width)
{
    return text + std::string(width - text.size(), '\0');
}

// Makes every write past the given size of a file fail, as on a full disk
// (root ignores permission bits, so a read-only folder would not do).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};
