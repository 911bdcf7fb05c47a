#include "levyscope/app/settings_file.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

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

} // namespace

SettingsFile::SettingsFile(const wxString& path) : path_(path)
{
    config_ = std::make_unique<wxFileConfig>(wxString(), wxString(), path, wxString(),
                                             wxCONFIG_USE_LOCAL_FILE);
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
    if (!config_)
        return;
    config_->Write(key, value);
    written_ = true;
}

bool SettingsFile::Close()
{
    if (!config_)
        return true;
    bool saved = true;
    if (written_) {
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
