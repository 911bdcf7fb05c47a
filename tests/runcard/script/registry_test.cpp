// Registry parameters read from a REGEDIT4 export file, written here from
// the format (CR LF lines, escaped strings, dword and binary values, a
// default value, a continued binary line, a deleted key).
#include "runcard/script/registry_store.h"
#include "scoped_env.h"
#include "script_fixture.h"
#include "temp_dir.h"

namespace {

// Within the first key "Gone" is set and then removed by its "=-" line, and the key removed by the
// leading minus still lists a value after it; the table checks that neither reads.
const char kExport[] =
    "REGEDIT4\r\n"
    "\r\n"
    "; written by hand for the tests\r\n"
    "[HKEY_CURRENT_USER\\Software\\Runcard Test]\r\n"
    "\"Name\"=\"Alice \\\"A\\\" Smith\"\r\n"
    "\"Path\"=\"C:\\\\Games\\\\Mod\"\r\n"
    "\"Count\"=dword:0000002a\r\n"
    "\"Max\"=dword:ffffffff\r\n"
    "@=\"the default\"\r\n"
    "\"Blob\"=hex:01,02,\\\r\n"
    "  03,04\r\n"
    "\"Expand\"=hex(2):25,00,00,00\r\n"
    "\"Percent\"=\"100%\"\r\n"
    "\"Gone\"=\"x\"\r\n"
    "\"Gone\"=-\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Product\\Deep]\r\n"
    "\"Version\"=\"1.2\"\r\n"
    "\r\n"
    "[-HKEY_CURRENT_USER\\Software\\Deleted]\r\n"
    "\"Ghost\"=\"boo\"\r\n";

} // namespace

// Each test gets a fresh temporary directory with the registry file name pointing into it, so a
// test that writes no file reads an absent registry.
class RegistryTest : public ScriptTest {
protected:
    // Builds a REGISTRY_VALUE parameter for the path through the factory and returns its text for
    // the fixture's actions; the unique_ptr deletes the parameter after each read.
    wxString Read(const char* path)
    {
        std::unique_ptr<Parameter> parameter(
            parameterFactory.CreateParameter(wxString::FromUTF8(path), REGISTRY_VALUE));
        return parameter->GetValue(&actions);
    }

    TempDir dir;
    // Declared after dir because members are initialised in declaration order, so dir already
    // exists when its path is used here.
    ScopedEnv registry{"RUNCARD_REGISTRY", (dir / "registry.reg").c_str()};
};

TEST_F(RegistryTest, ValuesAndKeysReadFromTheExport)
{
    TempDir::WriteFile(dir / "registry.reg", kExport);
    // A path ending in a backslash asks whether the key exists and reads "True" or "False". Any
    // other path reads the named value, or "False" when it is absent or not read as text, as plain
    // binary is here. Hive and key names match without regard to case. The short names HKCU and
    // HKLM are taken but HKU is not, and HKEY_USERS exists with no key in the file. Keys above a
    // listed key exist. Dwords read as unsigned decimal: 0000002a gives 42, ffffffff gives
    // 4294967295.
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"HKEY_CURRENT_USER\\Software\\Runcard Test\\Name", "Alice \"A\" Smith"},
        {"HKCU\\software\\RUNCARD TEST\\name", "Alice \"A\" Smith"},
        {"HKCU\\Software\\Runcard Test\\Path", "C:\\Games\\Mod"},
        {"HKCU\\Software\\Runcard Test\\Count", "42"},
        {"HKCU\\Software\\Runcard Test\\Max", "4294967295"},
        {"HKCU\\Software\\Runcard Test\\Percent", "100%"},
        {"HKCU\\Software\\Runcard Test\\Blob", "False"},
        {"HKCU\\Software\\Runcard Test\\Expand", "%"},
        {"HKCU\\Software\\Runcard Test\\Gone", "False"},
        {"HKCU\\Software\\Runcard Test\\Missing", "False"},
        {"HKCU\\Software\\Runcard Test\\", "True"},
        {"HKCU\\Software\\", "True"},
        {"HKCU\\", "True"},
        {"HKEY_USERS\\", "True"},
        {"HKU\\", "False"},
        {"HKLM\\SOFTWARE\\Vendor\\Product\\", "True"},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Product\\Deep\\Version", "1.2"},
        {"HKCU\\Software\\Nope\\", "False"},
        {"HKCU\\Software\\Deleted\\", "False"},
        {"HKCU\\Software\\Deleted\\Ghost", "False"},
        {"Software\\Runcard Test\\Name", "False"},
        {"", "False"},
        {"NoBackslash", "False"},
        {"\\Name", "False"},
    };
    for (const auto& c : cases) {
        // The trace names the path in a failure, since all cases share one check.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(wxString::FromUTF8(c.expected), Read(c.path));
    }
    // Failed reads give "False" without any report.
    EXPECT_EQ(Lines{}, sink.lines);
}

