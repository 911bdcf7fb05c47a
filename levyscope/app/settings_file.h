#pragma once
// Levyscope's settings file "settings.cfg": an INI-style file of keys at the
// root ("key=value"), read and written through the toolkit's configuration
// file class with its quoting and escaping of values, so that other copies
// of the program read the same file.
//
// The file holds the database password. Values are taken literally (no
// expansion of $VARIABLES, which would corrupt a password holding a '$'),
// and a save leaves the file readable by its owner only (mode 0600) in its
// folder with mode 0700 (made so when missing, narrowed when wider); an
// existing file with wider permissions is narrowed before the new contents
// reach it. A settings file that is a symbolic link stays one: the save
// replaces the file it leads to.
//
// A file in which a key line starts with '!' (the class's mark of a key the
// program cannot change) is read but never written: the class would refuse
// some writes and could read other values at the next start. Writes to such
// a file are dropped, and Close reports it.

#include <memory>
#include <wx/string.h>

class wxFileConfig;

class SettingsFile {
public:
    // An absent file reads as empty; nothing is created until a save.
    explicit SettingsFile(const wxString& path);
    // Closes (and so saves, when anything was written).
    ~SettingsFile();

    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const wxString& Path() const { return path_; }

    // False when the key is absent (a present empty value answers true).
    bool Read(const wxString& key, wxString& value) const;
    // Kept until Close; dropped for a file that marks keys unchangeable.
    void Write(const wxString& key, const wxString& value);
    bool MarksKeysImmutable() const { return marksKeysImmutable_; }

    // Saves the file when anything was written since it was opened, making
    // the missing folders, and closes it; later calls do nothing. False when
    // the save failed or was refused (the toolkit has logged why); the
    // program runs on.
    bool Close();

private:
    wxString path_;
    std::unique_ptr<wxFileConfig> config_;
    bool written_ = false;
    bool marksKeysImmutable_ = false;
};

// $XDG_CONFIG_HOME/Levyscope/settings.cfg; an unset, empty or relative
// XDG_CONFIG_HOME stands for ~/.config.
wxString LevyscopeSettingsPath();
