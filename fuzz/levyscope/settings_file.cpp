// "settings.cfg" as start-up reads it, then written back as database mode
// does after connecting. The values written read back unchanged, and the
// keys start-up does not write keep their meaning.
//
// One rule of the configuration class's format bounds "unchanged": a key
// that the file marks immutable ("!pwd=...") keeps the value the file gives
// it; the program's write to it is refused (the class warns) and reading
// gives the file's value, now and at the next start alike. A line is read
// only up to its first zero character, so no value read holds one.
#include <map>

#include "levyscope/app/connection.h"
#include "levyscope/app/settings_file.h"
#include "levyscope/app/startup_plan.h"
#include "levyscope_fuzz.h"

namespace {

// Characters Unicode does not have (from a damaged UTF-16 or UTF-32 file)
// are saved as U+FFFD.
wxString AsSaved(const wxString& text)
{
    wxString saved;
    for (wxUniChar c : text) {
        const auto code = static_cast<uint32_t>(c.GetValue());
        saved += code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? wxUniChar(0xFFFD) : c;
    }
    return saved;
}

const wxString kWrittenKeys[] = {wxS("host"), wxS("database"), wxS("user"), wxS("pwd"), wxS("remoteUser")};

// The keys of kWrittenKeys that the file marks immutable, with the values
// it gives them: asked of the class itself, on a copy of the file.
std::map<wxString, wxString> ImmutableKeys(const uint8_t* data, size_t size)
{
    SettingsFile probe(wxString::FromUTF8(fuzz::WriteScratchFile("probe.cfg", data, size)));
    std::map<wxString, wxString> immutable;
    for (const wxString& key : kWrittenKeys) {
        wxString before, after;
        if (!probe.Read(key, before))
            continue;
        probe.Write(key, before + wxS("+"));
        if (probe.Read(key, after) && after == before)
            immutable[key] = before;
    }
    return immutable;
}

bool SameHighlight(const Highlight& a, const Highlight& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue &&
           a.transparency == b.transparency;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::map<wxString, wxString> immutable = ImmutableKeys(data, size);
    // What a key written with `written` reads back as.
    auto saved = [&immutable](const wxString& key, const wxString& written) {
        const auto found = immutable.find(key);
        return AsSaved(found == immutable.end() ? written : found->second);
    };
    const std::string path = fuzz::WriteScratchFile("settings.cfg", data, size);
    const wxString file = wxString::FromUTF8(path);
    const CommandLine noOptions;
    ConnectionSettings connection;
    StartupPlan plan;
    {
        SettingsFile settings(file);
        plan = Decide(noOptions, settings);
        if (!ReadConnectionSettings(settings, connection)) {
            // As if the command line or a REDIRECT row had given them.
            connection.host = wxS("127.0.0.2");
            connection.database = wxS("levy scope");
            connection.user = wxS(" user ");
            connection.password = wxString::FromUTF8("p\xC3\xA4ss\\\"word$HOME;#=");
        }
        WriteBackConnection(settings, connection, plan.remoteUser);
        fuzz::Check(settings.Close(), "the settings file can be saved");
    }

    SettingsFile again(file);
    ConnectionSettings read;
    fuzz::Check(ReadConnectionSettings(again, read), "the connection keys written are there");
    fuzz::Check(read.host == saved(wxS("host"), connection.host) &&
                    read.database == saved(wxS("database"), connection.database) &&
                    read.user == saved(wxS("user"), connection.user) &&
                    read.password == saved(wxS("pwd"), connection.password),
                "the connection values read back unchanged");
    const StartupPlan replanned = Decide(noOptions, again);
    fuzz::Check(replanned.remoteUser == saved(wxS("remoteUser"), plan.remoteUser), "the lock name reads back unchanged");
    fuzz::Check(replanned.localFiles == plan.localFiles &&
                    replanned.mercenarySystem == plan.mercenarySystem &&
                    SameHighlight(replanned.highlight, plan.highlight),
                "the keys start-up does not write keep their values");
    return 0;
}
