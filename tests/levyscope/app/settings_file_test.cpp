// The settings file: its place, the configuration class's file format, and
// the permissions that keep the database password to its owner.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/log.h>

#include "levyscope/app/settings_file.h"
#include "scoped_env.h"
#include "startup_test_support.h"

namespace {

using namespace startuptest;

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(umask(mask)) {}
    ~ScopedUmask() { umask(old_); }

private:
    mode_t old_;
};

TEST(SettingsFileTest, PathFollowsXdgConfigHome)
{
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/cfg", "/srv/cfg/Levyscope/settings.cfg"},
        {nullptr, "/home/anna/.config/Levyscope/settings.cfg"},
        {"", "/home/anna/.config/Levyscope/settings.cfg"},
        {"relative/cfg", "/home/anna/.config/Levyscope/settings.cfg"},
    };
    ScopedEnv home("HOME", "/home/anna");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "<unset>");
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(c.expected, Utf8(LevyscopeSettingsPath()));
    }
}

TEST(SettingsFileTest, ReadsTheConfigurationClassFormat)
{
    ConfigHome home;
    // Keys at the root; a quoted value keeps its spaces, backslash escapes
    // stand for their characters, comments and blank lines are skipped.
    home.WriteSettings("; written by hand\n"
                       "host = db.example.org\n"
                       "\n"
                       "pwd=\"  two spaces  \"\n"
                       "user=a\\\\b\n"
                       "database=$HOME\n"
                       "remoteUser=\n");
    SettingsFile settings(home.SettingsPathText());
    wxString value;
    ASSERT_TRUE(settings.Read(wxS("host"), value));
    EXPECT_EQ("db.example.org", Utf8(value));
    ASSERT_TRUE(settings.Read(wxS("pwd"), value));
    EXPECT_EQ("  two spaces  ", Utf8(value));
    ASSERT_TRUE(settings.Read(wxS("user"), value));
    EXPECT_EQ("a\\b", Utf8(value));
    // Taken literally: a password may hold a '$'.
    ASSERT_TRUE(settings.Read(wxS("database"), value));
    EXPECT_EQ("$HOME", Utf8(value));
    ASSERT_TRUE(settings.Read(wxS("remoteUser"), value));
    EXPECT_EQ("", Utf8(value));
    EXPECT_FALSE(settings.Read(wxS("red"), value));
}

TEST(SettingsFileTest, AwkwardValuesSurviveARoundTrip)
{
    const char* values[] = {"  leading and trailing  ", "quote \" inside", "back\\slash",
                            "$HOME and ${USER}", "semi;colon # hash = equals", "caf\xC3\xA9 \xC3\xBF"};
    ConfigHome home;
    {
        SettingsFile settings(home.SettingsPathText());
        int i = 0;
        for (const char* value : values)
            settings.Write(wxString::Format(wxS("key%d"), i++), Text(value));
        ASSERT_TRUE(settings.Close());
    }
    SettingsFile again(home.SettingsPathText());
    int i = 0;
    for (const char* value : values) {
        wxString read;
        ASSERT_TRUE(again.Read(wxString::Format(wxS("key%d"), i++), read));
        EXPECT_EQ(value, Utf8(read));
    }
    // Keys stay at the root: no section header.
    EXPECT_EQ(std::string::npos, home.ReadSettings().find('['));
}

// UTF-16 or UTF-32 code units (little-endian) of a text, after the
// byte-order mark; `undefined` adds a UTF-32 code unit that Unicode does not
// have, as a damaged file holds.
std::string Utf16Or32(const std::string& text, int width, bool undefined = false)
{
    std::string bytes = width == 2 ? std::string("\xFF\xFE", 2) : std::string("\xFF\xFE\0\0", 4);
    auto unit = [&](uint32_t code) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<char>((code >> (8 * i)) & 0xFF));
    };
    for (unsigned char c : text)
        unit(c);
    if (undefined)
        unit(0x337AFFFFu);
    unit('\n');
    return bytes;
}

