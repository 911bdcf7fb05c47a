/*
 * Reads a text file in the REGEDIT4 export format into an in-memory map of keys, each holding its
 * values, and answers key and value lookups from that map. Load splits the text into lines and
 * joins continued hex lines. For each section header it normalizes the path with NormalizeKeyPath
 * and creates the key through AddKey; value lines under that header become string, decimal dword
 * or expandable text. KeyExists and ReadValue normalize the caller's path the same way, so lookups
 * match without regard to case. The path-only ReadRegistryPath keeps one store in function statics
 * and loads the file again only when its stat identity changes.
 */
#include "runcard/script/registry_store.h"

#include "runcard/script/file_ops.h"
#include "runcard/script/text.h"

#include <sys/stat.h>
#include <wx/arrstr.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace runcard {
namespace {

struct Root {
    const wchar_t* name;
    const wchar_t* abbreviation;
};

// A null abbreviation means the root is matched by its full name only; the names differ, so at
// most one entry matches a root.
const Root kRoots[] = {
    {L"HKEY_CLASSES_ROOT", L"HKCR"},     {L"HKEY_CURRENT_USER", L"HKCU"},
    {L"HKEY_LOCAL_MACHINE", L"HKLM"},    {L"HKEY_USERS", nullptr},
    {L"HKEY_PERFORMANCE_DATA", nullptr}, {L"HKEY_CURRENT_CONFIG", nullptr},
    {L"HKEY_DYN_DATA", nullptr},
};

// Reads a quoted text beginning at pos (on the opening quote); the export
// escapes backslashes and quotes with a backslash. Answers the position
// after the closing quote, or npos when there is none.
size_t ReadQuoted(const wxString& line, size_t pos, wxString* text)
{
    text->clear();
    // Starts one past pos, so the opening quote itself is never part of the text.
    for (size_t i = pos + 1; i < line.length(); ++i) {
        const wxUniChar c = line[i];
        if (c == L'"')
            return i + 1;
        // An escaped backslash or quote adds the second character and skips both, and a backslash
        // before anything else is kept as is; for example a\"b reads as a"b.
        if (c == L'\\' && i + 1 < line.length() &&
            (line[i + 1] == L'\\' || line[i + 1] == L'"')) {
            *text += line[++i];
            continue;
        }
        *text += c;
    }
    return wxString::npos;
}

// The value of one to maxDigits hex digits, nothing else around them.
bool ParseHex(const wxString& digits, size_t maxDigits, unsigned long* value)
{
    // Bounding the digit count bounds the value: eight digits give at most 0xFFFFFFFF, which fits
    // an unsigned long.
    if (digits.empty() || digits.length() > maxDigits)
        return false;
    *value = 0;
    for (wxString::const_iterator it = digits.begin(); it != digits.end(); ++it) {
        const wxUniChar::value_type c = (*it).GetValue();
        int digit;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<int>(c - L'0');
        else if (c >= L'a' && c <= L'f')
            digit = static_cast<int>(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F')
            digit = static_cast<int>(c - L'A' + 10);
        else
            return false;
        *value = *value * 16 + static_cast<unsigned long>(digit);
    }
    return true;
}

bool ParseDword(const wxString& digits, wxString* decimal)
{
    unsigned long value = 0;
    // For example "0000000a" gives "10"; more than eight digits or any non-hex character leaves
    // the value unreadable.
    if (!ParseHex(digits, 8, &value))
        return false;
    *decimal = wxString::Format(wxS("%lu"), value);
    return true;
}

// The bytes of binary data as an export writes them: two hex digits each,
// separated by commas (continued lines already joined); false on anything
// else.
bool ParseHexBytes(const wxString& list, std::string* bytes)
{
    bytes->clear();
    if (list.empty())
        return true;
    // Empty items are kept, so a doubled or trailing comma yields an empty item that ParseHex
    // rejects, which fails the whole list.
    wxArrayString items = wxStringTokenize(list, wxS(","), wxTOKEN_RET_EMPTY_ALL);
    for (wxString& item : items) {
        item.Trim(true).Trim(false);
        unsigned long value = 0;
        if (!ParseHex(item, 2, &value))
            return false;
        bytes->push_back(static_cast<char>(value));
    }
    return true;
}

// An expandable string's text: UTF-16LE up to its terminating zero.
wxString ExpandableText(const std::string& bytes)
{
    size_t end = 0;
    // Steps two bytes at a time and stops at the first aligned pair of zero bytes, and an odd last
    // byte is left out; 41 00 42 00 00 00 keeps four bytes and reads "AB".
    while (end + 1 < bytes.size() && (bytes[end] != '\0' || bytes[end + 1] != '\0'))
        end += 2;
    return Utf16LEToText(bytes.substr(0, end));
}

// Every %NAME% whose environment variable is set becomes its value; any
// other % stays, as the registry's own expansion leaves it.
wxString ExpandEnvironmentReferences(const wxString& text)
{
    wxString out;
    size_t pos = 0;
    while (pos < text.length()) {
        const size_t open = text.find(L'%', pos);
        if (open == wxString::npos) {
            out += text.substr(pos);
            break;
        }
        out += text.substr(pos, open - pos);
        // For example "50% of %PATH%": the first % pairs with the % before PATH, " of " is not a
        // set variable, so one % is copied and the search resumes there and then expands PATH.
        const size_t close = text.find(L'%', open + 1);
        wxString value;
        // close == open + 1 is "%%", an empty name, which is copied unchanged.
        if (close != wxString::npos && close > open + 1 &&
            wxGetEnv(text.substr(open + 1, close - open - 1), &value)) {
            out += value;
            pos = close + 1;
        } else {
            // The closing % may open the next reference.
            out += L'%';
            pos = open + 1;
        }
    }
    return out;
}

} // namespace

// Only the part before the first backslash is compared to the roots, without regard to case; the
// rest keeps its backslashes and is lowered, so "hkcu\Software\X" becomes
// "HKEY_CURRENT_USER\software\x".
bool NormalizeKeyPath(const wxString& path, wxString* normalized)
{
    const int slash = path.Find(L'\\');
    const wxString root = slash == wxNOT_FOUND ? path : path.Left(slash);
    for (const Root& known : kRoots) {
        if (root.CmpNoCase(known.name) == 0 ||
            (known.abbreviation && root.CmpNoCase(known.abbreviation) == 0)) {
            *normalized = known.name;
            if (slash != wxNOT_FOUND)
                *normalized += path.Mid(slash).Lower();
            return true;
        }
    }
    return false;
}

// Pointers to unordered_map elements stay valid when later keys are inserted, so Load can keep the
// returned pointer while it adds more keys.
RegistryStore::Key* RegistryStore::AddKey(const wxString& normalizedPath)
{
    // A key in an export implies every key above it.
    int slash = normalizedPath.Find(L'\\', true);
    wxString parent = slash == wxNOT_FOUND ? wxString() : normalizedPath.Left(slash);
    // Stops at the first ancestor already present, because AddKey created that ancestor's own
    // ancestors when it was added; the root itself ends up stored as well.
    while (!parent.empty() && keys_.find(parent) == keys_.end()) {
        keys_[parent];
        slash = parent.Find(L'\\', true);
        parent = slash == wxNOT_FOUND ? wxString() : parent.Left(slash);
    }
    return &keys_[normalizedPath];
}

void RegistryStore::Load(const wxString& text)
{
    // Keys from an earlier load do not survive.
    keys_.clear();
    wxArrayString lines = wxStringTokenize(text, wxS("\n"), wxTOKEN_RET_EMPTY_ALL);
    Key* current = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        wxString line = lines[i];
        // Trimming the right end first also drops the \r of CRLF lines, since splitting is on \n
        // only.
        line.Trim(true);
        // The byte-order mark survives decoding as U+FEFF and can only be at the very start.
        if (i == 0 && !line.empty() && line[0] == wxUniChar(0xFEFF))
            line.Remove(0, 1);
        line.Trim(false);
        // Binary data goes on over lines that end with a backslash.
        while (line.EndsWith(wxS("\\")) && line.Find(wxS("=hex")) != wxNOT_FOUND &&
               i + 1 < lines.size()) {
            line.RemoveLast();
            wxString next = lines[++i];
            line += next.Trim(true).Trim(false);
        }
        if (line.empty() || line[0] == L';')
            continue;
        if (line[0] == L'[') {
            // Reset first, so the value lines after an unusable or malformed header are dropped
            // until the next usable header.
            current = nullptr;
            // The last ']' closes the name, so a ']' inside the name is kept.
            const int close = line.Find(L']', true);
            if (close == wxNOT_FOUND)
                continue;
            const wxString name = line.Mid(1, close - 1);
            wxString normalized;
            // "[-key]" deletes a key in an import; here it adds nothing.
            if (!name.StartsWith(wxS("-")) && NormalizeKeyPath(name, &normalized))
                current = AddKey(normalized);
            continue;
        }
        // Value lines before the first usable header are ignored.
        if (!current)
            continue;
        wxString name;
        size_t pos;
        if (line[0] == L'@') {
            // "@" is the default value, stored under an empty name.
            pos = 1;
        } else if (line[0] == L'"') {
            pos = ReadQuoted(line, 0, &name);
            if (pos == wxString::npos)
                continue;
        } else {
            continue;
        }
        // Blanks are allowed between the name and '='.
        while (pos < line.length() && (line[pos] == L' ' || line[pos] == L'\t'))
            ++pos;
        if (pos >= line.length() || line[pos] != L'=')
            continue;
        wxString data = line.Mid(pos + 1);
        data.Trim(false);
        // Lowered here and in ReadValue, so value names match without regard to case.
        name = name.Lower();
        // "-" removes a value that an earlier line set in the same key.
        if (data == wxS("-")) {
            current->values.erase(name);
            continue;
        }
        Value value;
        std::string bytes;
        if (data.StartsWith(wxS("\""))) {
            // Readable only when the closing quote is found; any text after it is ignored.
            value.readable = ReadQuoted(data, 0, &value.data) != wxString::npos;
        } else if (data.Lower().StartsWith(wxS("dword:"))) {
            value.readable = ParseDword(data.Mid(6).Trim(true), &value.data);
        } else if (data.Lower().StartsWith(wxS("hex(2):")) && ParseHexBytes(data.Mid(7), &bytes)) {
            value.readable = true;
            value.expandable = true;
            value.data = ExpandableText(bytes);
        }
        // Any other type (hex: and other hex(n): data) exists but is not
        // text.
        if (!value.readable)
            value.data.clear();
        current->values[name] = value;
    }
}