// Expandable strings (hex(2):) as exports write them, install paths for
// example: UTF-16LE text up to its terminating zero, continued over lines,
// with %NAME% replaced where the environment has NAME.
TEST_F(RegistryTest, ExpandableStringsReadAsTheirTextWithTheEnvironmentFilledIn)
{
    TempDir::WriteFile(dir / "registry.reg",
                       "REGEDIT4\r\n"
                       "\r\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Mod]\r\n"
                       // %RC_GAMES%\Mod\bin, as the export wraps it
                       "\"InstallDir\"=hex(2):25,00,52,00,43,00,5f,00,47,00,41,00,4d,00,45,00,53,00,25,00,\\\r\n"
                       "  5c,00,4d,00,6f,00,64,00,5c,00,62,00,69,00,6e,00,00,00\r\n"
                       // %RC_UNSET%\x
                       "\"Unset\"=hex(2):25,00,52,00,43,00,5f,00,55,00,4e,00,53,00,45,00,54,00,25,00,5c,00,78,00,00,00\r\n"
                       // 5%%RC_GAMES%% : the first % only opens nothing
                       "\"Percents\"=hex(2):35,00,25,00,25,00,52,00,43,00,5f,00,47,00,41,00,4d,00,45,00,53,00,25,00,\\\r\n"
                       "  25,00,00,00\r\n"
                       // ab, then after the terminating zero cd
                       "\"Stops\"=hex(2):61,00,62,00,00,00,63,00,64,00,00,00\r\n"
                       // no terminating zero
                       "\"Unended\"=hex(2):61,00,62,00\r\n"
                       // G clef (a surrogate pair), then e acute
                       "\"Wide\"=hex(2):34,d8,1e,dd,e9,00,00,00\r\n"
                       "\"Empty\"=hex(2):\r\n"
                       "\"Broken\"=hex(2):6g,00\r\n"
                       "\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
                       "\"Raw\"=hex:61,00,00,00\r\n");
    ScopedEnv games("RC_GAMES", "/srv/games");
    // RC_UNSET is removed from the environment, so its reference stays as written.
    ScopedEnv unset("RC_UNSET", nullptr);
    // Text ends at the first zero UTF-16 unit and is still taken when no zero comes. A surrogate
    // pair becomes one character, and hex(2) with no bytes reads as empty text. A bad hex digit,
    // hex(7) and plain hex read "False". In Percents the first two percent signs enclose an empty
    // name, which is not replaced; the second then opens %RC_GAMES%, and the last stays as text.
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"InstallDir", "/srv/games\\Mod\\bin"},
        {"Unset", "%RC_UNSET%\\x"},
        {"Percents", "5%/srv/games%"},
        {"Stops", "ab"},
        {"Unended", "ab"},
        {"Wide", "\xF0\x9D\x84\x9E\xC3\xA9"},
        {"Empty", ""},
        {"Broken", "False"},
        {"Multi", "False"},
        {"Raw", "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(wxString::FromUTF8(c.expected),
                  Read((std::string("HKLM\\SOFTWARE\\Vendor\\Mod\\") + c.value).c_str()));
    }
    // The environment is read when the value is, not when the file was.
    ScopedEnv moved("RC_GAMES", "/opt/games");
    EXPECT_EQ(wxS("/opt/games\\Mod\\bin"), Read("HKLM\\SOFTWARE\\Vendor\\Mod\\InstallDir"));
    EXPECT_EQ(Lines{}, sink.lines);
}

