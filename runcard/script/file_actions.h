#pragma once
// Built-in actions on files and directories. File names are script paths
// (runcard::MakeFullPath: relative ones are taken in the current directory).
//   "CopyFile"        source and destination in pairs; optional last flag
//                     "True" (overwrite) or "False"; a source file name with
//                     "*" or "?" copies the matching files of its directory
//   "CopyDir"         source; destination; optional "True" to overwrite;
//                     optional "True" to include subdirectories
//   "DeleteFile"      files to delete
//   "RenameExtension" directory; old extension; new extension (all files
//                     below the directory)
// Copies never leave a half-written target: they go through a temporary
// file, and a copy of a file onto itself is refused.

#include "runcard/script/file_ops.h"
#include "runcard/script/predefined_action.h"

class FileCopyingAction : public PredefinedAction {
protected:
    // Copies one file and reports a failure.
    void CopyOne(const wxString& from, const wxString& to, bool overwrite);
};

class ACopyFile : public FileCopyingAction {
public:
    void Execute(ActionHandler* handler) override;
};

class ACopyDir : public FileCopyingAction {
public:
    void Execute(ActionHandler* handler) override;
};

class ADeleteFile : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};

class RenameExtension : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;

private:
    wxString m_oldExtension;
    wxString m_newExtension;
    wxString m_directory;
};