bool RegistryStore::KeyExists(const wxString& keyPath) const
{
    wxString normalized;
    if (!NormalizeKeyPath(keyPath, &normalized))
        return false;
    // The root keys are always there.
    return normalized.Find(L'\\') == wxNOT_FOUND || keys_.find(normalized) != keys_.end();
}

bool RegistryStore::ReadValue(const wxString& keyPath, const wxString& valueName,
                              wxString* data) const
{
    wxString normalized;
    if (!NormalizeKeyPath(keyPath, &normalized))
        return false;
    auto key = keys_.find(normalized);
    if (key == keys_.end())
        return false;
    auto value = key->second.values.find(valueName.Lower());
    if (value == key->second.values.end() || !value->second.readable)
        return false;
    // Expanded when read, as the registry hands such a value out.
    *data = value->second.expandable ? ExpandEnvironmentReferences(value->second.data) : value->second.data;
    return true;
}

// The environment is read on every call; an empty variable is treated as unset.
wxString RegistryFilePath()
{
    wxString path;
    if (wxGetEnv(wxS("RUNCARD_REGISTRY"), &path) && !path.empty())
        return path;
    wxString config;
    if (!wxGetEnv(wxS("XDG_CONFIG_HOME"), &config) || config.empty()) {
        wxString home;
        if (!wxGetEnv(wxS("HOME"), &home) || home.empty())
            return wxString();
        config = home + wxS("/.config");
    }
    return config + wxS("/Runcard/registry.reg");
}

