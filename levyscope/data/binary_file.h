#pragma once
// Reading and writing the local data files: little-endian numbers and
// fixed-width name fields (zero-padded; no terminating zero when full; longer
// names are cut). A reader takes a field up to its first zero byte and needs
// every read to deliver its full width.
//
// Writing never touches the old file until the new one is complete: bytes go
// to a temporary file in the same folder, which replaces the target only when
// every write, the flush to disk and the close succeeded. A target that is a
// symbolic link is followed to the file it leads to, which is replaced there:
// the link stays and leads to the new content.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>

// The file a save replaces: a symbolic link, or a chain of them, followed to
// its final target (a relative link from the folder that holds it), so that
// the new content goes there and the links stay, as when writing through the
// link in place. A link that leads to nothing yet names the file to create.
// False, with errno set, for a loop or a link that cannot be read, where
// opening the path would fail too.
bool FollowSymbolicLinks(std::string& path);

class BinaryReader {
public:
    // Reads the whole file; false when it cannot be opened or read, with
    // the system's error number in Error().
    bool Open(const wxString& path);
    int Error() const { return error_; }
    // Reads from bytes already in memory.
    void OpenBytes(std::string bytes);
    bool IsOpen() const { return open_; }

    bool Read(void* out, size_t length);
    // The next length bytes where they lie (valid while the reader keeps
    // this file), moving past them; nullptr when fewer remain.
    const char* Take(size_t length);
    // The same bytes as a writable block that stays valid for as long as the
    // answer lives: it points into the file's buffer and keeps it alive, so
    // large files of small records are taken apart without a copy each.
    std::shared_ptr<uint8_t> TakeShared(size_t length);
    bool ReadU8(uint8_t& value);
    bool ReadU16(uint16_t& value);
    // A name field of the given width: its bytes up to the first zero byte.
    bool ReadField(size_t width, std::string& out);

    size_t Remaining() const { return size_ - position_; }

private:
    // The file's bytes; the buffer is shared with the blocks TakeShared
    // hands out.
    std::shared_ptr<char> bytes_;
    size_t size_ = 0;
    size_t position_ = 0;
    bool open_ = false;
    int error_ = 0;
};

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file beside the target (beside the final target
    // of a symbolic link); false when that fails, or when the path is a loop
    // of links.
    bool Open(const wxString& path);
    bool IsOpen() const { return fd_ >= 0; }

    // A failed write is remembered and makes Commit answer false.
    void Write(const void* data, size_t length);
    void WriteU8(uint8_t value) { Write(&value, 1); }
    void WriteU16(uint16_t value);
    void WriteField(const std::string& bytes, size_t width);

    // Writes out, syncs, closes and renames over the target. False (and the
    // old file untouched) on any failure. The writer is closed afterwards.
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Discard();

    bool Failed() const { return failed_; }

    // On by default. Off for files made from data held elsewhere, which a
    // crash only costs a rerun: the rename still replaces the old file whole.
    void SetSyncToDisk(bool sync) { syncToDisk_ = sync; }

private:
    bool Flush();
    void WriteAll(const char* data, size_t length);

    int fd_ = -1;
    std::string target_;
    std::string temporary_;
    std::string buffer_;
    bool failed_ = false;
    bool syncToDisk_ = true;
};

// Convenience for whole contents prepared in memory.
bool WriteFileAtomically(const wxString& path, const std::string& bytes);

// Says on standard error which file the program could not use and why: the
// system's reason when the file cannot be read, else the given description
// of what is wrong with its contents. Answers false, for a loader that gives
// up there.
bool ReportUnusableFile(const wxString& path, const wxString& contentsProblem);
