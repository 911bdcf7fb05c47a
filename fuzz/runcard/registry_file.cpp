// The registry file that "RegistryValue" parameters read: its bytes decoded
// as the program decodes the file, loaded into the store, and every key its
// lines name asked for, with and without a value name. A key named by a
// "[...]" line (not inside binary data) exists afterwards.
#include "runcard/script/registry_store.h"
#include "runcard/script/text.h"
#include "runcard_fuzz.h"

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    runcard::TextEncoding encoding;
    const wxString text = runcard::DecodeTextFile(bytes, &encoding);
    runcard::RegistryStore store;
    store.Load(text);

    const wxArrayString lines = wxStringTokenize(text, wxS("\n"), wxTOKEN_RET_EMPTY_ALL);
    // A line of binary data that ends with a backslash goes on over the
    // next line, whatever that holds.
    bool continued = false;
    for (wxString line : lines) {
        line.Trim(true).Trim(false);
        const bool data = continued || line.Find(wxS("=hex")) != wxNOT_FOUND;
        const bool wasContinued = continued;
        continued = data && line.EndsWith(wxS("\\"));
        if (wasContinued || line.empty() || line[0] != L'[' || data)
            continue;
        const int close = line.Find(L']', true);
        if (close == wxNOT_FOUND)
            continue;
        const wxString key = line.Mid(1, close - 1);
        wxString normalized;
        if (!key.StartsWith(wxS("-")) && runcard::NormalizeKeyPath(key, &normalized))
            fuzz::Check(store.KeyExists(key), "a key the file names exists");
        runcard::ReadRegistryPath(store, key + wxS("\\"));
        runcard::ReadRegistryPath(store, key + wxS("\\name"));
        runcard::ReadRegistryPath(store, key);
    }
    for (const wxString& line : lines) {
        const int quote = line.Find(L'"');
        if (quote != wxNOT_FOUND)
            runcard::ReadRegistryPath(store, wxS("HKCU\\Software\\") + line.Mid(quote + 1, 8));
    }
    return 0;
}
