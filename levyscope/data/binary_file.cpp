#include "levyscope/data/binary_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

std::string NativePath(const wxString& path)
{
    return std::string(path.fn_str());
}

constexpr size_t kFlushThreshold = 1 << 16;

// As many links as the system follows in one path before it gives up.
constexpr int kMaxLinks = 40;

} // namespace

bool FollowSymbolicLinks(std::string& path)
{
    for (int hops = 0;; ++hops) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true; // not there yet, or the file itself
        if (hops == kMaxLinks) {
            errno = ELOOP;
            return false;
        }
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length <= 0)
            return false;
        if (static_cast<size_t>(length) >= sizeof target) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string next(target, static_cast<size_t>(length));
        const size_t slash = path.rfind('/');
        path = next[0] == '/' || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
    }
}

bool BinaryReader::Open(const wxString& path)
{
    open_ = false;
    bytes_.reset();
    size_ = 0;
    position_ = 0;
    error_ = 0;
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    // A regular file is read straight into a buffer of its size, which the
    // read fills: no zeros written first (a fifth of a large file's load).
    // Whatever else there is (a pipe, a file that grew meanwhile) comes in
    // chunks.
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        capacity = static_cast<size_t>(info.st_size);
        buffer.reset(new char[capacity]);
    }
    size_t used = 0;
    bool ok = true;
    for (;;) {
        ssize_t n;
        if (used < capacity) {
            n = ::read(fd, buffer.get() + used, capacity - used);
        } else {
            char chunk[1 << 16];
            n = ::read(fd, chunk, sizeof chunk);
            if (n > 0) {
                const size_t needed = used + static_cast<size_t>(n);
                capacity = std::max(needed, capacity * 2);
                std::unique_ptr<char[]> grown(new char[capacity]);
                if (used > 0)
                    std::memcpy(grown.get(), buffer.get(), used);
                std::memcpy(grown.get() + used, chunk, static_cast<size_t>(n));
                buffer = std::move(grown);
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            if (!ok)
                error_ = errno;
            break;
        }
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!ok)
        return false;
    if (!buffer)
        buffer.reset(new char[1]);  // an empty file: still a place to point at
    bytes_ = std::shared_ptr<char>(buffer.release(), std::default_delete<char[]>());
    size_ = used;
    open_ = true;
    return true;
}

void BinaryReader::OpenBytes(std::string bytes)
{
    auto owner = std::make_shared<std::string>(std::move(bytes));
    size_ = owner->size();
    bytes_ = std::shared_ptr<char>(owner, owner->data());
    position_ = 0;
    open_ = true;
}

bool BinaryReader::Read(void* out, size_t length)
{
    if (!open_ || Remaining() < length)
        return false;
    std::memcpy(out, bytes_.get() + position_, length);
    position_ += length;
    return true;
}

const char* BinaryReader::Take(size_t length)
{
    if (!open_ || Remaining() < length)
        return nullptr;
    const char* start = bytes_.get() + position_;
    position_ += length;
    return start;
}

std::shared_ptr<uint8_t> BinaryReader::TakeShared(size_t length)
{
    if (!open_ || Remaining() < length)
        return nullptr;
    auto* start = reinterpret_cast<uint8_t*>(bytes_.get() + position_);
    position_ += length;
    // Shares ownership of the whole buffer and points at these bytes.
    return std::shared_ptr<uint8_t>(bytes_, start);
}

bool BinaryReader::ReadU8(uint8_t& value)
{
    return Read(&value, 1);
}

bool BinaryReader::ReadU16(uint16_t& value)
{
    unsigned char b[2];
    if (!Read(b, 2))
        return false;
    value = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool BinaryReader::ReadField(size_t width, std::string& out)
{
    if (!open_ || Remaining() < width)
        return false;
    const char* start = bytes_.get() + position_;
    const void* zero = std::memchr(start, 0, width);
    out.assign(start, zero ? static_cast<const char*>(zero) - start : width);
    position_ += width;
    return true;
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Open(const wxString& path)
{
    Discard();
    failed_ = false;
    target_ = NativePath(path);
    if (!FollowSymbolicLinks(target_))
        return false;
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    temporary_ = folder + "." + base + ".XXXXXX";
    fd_ = mkstemp(temporary_.data());
    if (fd_ < 0) {
        temporary_.clear();
        return false;
    }
    // mkstemp makes the file private; the result should look like any file
    // the user creates, or keep the mode of the file it replaces.
    struct stat old;
    mode_t mode;
    if (stat(target_.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd_, mode);
    return true;
}

void AtomicFileWriter::Write(const void* data, size_t length)
{
    if (fd_ < 0) {
        failed_ = true;
        return;
    }
    if (buffer_.empty() && length >= kFlushThreshold) {
        // Large contents go out directly instead of through a copy.
        WriteAll(static_cast<const char*>(data), length);
        return;
    }
    buffer_.append(static_cast<const char*>(data), length);
    if (buffer_.size() >= kFlushThreshold)
        Flush();
}

void AtomicFileWriter::WriteU16(uint16_t value)
{
    const unsigned char b[2] = {static_cast<unsigned char>(value & 0xFF),
                                static_cast<unsigned char>(value >> 8)};
    Write(b, 2);
}

void AtomicFileWriter::WriteField(const std::string& bytes, size_t width)
{
    const size_t used = bytes.size() < width ? bytes.size() : width;
    Write(bytes.data(), used);
    static const char zeros[64] = {};
    for (size_t left = width - used; left > 0;) {
        const size_t n = left < sizeof zeros ? left : sizeof zeros;
        Write(zeros, n);
        left -= n;
    }
}

void AtomicFileWriter::WriteAll(const char* data, size_t length)
{
    size_t done = 0;
    while (done < length && !failed_) {
        const ssize_t n = ::write(fd_, data + done, length - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failed_ = true;
            break;
        }
        done += static_cast<size_t>(n);
    }
}

bool AtomicFileWriter::Flush()
{
    WriteAll(buffer_.data(), buffer_.size());
    buffer_.clear();
    return !failed_;
}

bool AtomicFileWriter::Commit()
{
    if (fd_ < 0)
        return false;
    bool ok = Flush() && !failed_;
    ok = ok && (!syncToDisk_ || fsync(fd_) == 0);
    // Without the sync, the bytes start on their way to the disk now rather
    // than during the rename: replacing a file makes the file system (ext4)
    // start that writeback inside the rename anyway, where it costs more.
    // Nothing waits for it, and a failure here changes nothing.
    if (ok && !syncToDisk_)
        sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok)
        ok = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok)
        ::unlink(temporary_.c_str());
    temporary_.clear();
    return ok;
}

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
}

bool WriteFileAtomically(const wxString& path, const std::string& bytes)
{
    AtomicFileWriter writer;
    if (!writer.Open(path))
        return false;
    writer.Write(bytes.data(), bytes.size());
    return writer.Commit();
}

bool ReportUnusableFile(const wxString& path, const wxString& contentsProblem)
{
    BinaryReader reader;
    const wxString why = reader.Open(path) ? contentsProblem : wxSysErrorMsgStr(reader.Error());
    // The full path, so that a program started in the wrong folder says so.
    const wxString line =
        wxS("levyscope: cannot read ") + wxFileName(path).GetAbsolutePath() + wxS(": ") + why + wxS("\n");
    const wxScopedCharBuffer bytes = line.utf8_str();
    std::fwrite(bytes.data(), 1, bytes.length(), stderr);
    std::fflush(stderr);
    return false;
}
