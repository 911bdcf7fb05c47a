#include "levyscope/app/settings_file.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include "levyscope/data/binary_file.h"

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Creates every missing folder of the path with mode 0700 (explicitly, so the
// user's umask cannot widen it). Existing parents are left as they are; the
// last folder is the program's own and is narrowed to 0700.
bool MakeSettingsFolder(const wxString& folder)
{
    const wxScopedCharBuffer bytes = folder.fn_str();
    const std::string path(bytes.data(), bytes.length());
    if (path.empty())
        return false;
    for (size_t end = 1; end <= path.size(); ++end) {
        if (end != path.size() && path[end] != '/')
            continue;
        const std::string part = path.substr(0, end);
        struct stat info;
        if (stat(part.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return false;
            continue;
        }
        if (mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST)
            return false;
        chmod(part.c_str(), kFolderMode);
    }
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && (info.st_mode & 07777) != kFolderMode)
        chmod(path.c_str(), kFolderMode);
    return true;
}

// The file's text: read as the configuration class reads it by default (a
// byte-order mark decides, else UTF-8, else ISO-8859-1), always written as
// UTF-8. By default the class writes a file that it read as UTF-16 or UTF-32
// (an editor's "Unicode" file) back in that encoding but without its
// byte-order mark, which no later read recognises: every key would be lost
// at the next start. A damaged UTF-16 or UTF-32 file can also read as
// characters that Unicode does not have, which no encoding can write: they
// are written as U+FFFD, so the rest of the file is still saved.
class ReadAnyWriteUtf8 : public wxMBConv {
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src,
                   size_t srcLen = wxNO_LEN) const override
    {
        return read_.ToWChar(dst, dstLen, src, srcLen);
    }
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src,
                     size_t srcLen = wxNO_LEN) const override
    {
        std::wstring text = srcLen == wxNO_LEN ? std::wstring(src) + L'\0' : std::wstring(src, srcLen);
        for (wchar_t& c : text) {
            const auto code = static_cast<uint32_t>(c);
            if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                c = 0xFFFD;
        }
        return wxConvUTF8.FromWChar(dst, dstLen, text.data(), text.size());
    }
    size_t GetMBNulLen() const override { return read_.GetMBNulLen(); }
    wxMBConv* Clone() const override { return new ReadAnyWriteUtf8; }

private:
    wxConvAuto read_;
};

// Whether a key line of the file starts with '!': the configuration class
// then takes the key as immutable. It refuses writes to such a key, and when
// the key stands in the file more than once, which of its values it reads
// depends on the file's other keys, so a save of other keys could change it.
// The lines are those the class reads: the same conversion, each line up to
// its first zero character, leading blanks skipped.
bool FileMarksKeysImmutable(const wxString& file, const wxMBConv& conv)
{
    wxTextFile text(file);
    wxLogNull quiet;
    if (!text.Exists() || !text.Open(conv))
        return false;
    for (size_t n = 0; n < text.GetLineCount(); ++n) {
        const wxWxCharBuffer line(text[n].c_str());
        const wxChar* start = line;
        while (wxIsspace(*start))
            ++start;
        if (*start == wxT('!'))
            return true;
    }
    return false;
}

} // namespace

SettingsFile::SettingsFile(const wxString& path) : path_(path)
{
    // The class saves into a temporary file that it renames over its file:
    // given a symbolic link (settings kept with the user's other files, say),
    // that would replace the link. It is given the file the link leads to.
    std::string target(path.fn_str());
    const wxString file = FollowSymbolicLinks(target) ? wxString(target.data(), *wxConvFileName, target.size()) : path;
    const ReadAnyWriteUtf8 conv;
    marksKeysImmutable_ = FileMarksKeysImmutable(file, conv);
    config_ = std::make_unique<wxFileConfig>(wxString(), wxString(), file, wxString(),
                                             wxCONFIG_USE_LOCAL_FILE, conv);
    config_->SetExpandEnvVars(false);
    // Files the class creates get no group or other permissions.
    config_->SetUmask(0077);
}

SettingsFile::~SettingsFile()
{
    Close();
}

bool SettingsFile::Read(const wxString& key, wxString& value) const
{
    return config_ && config_->Read(key, &value);
}

void SettingsFile::Write(const wxString& key, const wxString& value)
{
    if (!config_ || marksKeysImmutable_) {
        written_ = true;
        return;
    }
    config_->Write(key, value);
    written_ = true;
}

bool SettingsFile::Close()
{
    if (!config_)
        return true;
    bool saved = true;
    if (written_ && marksKeysImmutable_) {
        wxLogWarning(wxS("The settings file \"%s\" marks keys as unchangeable (a line starting with \"!\"), so "
                         "it is left as it is: the settings of this start were not saved."),
                     path_);
        saved = false;
    } else if (written_) {
        const wxFileName name(path_);
        if (!MakeSettingsFolder(name.GetPath()))
            wxLogError(wxS("Could not create the settings folder \"%s\"."), name.GetPath());
        const wxScopedCharBuffer file = path_.fn_str();
        // The class gives the new file the permissions of the one it
        // replaces, so a readable old file is narrowed before the save.
        struct stat info;
        if (stat(file.data(), &info) == 0 && (info.st_mode & 07777) != kFileMode)
            chmod(file.data(), kFileMode);
        saved = config_->Flush();
        if (saved)
            chmod(file.data(), kFileMode);
    }
    // Nothing written: the file is left exactly as it was.
    config_->DisableAutoSave();
    config_.reset();
    return saved;
}

wxString LevyscopeSettingsPath()
{
    wxString base;
    if (!wxGetEnv(wxS("XDG_CONFIG_HOME"), &base) || base.empty() || !wxIsAbsolutePath(base))
        base = wxGetHomeDir() + wxS("/.config");
    return base + wxS("/Levyscope/settings.cfg");
}
