// "settings.cfg" as start-up reads it, then written back as database mode
// does after connecting. The values written read back unchanged, and the
// keys start-up does not write keep their meaning. A file that marks keys
// unchangeable ("!pwd=...") is not written at all: it stays byte for byte,
// and reads the same again. (Each line is read up to its first zero
// character, so no value read holds one.)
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

bool SameHighlight(const Highlight& a, const Highlight& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue &&
           a.transparency == b.transparency;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WriteScratchFile("settings.cfg", data, size);
    const wxString file = wxString::FromUTF8(path);
    const CommandLine noOptions;
    ConnectionSettings connection;
    StartupPlan plan;
    bool hadConnection = false;
    bool leftAlone = false;
    {
        SettingsFile settings(file);
        plan = Decide(noOptions, settings);
        hadConnection = ReadConnectionSettings(settings, connection);
        if (!hadConnection) {
            // As if the command line or a REDIRECT row had given them.
            connection.host = wxS("127.0.0.2");
            connection.database = wxS("levy scope");
            connection.user = wxS(" user ");
            connection.password = wxString::FromUTF8("p\xC3\xA4ss\\\"word$HOME;#=");
        }
        WriteBackConnection(settings, connection, plan.remoteUser);
        leftAlone = settings.MarksKeysImmutable();
        fuzz::Check(settings.Close() != leftAlone, "the settings file is saved, or the refusal reported");
    }

    SettingsFile again(file);
    ConnectionSettings read;
    const bool readAgain = ReadConnectionSettings(again, read);
    const bool sameConnection = read.host == connection.host && read.database == connection.database &&
                                read.user == connection.user && read.password == connection.password;
    const StartupPlan replanned = Decide(noOptions, again);
    if (leftAlone) {
        fuzz::Check(fuzz::ReadWholeFile(path) == std::string(reinterpret_cast<const char*>(data), size),
                    "a file that marks keys unchangeable is left as it was");
        fuzz::Check(readAgain == hadConnection && (!readAgain || sameConnection),
                    "the connection values read the same again");
        fuzz::Check(replanned.remoteUser == plan.remoteUser || plan.remoteUserGenerated,
                    "the lock name reads the same again");
    } else {
        fuzz::Check(readAgain, "the connection keys written are there");
        fuzz::Check(read.host == AsSaved(connection.host) && read.database == AsSaved(connection.database) &&
                        read.user == AsSaved(connection.user) && read.password == AsSaved(connection.password),
                    "the connection values read back unchanged");
        fuzz::Check(replanned.remoteUser == AsSaved(plan.remoteUser), "the lock name reads back unchanged");
    }
    fuzz::Check(replanned.localFiles == plan.localFiles &&
                    replanned.mercenarySystem == plan.mercenarySystem &&
                    SameHighlight(replanned.highlight, plan.highlight),
                "the keys start-up does not write keep their values");
    return 0;
}