TEST(SettingsFileTest, FileThatMarksKeysUnchangeableIsLeftAlone)
{
    // "!key=..." is the configuration class's mark of a key the program
    // cannot change; with such a key twice, which value the class reads
    // depends on the other keys, so a save could change what the next start
    // reads. Such a file is not written at all, and the refusal is told.
    struct Case {
        const char* name;
        std::string file;
        bool saved;
    };
    const Case cases[] = {
        {"marked key", "!pwd=locked\nhost=db\n", false},
        {"marked twice, after blanks", "host=db\n  !pwd=\n\t!pwd=locked\n", false},
        {"marked key in a group", "host=db\n[other]\n!red=1\n", false},
        {"'!' only in a comment or a value", "; !pwd=x\nhost=db!\n", true},
        {"'!' after a zero character", std::string("host=db\n\0!pwd=x\n", 16), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigHome home;
        home.WriteSettings(c.file, 0600);
        {
            wxLogNull refusal;
            SettingsFile settings(home.SettingsPathText());
            EXPECT_EQ(!c.saved, settings.MarksKeysImmutable());
            settings.Write(wxS("host"), wxS("db2"));
            EXPECT_EQ(c.saved, settings.Close());
        }
        if (c.saved)
            EXPECT_EQ("db2", home.Key("host"));
        else
            EXPECT_EQ(c.file, home.ReadSettings());
    }
}

TEST(SettingsFileTest, FileInAnotherUnicodeEncodingIsWrittenBackReadable)
{
    // An editor's "Unicode" file (UTF-16 or UTF-32 with its byte-order mark)
    // reads as text; written back, it must still be readable at the next
    // start, even with a damaged character in it.
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-16", Utf16Or32("host=db\nuser=\xE9", 2)},
        {"UTF-32", Utf16Or32("host=db\nuser=\xE9", 4)},
        {"UTF-32 with an undefined character", Utf16Or32("host=db\nuser=\xE9\nred=", 4, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigHome home;
        home.WriteSettings(c.bytes);
        {
            SettingsFile settings(home.SettingsPathText());
            wxString value;
            ASSERT_TRUE(settings.Read(wxS("host"), value));
            EXPECT_EQ("db", Utf8(value));
            settings.Write(wxS("pwd"), wxS("secret"));
            ASSERT_TRUE(settings.Close());
        }
        SettingsFile again(home.SettingsPathText());
        for (const auto& [key, expected] : {std::pair<const char*, const char*>{"host", "db"},
                                            {"user", "\xC3\xA9"},
                                            {"pwd", "secret"}}) {
            SCOPED_TRACE(key);
            wxString value;
            ASSERT_TRUE(again.Read(wxString::FromUTF8(key), value));
            EXPECT_EQ(expected, Utf8(value));
        }
    }
}

TEST(SettingsFileTest, SavedFileIsTheOwnersOnly)
{
    for (mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        ScopedUmask scoped(mask);
        ConfigHome home;
        {
            SettingsFile settings(home.SettingsPathText());
            settings.Write(wxS("pwd"), wxS("secret"));
            ASSERT_TRUE(settings.Close());
        }
        EXPECT_EQ(0700, ModeOf(home.ConfigDir()));
        EXPECT_EQ(0700, ModeOf(home.SettingsDir()));
        EXPECT_EQ(0600, ModeOf(home.SettingsPath()));
        EXPECT_EQ("secret", home.Key("pwd"));
    }
}

TEST(SettingsFileTest, WiderExistingFileAndFolderAreNarrowedWhenWritten)
{
    for (unsigned mode : {0644u, 0666u, 0640u}) {
        SCOPED_TRACE(mode);
        ConfigHome home;
        home.WriteSettings("user=anna\n", mode);
        chmod(home.SettingsDir().c_str(), 0755);
        chmod(home.ConfigDir().c_str(), 0755);
        {
            SettingsFile settings(home.SettingsPathText());
            settings.Write(wxS("pwd"), wxS("secret"));
        }
        EXPECT_EQ(0600, ModeOf(home.SettingsPath()));
        EXPECT_EQ(0700, ModeOf(home.SettingsDir()));
        // The folder above is not the program's.
        EXPECT_EQ(0755, ModeOf(home.ConfigDir()));
        EXPECT_EQ("anna", home.Key("user"));
        EXPECT_EQ("secret", home.Key("pwd"));
    }
}

TEST(SettingsFileTest, LinkedFileStaysALinkAndGetsTheNewSettings)
{
    // Settings kept with the user's other files and linked into place.
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative link" : "absolute link");
        ConfigHome home;
        const std::string kept = home.temp() / "dotfiles/levyscope.cfg";
        TempDir::WriteFile(kept, "user=anna\n");
        chmod(kept.c_str(), 0600);
        home.WriteSettings("");
        unlink(home.SettingsPath().c_str());
        ASSERT_EQ(0, symlink(relative ? "../../dotfiles/levyscope.cfg" : kept.c_str(), home.SettingsPath().c_str()));
        {
            SettingsFile settings(home.SettingsPathText());
            settings.Write(wxS("pwd"), wxS("secret"));
            ASSERT_TRUE(settings.Close());
        }
        struct stat info;
        ASSERT_EQ(0, lstat(home.SettingsPath().c_str(), &info));
        EXPECT_TRUE(S_ISLNK(info.st_mode));
        EXPECT_EQ(0600, ModeOf(kept));
        EXPECT_EQ("anna", home.Key("user"));
        EXPECT_EQ("secret", home.Key("pwd"));
        EXPECT_NE(std::string::npos, TempDir::ReadFile(kept).find("pwd=secret"));
    }
}

TEST(SettingsFileTest, NothingWrittenLeavesTheFileAlone)
{
    ConfigHome home;
    const std::string bytes = "# mine\nuselocalfiles = true\n\n[odd]\nred=300\n";
    home.WriteSettings(bytes, 0644);
    {
        SettingsFile settings(home.SettingsPathText());
        wxString value;
        settings.Read(wxS("uselocalfiles"), value);
        settings.Read(wxS("remoteUser"), value);
        EXPECT_TRUE(settings.Close());
    }
    EXPECT_EQ(bytes, home.ReadSettings());
    EXPECT_EQ(0644, ModeOf(home.SettingsPath()));

    ConfigHome empty;
    { SettingsFile settings(empty.SettingsPathText()); }
    EXPECT_FALSE(empty.SettingsExist());
}

TEST(SettingsFileTest, FailedSaveIsReportedAndHarmless)
{
    ConfigHome home;
    // A file where the settings folder should be.
    TempDir::WriteFile(home.SettingsDir(), "in the way");
    wxLogNull quiet;
    SettingsFile settings(home.SettingsPathText());
    settings.Write(wxS("pwd"), wxS("secret"));
    EXPECT_FALSE(settings.Close());
}

} // namespace
