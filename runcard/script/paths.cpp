/*
 * Converts script file names to "/" paths and splits and joins them with string operations only;
 * nothing here touches the file system except reading the current directory.
 */
#include "runcard/script/paths.h"

#include <wx/filefn.h>

namespace runcard {

wxString ScriptPath(const wxString& path)
{
    wxString converted(path);
    converted.Replace(wxS("\\"), wxS("/"));
    return converted;
}

wxString MakeFullPath(const wxString& path)
{
    const wxString converted = ScriptPath(path);
    if (converted.empty())
        return wxGetCwd();
    if (converted[0] == L'/')
        return converted;
    // Example: "data\in.txt" with the current directory "/home/u" becomes "/home/u/data/in.txt".
    return JoinPath(wxGetCwd(), converted);
}

wxString JoinPath(const wxString& directory, const wxString& name)
{
    if (directory.empty())
        return name;
    wxString joined = WithoutTrailingSeparator(directory);
    size_t start = 0;
    // Leading slashes of the name are dropped, so ("/tmp/", "/a") gives "/tmp/a"; the root keeps
    // its single slash, so ("/", "a") gives "/a".
    while (start < name.length() && name[start] == L'/')
        ++start;
    if (joined != wxS("/"))
        joined += L'/';
    return joined + name.Mid(start);
}

wxString DirectoryOf(const wxString& path)
{
    const int slash = path.Find(L'/', true);
    if (slash == wxNOT_FOUND)
        return wxString();
    if (slash == 0)
        return wxS("/");
    return path.Left(slash);
}

wxString FileNameOf(const wxString& path)
{
    const int slash = path.Find(L'/', true);
    return slash == wxNOT_FOUND ? path : path.Mid(slash + 1);
}

wxString WithoutTrailingSeparator(const wxString& path)
{
    wxString trimmed(path);
    // Stopping at length 1 keeps the root: "///" trims to "/".
    while (trimmed.length() > 1 && trimmed.Last() == L'/')
        trimmed.RemoveLast();
    return trimmed;
}

} // namespace runcard
