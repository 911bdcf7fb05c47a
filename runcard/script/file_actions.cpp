/*
 * Implements the file actions on top of the helpers in file_ops and paths. Script arguments become
 * full paths through runcard::MakeFullPath. The copy actions share FileCopyingAction::CopyOne,
 * which runs runcard::CopyFileSafely and turns its result into a report, while the
 * directory-walking actions gather their files first with runcard::ListFiles, which returns them
 * sorted.
 */
#include "runcard/script/file_actions.h"

#include "runcard/script/paths.h"

#include <wx/filename.h>

using runcard::CopyResult;

void FileCopyingAction::CopyOne(const wxString& from, const wxString& to, bool overwrite)
{
    // Every CopyResult has a case; a successful copy reports nothing.
    switch (runcard::CopyFileSafely(from, to, overwrite)) {
    case CopyResult::Copied:
        break;
    case CopyResult::SameFile:
        ReportWithPrefix(wxS(": Cant copy a file onto itself: ") + from);
        break;
    case CopyResult::Failed:
        ReportWithPrefix(wxS(": Copying failed. From: ") + from + wxS(" To: ") + to);
        break;
    }
}

void ACopyFile::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("CopyFile"));
    if (!RequireParameters(2) || !RequireHandler(handler))
        return;
    const unsigned count = GetParameterCount();
    if (!HasParameter(count - 1))
        return;
    const wxString last = GetParameterValue(count - 1, handler);
    const bool hasFlag = last == wxS("True") || last == wxS("False");
    const bool overwrite = last == wxS("True");
    // Example: "a", "b", "c", "d", "True" give four paths, copied a to b and c to d with
    // overwrite; "a", "b", "c" give three and are refused.
    const unsigned paths = hasFlag ? count - 1 : count;
    if (paths % 2 != 0) {
        ReportWithPrefix(wxS(" Wrong number of parameters. Execution terminated."));
        return;
    }
    for (unsigned i = 0; i + 1 < paths; i += 2) {
        if (!HasParameter(i) || !HasParameter(i + 1))
            continue;
        const wxString source = runcard::MakeFullPath(GetParameterValue(i, handler));
        wxString destination = runcard::MakeFullPath(GetParameterValue(i + 1, handler));
        const wxString pattern = runcard::FileNameOf(source);
        if (pattern.find_first_of(wxS("*?")) == wxString::npos) {
            // A destination ending in "/" names a directory, so the source's file name is added to
            // it.
            if (destination.EndsWith(wxS("/")))
                destination += pattern;
            CopyOne(source, destination, overwrite);
            continue;
        }
        // Only the files directly in the source's directory, hidden ones
        // left out.
        const wxArrayString files =
            runcard::ListFiles(runcard::DirectoryOf(source), pattern, false, false);
        for (const wxString& file : files)
            CopyOne(file, runcard::JoinPath(destination, runcard::FileNameOf(file)), overwrite);
    }
}

void ACopyDir::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("CopyDir"));
    if (!RequireParameters(2) || !RequireHandler(handler))
        return;
    const unsigned count = GetParameterCount();
    // Parameters 2 and 3 count only when present and exactly "True".
    const bool overwrite = count >= 3 && GetParameterValue(2, handler) == wxS("True");
    const bool recursive = count >= 4 && GetParameterValue(3, handler) == wxS("True");
    const wxString source = runcard::MakeFullPath(GetParameterValue(0, handler));
    const wxString destination = runcard::MakeFullPath(GetParameterValue(1, handler));
    if (!runcard::CanOpenDirectory(source)) {
        ReportWithPrefix(wxS(": Cant open directory: ") + source);
        return;
    }
    // Recursive copies take hidden files too; flat ones leave them out.
    const wxArrayString files = runcard::ListFiles(source, wxString(), recursive, recursive);
    const wxString base = runcard::WithoutTrailingSeparator(source);
    const wxString prefix = base == wxS("/") ? base : base + wxS("/");
    wxString lastDirectory;
    for (const wxString& file : files) {
        // Example: source "/a/b" and file "/a/b/c/d.txt" give "c/d.txt" below the destination; a
        // file outside the prefix keeps only its name.
        const wxString relative =
            file.StartsWith(prefix) ? file.Mid(prefix.length()) : runcard::FileNameOf(file);
        const wxString target = runcard::JoinPath(destination, relative);
        const wxString directory = runcard::DirectoryOf(target);
        // Existence is checked only when the target directory differs from the previous file's.
        if (directory != lastDirectory) {
            lastDirectory = directory;
            if (!runcard::DirectoryExists(directory) && !runcard::MakeDirectories(directory))
                ReportWithPrefix(wxS(": cant create directory: ") + directory);
        }
        CopyOne(file, target, overwrite);
    }
}

void ADeleteFile::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("DeleteFile"));
    if (!RequireParameters(1) || !RequireHandler(handler))
        return;
    // Each parameter is deleted on its own; a failure is reported and the rest continue.
    for (unsigned i = 0; i < GetParameterCount(); ++i) {
        const wxString path = runcard::MakeFullPath(GetParameterValue(i, handler));
        if (!runcard::RemoveFile(path))
            ReportWithPrefix(wxS(": Deleting failed. File: ") + path);
    }
}

void RenameExtension::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("RenameExtension"));
    if (!RequireParameters(3) || !RequireHandler(handler))
        return;
    // Held in members, set anew on every run.
    m_oldExtension = GetParameterValue(1, handler);
    m_newExtension = GetParameterValue(2, handler);
    const wxString given = GetParameterValue(0, handler);
    m_directory = runcard::MakeFullPath(given);
    if (!runcard::CanOpenDirectory(m_directory)) {
        ReportWithPrefix(wxS(": Cant open direcotry: ") + given);
        return;
    }
    const wxString ending = wxS(".") + m_oldExtension;
    // Recursive and with hidden files: every file below the directory whose name ends in the old
    // extension.
    const wxArrayString files = runcard::ListFiles(m_directory, wxS("*") + ending, true, true);
    for (const wxString& file : files) {
        wxString name = runcard::FileNameOf(file);
        // The matched ending is the extension; with wildcards in it, the
        // part after the last dot is.
        if (name.EndsWith(ending)) {
            // Example: old "txt", new "md": "a.txt" becomes "a", then "a.md"; with an empty new
            // extension it stays "a".
            name.RemoveLast(ending.length());
        } else {
            // With old extension "t?t", "a.tat" does not end in ".t?t" as text, so everything from
            // its last dot is cut instead.
            const int dot = name.Find(L'.', true);
            if (dot != wxNOT_FOUND)
                name.Truncate(dot);
        }
        if (!m_newExtension.empty())
            name += wxS(".") + m_newExtension;
        const wxString renamed = runcard::JoinPath(runcard::DirectoryOf(file), name);
        // An empty name, as for a file named only ".txt" with no new extension, is reported rather
        // than renamed.
        if (name.empty() || !runcard::RenameFile(file, renamed))
            ReportWithPrefix(wxS(": Cant rename file:") + file + wxS(" to: ") +
                             wxFileName(file).GetName());
    }
}