// Loads the export text straight into a store with no file; ReadValue takes the key path and the
// value name separately and accepts the short hive name.
TEST_F(RegistryTest, DefaultValueIsKeptUnderTheEmptyName)
{
    runcard::RegistryStore store;
    store.Load(wxString::FromUTF8(kExport));
    wxString value;
    EXPECT_TRUE(store.ReadValue(wxS("HKCU\\Software\\Runcard Test"), wxString(), &value));
    EXPECT_EQ(wxS("the default"), value);
}

// With no file only hive roots exist: a value and a key under HKCU read False, while HKCU itself
// reads True.
TEST_F(RegistryTest, MissingFileIsAnEmptyRegistry)
{
    EXPECT_EQ(wxS("False"), Read("HKCU\\Software\\Runcard Test\\Name"));
    EXPECT_EQ(wxS("False"), Read("HKCU\\Software\\"));
    EXPECT_EQ(wxS("True"), Read("HKCU\\"));
}

// Each Read sees the file as it is now, so new content gives the new value and a removed file
// empties the registry. These files use LF lines and the short hive name in the key line.
TEST_F(RegistryTest, ChangedFileIsReadAgain)
{
    TempDir::WriteFile(dir / "registry.reg", "REGEDIT4\n[HKCU\\A]\n\"V\"=\"one\"\n");
    EXPECT_EQ(wxS("one"), Read("HKCU\\A\\V"));
    TempDir::WriteFile(dir / "registry.reg", "REGEDIT4\n[HKCU\\A]\n\"V\"=\"second\"\n");
    EXPECT_EQ(wxS("second"), Read("HKCU\\A\\V"));
    std::remove((dir / "registry.reg").c_str());
    EXPECT_EQ(wxS("False"), Read("HKCU\\A\\V"));
}

TEST_F(RegistryTest, TextEncodingsOfTheFile)
{
    // The UTF-16 bytes carry an explicit length of 42 because they hold zero bytes, which would
    // end a plain C string; that case also has no REGEDIT4 line.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-8", "REGEDIT4\n[HKCU\\A]\n\"V\"=\"Gr\xC3\xBC\xC3\x9F" "e\"\n"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBFREGEDIT4\n[HKCU\\A]\n\"V\"=\"Gr\xC3\xBC\xC3\x9F" "e\"\n"},
        {"single-byte", "REGEDIT4\n[HKCU\\A]\n\"V\"=\"Gr\xFC\xDF" "e\"\n"},
        {"UTF-16 as the newer exports",
         std::string("\xFF\xFE", 2) + std::string("[\0H\0K\0C\0U\0\\\0A\0]\0\n\0\"\0V\0\"\0=\0\"\0G\0r\0\xFC\0\xDF\0e\0\"\0\n\0", 42)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir::WriteFile(dir / "registry.reg", c.bytes);
        EXPECT_EQ(wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"), Read("HKCU\\A\\V"));
    }
}

// A plain TEST, so no fixture sets RUNCARD_REGISTRY. When set it is used as given. Otherwise the
// file is Runcard/registry.reg under XDG_CONFIG_HOME, and an empty XDG_CONFIG_HOME falls back to
// .config under HOME.
TEST(RegistryFile, ComesFromTheEnvironment)
{
    {
        ScopedEnv registry("RUNCARD_REGISTRY", "/somewhere/my.reg");
        EXPECT_EQ(wxS("/somewhere/my.reg"), runcard::RegistryFilePath());
    }
    ScopedEnv registry("RUNCARD_REGISTRY", nullptr);
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(wxS("/cfg/Runcard/registry.reg"), runcard::RegistryFilePath());
    }
    ScopedEnv config("XDG_CONFIG_HOME", "");
    ScopedEnv home("HOME", "/home/user");
    EXPECT_EQ(wxS("/home/user/.config/Runcard/registry.reg"), runcard::RegistryFilePath());
}
