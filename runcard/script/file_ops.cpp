/*
 * POSIX helpers behind the script's file actions. Every path is first turned into file-system
 * bytes by Native, and an empty result counts as failure. Whole files are read by ReadFileBytes,
 * streams through FileReader's buffer. Writes go to a temporary file next to the target, which
 * AtomicFile, WriteFileAtomically and CopyFileSafely fill, sync and rename over it, removing it on
 * any failure.
 */
#include "runcard/script/file_ops.h"

#include "runcard/script/paths.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/filefn.h>

namespace runcard {
namespace {

// The file system's bytes for a path, in the toolkit's file-name encoding
// (the same one its directory listings use).
std::string Native(const wxString& path)
{
    const wxCharBuffer buffer = path.fn_str();
    // fn_str gives no data when the path cannot be converted; the empty string then makes callers
    // fail.
    return buffer.data() ? std::string(buffer.data()) : std::string();
}

bool WriteAll(int fd, const char* data, size_t size)
{
    // write may take fewer bytes than asked, so this loops until all are written and retries when
    // a signal interrupts the call.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Creates a new file next to the target that no one else uses; the kernel
// applies the umask to the mode.
int CreateTemporary(const std::string& target, std::string* temporary)
{
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = folder + "." + name + "." + std::to_string(::getpid()) + "." +
                     std::to_string(++counter) + ".tmp";
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL fails on any existing name; only that case tries the next counter, and any other
        // error returns -1 at once.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Closes, then renames over the target; removes the temporary file when any
// step fails.
bool Finish(int fd, const std::string& temporary, const std::string& target, bool ok)
{
    // The calls come before && so sync and close always run, even when ok is already false; rename
    // is tried only when everything succeeded.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

enum class Destination { New, Existing, BrokenLink };

// Where a file written at target lands. An existing file is named by its
// real path, so that a symbolic link (to it or to a folder above it) keeps
// pointing at the file that is replaced; info then holds what stat says of
// it. A link that leads to no file (dangling, or a loop) is BrokenLink.
Destination ResolveDestination(std::string* target, struct stat* info)
{
    if (::stat(target->c_str(), info) != 0) {
        struct stat link;
        // stat follows links, so it fails both for a missing file and for a link to nothing; lstat
        // tells them apart.
        return ::lstat(target->c_str(), &link) == 0 && S_ISLNK(link.st_mode) ? Destination::BrokenLink
                                                                              : Destination::New;
    }
    char resolved[PATH_MAX];
    if (::realpath(target->c_str(), resolved))
        *target = resolved;
    return Destination::Existing;
}

class FileCollector : public wxDirTraverser {
public:
    explicit FileCollector(wxArrayString* files) : files_(files) {}

    wxDirTraverseResult OnFile(const wxString& name) override
    {
        // Links are not followed while walking, so a link to a directory
        // arrives here; only what is (or points at) a regular file counts.
        if (wxFileExists(name))
            files_->Add(name);
        return wxDIR_CONTINUE;
    }
    wxDirTraverseResult OnDir(const wxString&) override { return wxDIR_CONTINUE; }
    // Unreadable directories are skipped instead of ending the walk.
    wxDirTraverseResult OnOpenError(const wxString&) override { return wxDIR_IGNORE; }

private:
    wxArrayString* files_;
};

int OpenRegularFile(const std::string& native)
{
    struct stat info;
    // Checked before open so a directory, device or pipe is not opened; opening a pipe for reading
    // can block.
    if (native.empty() || ::stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

bool ReadFileBytes(const wxString& path, std::string* bytes)
{
    const int fd = OpenRegularFile(Native(path));
    if (fd < 0)
        return false;
    // Cleared only after a successful open, so a failed open leaves bytes as they were; a read
    // error returns false with what was read so far.
    bytes->clear();
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        bytes->reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes->append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ok;
}

FileReader::~FileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileReader::Open(const wxString& path)
{
    fd_ = OpenRegularFile(Native(path));
    return fd_ >= 0;
}

bool FileReader::Fill(size_t n)
{
    // begin_ and end_ mark the unread bytes in buffer_. Example: begin_ 60000, end_ 65536, n
    // 10000: the 5536 unread bytes move to the front and the read fills from 5536 on.
    while (end_ - begin_ < n) {
        if (ended_ || fd_ < 0)
            return false;
        // Keep what is unread at the front, then read behind it.
        if (begin_ > 0) {
            buffer_.erase(0, begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        const size_t want = std::max<size_t>(n, 65536);
        if (buffer_.size() < want)
            buffer_.resize(want);
        const ssize_t got = ::read(fd_, &buffer_[end_], buffer_.size() - end_);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file and read errors both end the stream; bytes already buffered stay readable
        // though Fill returns false.
        if (got <= 0)
            ended_ = true;
        else
            end_ += static_cast<size_t>(got);
    }
    return true;
}

AtomicFile::~AtomicFile()
{
    Discard();
}

bool AtomicFile::Open(const wxString& path)
{
    Discard();
    target_ = Native(path);
    if (target_.empty())
        return false;
    struct stat existing;
    const bool exists = ResolveDestination(&target_, &existing) == Destination::Existing;
    // Only a regular file is replaced; a directory or other kind makes Open fail.
    if (exists && !S_ISREG(existing.st_mode))
        return false;
    fd_ = CreateTemporary(target_, &temporary_);
    if (fd_ < 0)
        return false;
    // The new file takes the old one's permission bits; a failed fchmod does not fail Open but
    // makes Commit fail.
    ok_ = !exists || ::fchmod(fd_, existing.st_mode & 07777) == 0;
    buffer_.clear();
    return true;
}

void AtomicFile::Write(const char* data, size_t size)
{
    constexpr size_t kChunk = 65536;
    // Example: with 60000 bytes buffered, 10000 more flush those and start a new buffer; a single
    // write of 70000 goes out directly after the flush, so order is kept.
    if (buffer_.size() + size >= kChunk) {
        Flush();
        if (size >= kChunk) {
            ok_ = ok_ && fd_ >= 0 && WriteAll(fd_, data, size);
            return;
        }
    }
    buffer_.append(data, size);
}

bool AtomicFile::Flush()
{
    // Once a write fails, ok_ stays false; later flushes skip writing but still drop the buffer.
    ok_ = ok_ && fd_ >= 0 && WriteAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok_;
}

bool AtomicFile::Commit()
{
    if (fd_ < 0)
        return false;
    Flush();
    const bool ok = Finish(fd_, temporary_, target_, ok_);
    // Finish has closed the descriptor and renamed or removed the temporary file, so the
    // destructor's Discard must not touch them again.
    fd_ = -1;
    return ok;
}

void AtomicFile::Discard()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    fd_ = -1;
}

WriteResult WriteFileAtomically(const wxString& path, const std::string& bytes)
{
    AtomicFile file;
    if (!file.Open(path))
        return WriteResult::CannotCreate;
    file.Write(bytes);
    return file.Commit() ? WriteResult::Written : WriteResult::WriteFailed;
}

CopyResult CopyFileSafely(const wxString& from, const wxString& to, bool overwrite)
{
    const std::string source = Native(from);
    std::string target = Native(to);
    struct stat sourceInfo;
    if (source.empty() || target.empty() || ::stat(source.c_str(), &sourceInfo) != 0 ||
        !S_ISREG(sourceInfo.st_mode))
        return CopyResult::Failed;
    struct stat targetInfo;
    switch (ResolveDestination(&target, &targetInfo)) {
    case Destination::New:
        break;
    case Destination::Existing:
        // Device and inode identify the file, so a copy onto the source through a link or another
        // path is caught.
        if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino)
            return CopyResult::SameFile;
        // An existing target is replaced only with overwrite, and never when it is a directory.
        if (!overwrite || S_ISDIR(targetInfo.st_mode))
            return CopyResult::Failed;
        break;
    case Destination::BrokenLink:
        // Writing beside it would put a plain file in the link's place.
        return CopyResult::Failed;
    }
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return CopyResult::Failed;
    std::string temporary;
    const int out = CreateTemporary(target, &temporary);
    if (out < 0) {
        ::close(in);
        return CopyResult::Failed;
    }
    // The copy takes the source's read, write and execute bits.
    bool ok = ::fchmod(out, sourceInfo.st_mode & 0777) == 0;
    char buffer[65536];
    // Stops at the first read or write failure; Finish then still syncs, closes and removes the
    // temporary file.
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (got == 0)
            break;
        ok = WriteAll(out, buffer, static_cast<size_t>(got));
    }
    ::close(in);
    return Finish(out, temporary, target, ok) ? CopyResult::Copied : CopyResult::Failed;
}

wxArrayString ListFiles(const wxString& directory, const wxString& pattern, bool recursive,
                        bool hidden)
{
    wxArrayString files;
    if (!CanOpenDirectory(directory))
        return files;
    wxDir dir(directory);
    if (!dir.IsOpened())
        return files;
    int flags = wxDIR_FILES | wxDIR_NO_FOLLOW;
    if (recursive)
        flags |= wxDIR_DIRS;
    if (hidden)
        flags |= wxDIR_HIDDEN;
    FileCollector collector(&files);
    dir.Traverse(collector, pattern, flags);
    // Sorted so callers see files in a fixed order whatever order the directory lists them in.
    files.Sort();
    return files;
}

bool DirectoryExists(const wxString& path)
{
    const std::string native = Native(path);
    struct stat info;
    return !native.empty() && ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CanOpenDirectory(const wxString& path)
{
    const std::string native = Native(path);
    if (native.empty())
        return false;
    DIR* dir = ::opendir(native.c_str());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

bool MakeDirectories(const wxString& path)
{
    const wxString trimmed = WithoutTrailingSeparator(path);
    if (trimmed.empty() || DirectoryExists(trimmed))
        return !trimmed.empty();
    const wxString parent = DirectoryOf(trimmed);
    // Parents are made first, from the top down; parent != trimmed stops when DirectoryOf gives
    // back the path itself.
    if (!parent.empty() && parent != trimmed && !MakeDirectories(parent))
        return false;
    const std::string native = Native(trimmed);
    // EEXIST is accepted when a directory appeared there after the check above.
    return ::mkdir(native.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(trimmed));
}

bool RemoveFile(const wxString& path)
{
    const std::string native = Native(path);
    return !native.empty() && ::unlink(native.c_str()) == 0;
}

bool RenameFile(const wxString& from, const wxString& to)
{
    const std::string source = Native(from);
    const std::string target = Native(to);
    return !source.empty() && !target.empty() && ::rename(source.c_str(), target.c_str()) == 0;
}

} // namespace runcard