wxString ReadRegistryPath(const RegistryStore& store, const wxString& path)
{
    const wxString no = wxS("False");
    if (path.empty())
        return no;
    // For example "HKCU\Software\" asks whether HKCU\Software exists, and "HKCU\" gives "True"
    // because roots always exist.
    if (path.Last() == L'\\')
        return store.KeyExists(path.Left(path.length() - 1)) ? wxS("True") : no;
    const int slash = path.Find(L'\\', true);
    // "HKCU" (no backslash) and "\Name" (key part empty) both give "False".
    if (slash == wxNOT_FOUND || slash == 0)
        return no;
    wxString data;
    return store.ReadValue(path.Left(slash), path.Mid(slash + 1), &data) ? data : no;
}

wxString ReadRegistryPath(const wxString& path)
{
    // The file is read again only when its name, size or time changed.
    static RegistryStore store;
    static wxString loadedPath;
    static bool loaded = false;
    static bool loadedPresent = false;
    static struct stat loadedInfo;

    const wxString file = RegistryFilePath();
    struct stat info;
    const wxCharBuffer native = file.fn_str();
    // present needs a non-empty name, a convertible native name and a successful stat.
    const bool present = !file.empty() && native.data() && ::stat(native.data(), &info) == 0;
    // Identity is inode, size and modification time to the nanosecond; a file that was missing and
    // still is counts as unchanged.
    const bool same = loaded && file == loadedPath && present == loadedPresent &&
                      (!present || (info.st_ino == loadedInfo.st_ino &&
                                    info.st_size == loadedInfo.st_size &&
                                    info.st_mtim.tv_sec == loadedInfo.st_mtim.tv_sec &&
                                    info.st_mtim.tv_nsec == loadedInfo.st_mtim.tv_nsec));
    if (!same) {
        std::string bytes;
        // A file that exists but cannot be read clears the store, and because its stat is recorded
        // it is not read again until it changes.
        if (present && ReadFileBytes(file, &bytes)) {
            TextEncoding encoding;
            // Only the text is needed; the encoding found is dropped.
            store.Load(DecodeTextFile(bytes, &encoding));
        } else {
            store.Clear();
        }
        loadedPath = file;
        loadedPresent = present;
        if (present)
            loadedInfo = info;
        loaded = true;
    }
    return ReadRegistryPath(store, path);
}

} // namespace runcard
