#pragma once
// File names as scripts give them. Scripts written for other systems use
// backslashes; here every file name from a script is a "/" path, and a path
// is absolute when it begins with "/". Registry paths and program command
// lines are not file names and are left alone.

#include <wx/string.h>

namespace runcard {

// Every backslash becomes "/".
wxString ScriptPath(const wxString& path);

// The full path the file actions work on: an empty path gives the current
// directory, an absolute path stays as it is, any other path is taken in the
// current directory.
wxString MakeFullPath(const wxString& path);

// The directory and the name with exactly one "/" between them.
wxString JoinPath(const wxString& directory, const wxString& name);
// The part before the last "/" ("/" for a file in the root, empty without one).
wxString DirectoryOf(const wxString& path);
// The part after the last "/" (all of it without one).
wxString FileNameOf(const wxString& path);
// Without trailing "/" (the root stays "/").
wxString WithoutTrailingSeparator(const wxString& path);

} // namespace runcard
