#pragma once
// The registry that "RegistryValue" parameters read. This system has no
// registry of its own, so the keys and values come from a read-only text
// file in the REGEDIT4 export format, named by $RUNCARD_REGISTRY, else
// $XDG_CONFIG_HOME/Runcard/registry.reg (~/.config when that is unset); a
// missing file is an empty registry.
//
// Paths keep their registry form: a root key name or abbreviation, then
// subkeys separated by backslashes. Key and value names compare without
// regard to case, as the registry does. String values read as their text,
// dword values as decimal text, expandable strings (hex(2): UTF-16LE up to
// the terminating zero) as their text with every %NAME% whose environment
// variable is set replaced by its value; other value types cannot be read
// as text.

#include "runcard/elements/element_index.h"

#include <unordered_map>
#include <wx/string.h>

namespace runcard {

class RegistryStore {
public:
    // Replaces the contents with those of an export's text. Lines that are
    // not understood are skipped.
    void Load(const wxString& text);
    void Clear() { keys_.clear(); }

    bool KeyExists(const wxString& keyPath) const;
    // The data of a string, dword or expandable string value ("@" in the
    // file is the key's default value, read with an empty name); false when
    // the key or the value is missing or its type is not readable as text.
    bool ReadValue(const wxString& keyPath, const wxString& valueName, wxString* data) const;

private:
    struct Value {
        bool readable = false;
        bool expandable = false;
        wxString data;
    };
    struct Key {
        std::unordered_map<wxString, Value, IdHash> values;
    };
    Key* AddKey(const wxString& normalizedPath);

    std::unordered_map<wxString, Key, IdHash> keys_;
};

// The canonical form of a key path: the root's full name, then the subkeys
// in lower case; false for a path that does not begin with a known root
// ("HKEY_CLASSES_ROOT" or "HKCR", "HKEY_CURRENT_USER" or "HKCU",
// "HKEY_LOCAL_MACHINE" or "HKLM", "HKEY_USERS", "HKEY_PERFORMANCE_DATA",
// "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA").
bool NormalizeKeyPath(const wxString& path, wxString* normalized);

// The registry file in use (see above); empty when there is no home either.
wxString RegistryFilePath();

// The text of a "RegistryValue" parameter: a path ending in a backslash
// names a key and gives "True" or "False"; a path with a backslash after its
// first character names a value (key before the last backslash, value name
// after it) and gives its data, or "False" when it cannot be read; any other
// path gives "False".
wxString ReadRegistryPath(const RegistryStore& store, const wxString& path);
// The same against the registry file, read again whenever it has changed.
wxString ReadRegistryPath(const wxString& path);

} // namespace runcard
