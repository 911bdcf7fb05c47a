// The whole start-up with a real settings file (XDG_CONFIG_HOME in a
// temporary folder), the two throwaway servers, and a main window that
// records what it is asked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "levyscope/app/startup.h"
#include "levyscope/db/database.h"
#include "startup_test_support.h"
#include "tests/levyscope/data/recording_ui.h"

namespace {

using namespace startuptest;

// The calls a start-up with no switches makes on the recorded frame, in this order.
const std::vector<std::string> kShown = {"CreateControlsAndLoad", "SetHighlight",
                                         "ShowAsTopWindow"};

const char* const kMissingText =
    "Connection informations are missing.\n Please fill in missing data or run program in "
    "different mode.";

// True for one to five decimal digits worth at most 32767: "32767" passes, while "32768", "" and
// "123456" fail. The digit check runs first, so std::stoi never sees a non-digit or a number too
// large for int.
bool IsLockNumber(const std::string& text)
{
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return std::stoi(text) <= 32767;
}

// Local mode needs no server.
TEST(LocalStartupTest, LocalModeTouchesNeitherServerNorSettings)
{
    RecordingUi ui;
    DisconnectDatabase();
    ConfigHome home;
    // Includes a comment line, a spaced key and a host key. The file must come through byte for
    // byte with its mode 0644, which shows that local mode writes nothing back.
    const std::string bytes = "; shared by the team\nuselocalfiles=true\nred = 300\n"
                              "transparency=-1\nhost=db.example.org\n";
    home.WriteSettings(bytes, 0644);
    FrameRecord frame;

    // No -local switch: uselocalfiles=true alone selects local mode, because the other connection
    // keys are missing.
    ASSERT_TRUE(RunStartup(Args({}), home.SettingsPathText(), RecordingFrames(frame)));

    EXPECT_EQ(kShown, frame.calls);
    EXPECT_TRUE(frame.options.localFiles);
    EXPECT_FALSE(frame.options.editAllowed);
    EXPECT_FALSE(frame.options.mercenarySystem);
    // The settings have no remoteUser, so start-up makes a lock number for the frame.
    EXPECT_TRUE(IsLockNumber(Utf8(frame.options.remoteUser))) << Utf8(frame.options.remoteUser);
    EXPECT_EQ(44, frame.red);
    EXPECT_EQ(255, frame.green);
    EXPECT_EQ(0, frame.blue);
    EXPECT_DOUBLE_EQ(-1.0, frame.transparency);
    // Local mode never connects.
    EXPECT_FALSE(Database::Instance().IsConnected());
    EXPECT_EQ(bytes, home.ReadSettings());
    EXPECT_EQ(0644, ModeOf(home.SettingsPath()));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(LocalStartupTest, LocalSwitchMakesTheWindowReadOnly)
{
    ConfigHome home;
    home.WriteSettings("uselocalfiles=true\nremoteUser=anna\n");
    FrameRecord frame;
    ASSERT_TRUE(RunStartup(Args({"-local"}), home.SettingsPathText(), RecordingFrames(frame)));
    EXPECT_EQ((std::vector<std::string>{"CreateControlsAndLoad", "SetReadOnly(true)",
                                        "SetHighlight", "ShowAsTopWindow"}),
              frame.calls);
    // A remoteUser from the settings is passed on unchanged.
    EXPECT_EQ("anna", Utf8(frame.options.remoteUser));
}

TEST(LocalStartupTest, FailedLoadDiscardsTheWindow)
{
    ConfigHome home;
    home.WriteSettings("uselocalfiles=true\n");
    FrameRecord frame;
    // The false argument makes the recorded frame's load fail, after which start-up discards the
    // frame.
    EXPECT_FALSE(RunStartup(Args({}), home.SettingsPathText(), RecordingFrames(frame, false)));
    EXPECT_EQ((std::vector<std::string>{"CreateControlsAndLoad", "Discard"}), frame.calls);
}

TEST(LocalStartupTest, MissingConnectionKeyEndsStartUp)
{
    struct Case {
        const char* name;
        const char* settings;
        std::vector<std::string> arguments;
    };
    // Every case must end with the missing-keys error. Command-line options do not replace the
    // settings keys, -edit and -dump force database mode, and only the exact lowercase "true"
    // selects local mode.
    const Case cases[] = {
        {"no settings file", nullptr, {}},
        {"host missing", "database=d\nuser=u\npwd=p\n", {}},
        {"database missing", "host=h\nuser=u\npwd=p\n", {}},
        {"user missing", "host=h\ndatabase=d\npwd=p\n", {}},
        {"pwd missing", "host=h\ndatabase=d\nuser=u\n", {}},
        {"options do not stand in for the keys", "database=d\nuser=u\npwd=p\n",
         {"-h", "127.0.0.1", "-d", "d", "-u", "u", "-p", "p"}},
        {"-edit leaves local mode", "uselocalfiles=true\n", {"-edit"}},
        {"-dump leaves local mode", "uselocalfiles=true\n", {"-dump"}},
        {"True is not true", "uselocalfiles=True\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUi ui;
        ConfigHome home;
        if (c.settings)
            home.WriteSettings(c.settings);
        FrameRecord frame;
        EXPECT_FALSE(RunStartup(Args(c.arguments), home.SettingsPathText(), RecordingFrames(frame)));
        EXPECT_EQ(0, frame.made);
        ASSERT_EQ(1u, ui.messages.size());
        EXPECT_EQ(kMissingText, Utf8(ui.messages[0].text));
        EXPECT_EQ("ERROR!", Utf8(ui.messages[0].caption));
        EXPECT_EQ(MessageKind::Error, ui.messages[0].kind);
        // A failed start-up leaves the settings file untouched and does not create one where none
        // existed.
        if (c.settings)
            EXPECT_EQ(c.settings, home.ReadSettings());
        else
            EXPECT_FALSE(home.SettingsExist());
    }
}

class DatabaseStartupTest : public TwoServersTest {
protected:
    // The four connection keys for one of the two servers and a database on it, followed by extra
    // lines.
    std::string SettingsFor(int server, const std::string& database, const std::string& extra = "")
    {
        return "host=" + Host(server) + "\ndatabase=" + database + "\nuser=" + env_.user +
               "\npwd=" + env_.password + "\n" + extra;
    }
};

TEST_F(DatabaseStartupTest, SwitchesDriveTheWindow)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> calls;
        bool editAllowed;
    };
    // -dump adds SaveAllData after the load, -local adds SetReadOnly(true) even in database mode,
    // and -edit alone sets editAllowed. With all three switches, SetReadOnly comes before
    // SaveAllData.
    const Case cases[] = {
        {{}, kShown, false},
        {{"-edit"}, kShown, true},
        {{"-local"},
         {"CreateControlsAndLoad", "SetReadOnly(true)", "SetHighlight", "ShowAsTopWindow"},
         false},
        {{"-dump"}, {"CreateControlsAndLoad", "SaveAllData", "SetHighlight", "ShowAsTopWindow"},
         false},
        {{"-dump", "-local", "-edit"},
         {"CreateControlsAndLoad", "SetReadOnly(true)", "SaveAllData", "SetHighlight",
          "ShowAsTopWindow"},
         true},
    };
    const std::string database = MakeDatabase(1);
    for (const Case& c : cases) {
        // The cases have no names, so the call count marks them; the first two cases share the
        // count 3.
        SCOPED_TRACE(c.calls.size());
        RecordingUi ui;
        ConfigHome home;
        // Even with uselocalfiles=true, the complete connection keys lead to a database start
        // (localFiles is false below), while mercenarysystem=true reaches the frame.
        home.WriteSettings(SettingsFor(1, database, "uselocalfiles=true\nmercenarysystem=true\n"));
        FrameRecord frame;
        ASSERT_TRUE(RunStartup(Args(c.arguments), home.SettingsPathText(), RecordingFrames(frame)));
        EXPECT_EQ(c.calls, frame.calls);
        EXPECT_EQ(c.editAllowed, frame.options.editAllowed);
        EXPECT_FALSE(frame.options.localFiles);
        EXPECT_TRUE(frame.options.mercenarySystem);
        EXPECT_EQ(database, CurrentDatabase());
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(DatabaseStartupTest, FinalServerAndLockNameAreWrittenBackPrivately)
{
    RecordingUi ui;
    const std::string first = MakeDatabase(1);
    const std::string second = MakeDatabase(2);
    Redirect(1, first, Server(2, second));
    ConfigHome home;
    // A shared-looking file with mode 0644 in a 0755 folder. After the redirect it holds the final
    // server's keys, the generated lock name, the untouched red key, and modes 0600 and 0700.
    home.WriteSettings("; team settings\n" + SettingsFor(1, first, "red=7\n"), 0644);
    chmod(home.SettingsDir().c_str(), 0755);
    FrameRecord frame;

    ASSERT_TRUE(RunStartup(Args({}), home.SettingsPathText(), RecordingFrames(frame)));

    EXPECT_EQ(Host(2), home.Key("host"));
    EXPECT_EQ(second, home.Key("database"));
    EXPECT_EQ(env_.user, home.Key("user"));
    EXPECT_EQ(env_.password, home.Key("pwd"));
    EXPECT_EQ(Utf8(frame.options.remoteUser), home.Key("remoteUser"));
    EXPECT_TRUE(IsLockNumber(home.Key("remoteUser"))) << home.Key("remoteUser");
    EXPECT_EQ("7", home.Key("red"));
    EXPECT_EQ(0600, ModeOf(home.SettingsPath()));
    EXPECT_EQ(0700, ModeOf(home.SettingsDir()));
    EXPECT_EQ(second, CurrentDatabase());
}

TEST_F(DatabaseStartupTest, LoadFailureStillSavesTheSettings)
{
    const std::string database = MakeDatabase(1);
    ConfigHome home;
    home.WriteSettings(SettingsFor(1, database));
    FrameRecord frame;
    // A failed load still writes the settings back, including the generated remoteUser.
    EXPECT_FALSE(RunStartup(Args({}), home.SettingsPathText(), RecordingFrames(frame, false)));
    EXPECT_EQ((std::vector<std::string>{"CreateControlsAndLoad", "Discard"}), frame.calls);
    EXPECT_EQ(Utf8(frame.options.remoteUser), home.Key("remoteUser"));
}

TEST_F(DatabaseStartupTest, HostKeyDecidesTheServer)
{
    struct Case {
        const char* name;
        bool hostKeyReachable;
        std::vector<std::string> arguments;
        bool started;
    };
    const std::string database = MakeDatabase(1);
    const std::string nowhere = UnreachableHost(env_.host);
    // The -h option never picks the server; only the host key does. When that key is unreachable,
    // start-up fails with one plain message and leaves the file as written.
    const Case cases[] = {
        {"-h elsewhere, host key reachable", true, {"-h", nowhere}, true},
        {"-h reachable, host key elsewhere", false, {"-h", env_.host}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUi ui;
        ConfigHome home;
        const std::string settings = "host=" + (c.hostKeyReachable ? env_.host : nowhere) +
                                     "\ndatabase=" + database + "\nuser=" + env_.user +
                                     "\npwd=" + env_.password + "\n";
        home.WriteSettings(settings);
        FrameRecord frame;
        EXPECT_EQ(c.started,
                  RunStartup(Args(c.arguments), home.SettingsPathText(), RecordingFrames(frame)));
        if (c.started) {
            EXPECT_EQ(database, CurrentDatabase());
            EXPECT_EQ(env_.host, home.Key("host"));
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_EQ(0, frame.made);
            ASSERT_EQ(1u, ui.messages.size());
            EXPECT_EQ("Couldnt Establish connection with database.", Utf8(ui.messages[0].text));
            EXPECT_EQ("ERROR!", Utf8(ui.messages[0].caption));
            EXPECT_EQ(MessageKind::Plain, ui.messages[0].kind);
            EXPECT_EQ(settings, home.ReadSettings());
        }
    }
}

} // namespace
