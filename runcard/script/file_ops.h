#pragma once
// File work shared by the actions: whole-file reads, writes that never leave
// a half-written file behind, safe copies and directory listings. Failures
// are answered, never logged here: the actions report them in their words.

#include <string>
#include <wx/arrstr.h>
#include <wx/string.h>

namespace runcard {

// Reads a whole regular file; false when it is missing, is no regular file
// or cannot be read.
bool ReadFileBytes(const wxString& path, std::string* bytes);

// Reads a regular file a piece at a time, so a large file never needs a
// buffer of its own size.
class FileReader {
public:
    FileReader() = default;
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // False when the file is missing, is no regular file or cannot be opened.
    bool Open(const wxString& path);
    // Makes at least n bytes available at Data(); false when the file ends
    // (or a read fails) before.
    bool Fill(size_t n);
    const char* Data() const { return buffer_.data() + begin_; }
    void Consume(size_t n) { begin_ += n; }
    // No byte is left.
    bool AtEnd() { return !Fill(1); }

private:
    int fd_ = -1;
    std::string buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    bool ended_ = false;
};

// A file written through a temporary file in the target's folder. Commit
// renames it over the target only when every write and the close
// succeeded; without a commit the temporary file is removed. Either way a
// failed write leaves the target as it was. A new file gets mode 0666 less
// the umask; a replaced file keeps its mode, and a symbolic link keeps
// pointing at the file that is replaced.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the temporary file cannot be made.
    bool Open(const wxString& path);
    // Buffered; a failure shows at the latest in Commit.
    void Write(const char* data, size_t size);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    bool Commit();

private:
    bool Flush();
    void Discard();

    int fd_ = -1;
    std::string target_;
    std::string temporary_;
    std::string buffer_;
    bool ok_ = true;
};

enum class WriteResult { Written, CannotCreate, WriteFailed };

// Writes the bytes through an AtomicFile.
WriteResult WriteFileAtomically(const wxString& path, const std::string& bytes);

enum class CopyResult { Copied, Failed, SameFile };

// Copies a regular file through a temporary file next to the target, with
// the source's permissions. An existing target is replaced only with
// overwrite, and only once the copy is complete; a target that is the
// source itself (by any name) is refused with SameFile. A target that is a
// symbolic link stays one: the file it leads to is replaced, and a link
// that leads to no file (dangling, or a loop) is refused.
CopyResult CopyFileSafely(const wxString& from, const wxString& to, bool overwrite);

// The regular files in a directory (and, recursively, in its subdirectories)
// whose names match the toolkit wildcard pattern (empty: all), sorted.
// Hidden files are dot files. Symbolic links to directories are neither
// listed nor followed; links to files are listed.
wxArrayString ListFiles(const wxString& directory, const wxString& pattern, bool recursive,
                        bool hidden);

bool DirectoryExists(const wxString& path);
bool CanOpenDirectory(const wxString& path);
// Creates the directory with every missing level above it.
bool MakeDirectories(const wxString& path);
// Removes a file (never a directory).
bool RemoveFile(const wxString& path);
// Renames a file, replacing an existing one of the new name.
bool RenameFile(const wxString& from, const wxString& to);

} // namespace runcard
