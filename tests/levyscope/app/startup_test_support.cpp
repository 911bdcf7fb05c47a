/*
 * Helpers shared by the start-up tests. They convert between UTF-8 and wxString, build command
 * lines, and point XDG_CONFIG_HOME at a temporary folder for as long as a ConfigHome lives. They
 * also supply recording main windows, leave the database without a connection, and back a fixture
 * that makes databases on one of two servers and drops them after each test. ConfigHome changes a
 * process-wide variable, so two must not overlap unless the inner one is destroyed first; the
 * first one's destructor then puts back the value from before both.
 */
#include "startup_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/fileconf.h>

#include "levyscope/db/database.h"

namespace startuptest {

wxString Text(const std::string& utf8)
{
    // Passing the length keeps any zero bytes inside the text.
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

wxArrayString Args(const std::vector<std::string>& arguments)
{
    wxArrayString args;
    // The program's name goes first, as argv[0], so the real arguments start at index 1.
    args.push_back(wxS("levyscope"));
    for (const std::string& argument : arguments)
        args.push_back(Text(argument));
    return args;
}

ConfigHome::ConfigHome()
{
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        hadOld_ = true;
        // The value is copied at once, because the setenv below may invalidate the pointer getenv
        // returned.
        old_ = old;
    }
    // Only the variable is set here; the folder itself appears when a test writes into it.
    setenv("XDG_CONFIG_HOME", ConfigDir().c_str(), 1);
}

ConfigHome::~ConfigHome()
{
    // Restoring, or unsetting when there was no value before, keeps one test's folder from leaking
    // into the next.
    if (hadOld_)
        setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

void ConfigHome::WriteSettings(const std::string& bytes, unsigned mode) const
{
    TempDir::WriteFile(SettingsPath(), bytes);
    // chmod sets the bits exactly, whatever the umask was when the file was created.
    chmod(SettingsPath().c_str(), mode);
}

bool ConfigHome::SettingsExist() const
{
    return std::filesystem::exists(SettingsPath());
}

std::string ConfigHome::Key(const std::string& key) const
{
    // The toolkit's class reads the file directly, independently of SettingsFile, so tests check
    // the saved bytes against a second reader.
    wxFileConfig config(wxString(), wxString(), SettingsPathText(), wxString(),
                        wxCONFIG_USE_LOCAL_FILE);
    // With expansion off, a value such as "$HOME" reads back literally, matching what SettingsFile
    // stores.
    config.SetExpandEnvVars(false);
    wxString value;
    if (!config.Read(Text(key), &value))
        return "<absent>";
    return Utf8(value);
}

int ModeOf(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return -1;
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits,
    // so a regular file with mode 0600 gives 0600.
    return static_cast<int>(info.st_mode & 07777);
}

namespace {

// Each override appends its name to the shared record, so a test can check the exact order of
// calls. The record must outlive the frame, because only a reference is held.
class RecordingFrame : public StartupFrame {
public:
    RecordingFrame(FrameRecord& record, bool loads) : record_(record), loads_(loads) {}

    bool CreateControlsAndLoad() override
    {
        record_.calls.push_back("CreateControlsAndLoad");
        return loads_;
    }
    void SetReadOnly(bool readOnly) override
    {
        record_.calls.push_back(readOnly ? "SetReadOnly(true)" : "SetReadOnly(false)");
    }
    void SaveAllData() override { record_.calls.push_back("SaveAllData"); }
    void SetHighlight(int red, int green, int blue, double transparency) override
    {
        record_.calls.push_back("SetHighlight");
        record_.red = red;
        record_.green = green;
        record_.blue = blue;
        record_.transparency = transparency;
    }
    void ShowAsTopWindow() override { record_.calls.push_back("ShowAsTopWindow"); }
    void Discard() override { record_.calls.push_back("Discard"); }

private:
    FrameRecord& record_;
    bool loads_;
};

} // namespace

StartupFrameFactory RecordingFrames(FrameRecord& record, bool loads)
{
    // The record is captured by reference, so it must outlive the factory and every frame it
    // makes. Each call counts one more frame and overwrites options with the latest ones.
    return [&record, loads](const MainFrameOptions& options) -> std::unique_ptr<StartupFrame> {
        ++record.made;
        record.options = options;
        return std::make_unique<RecordingFrame>(record, loads);
    };
}

void DisconnectDatabase()
{
    // Connecting replaces an open connection; to a place where nothing
    // listens it leaves none.
    Database::Instance().SetConnection("127.0.0.1", "none", "none", "none", 1);
    Database::Instance().Connect();
    // A failed fatal assertion here returns from this helper only; the calling test goes on
    // running.
    ASSERT_FALSE(Database::Instance().IsConnected());
}

std::string UnreachableHost(const std::string& serverHost)
{
    const size_t dot = serverHost.rfind('.');
    if (dot == std::string::npos)
        return "127.0.9.9";
    return serverHost.substr(0, dot) + ".9";
}

void TwoServersTest::SetUp()
{
    const std::string problem = TestServerEnv::Load(env_);
    // Load answers an empty string on success, otherwise a description of what is missing.
    ASSERT_TRUE(problem.empty()) << problem;
}

void TwoServersTest::TearDown()
{
    Database::Instance().FreeResults();
    // Each database is dropped on the server it was made on; if that server cannot be reached, it
    // is left in place.
    for (const auto& [server, name] : made_) {
        RawConnection admin;
        if (admin.Open(Host(server), env_.user, env_.password, std::string()))
            admin.Exec("DROP DATABASE IF EXISTS `" + name + "`");
    }
}

std::string TwoServersTest::MakeDatabase(int server)
{
    // The counter is shared by every test in the process. Together with the process id and the
    // server number it keeps names unique, for example "st_4242_2_3".
    static int counter = 0;
    const std::string name =
        "st_" + std::to_string(getpid()) + "_" + std::to_string(server) + "_" +
        std::to_string(++counter);
    RawConnection admin;
    EXPECT_TRUE(admin.Open(Host(server), env_.user, env_.password, std::string()))
        << "Cannot reach test server " << server << " at " << Host(server);
    // Exec answers an empty string on success. The drop first clears any leftover database with
    // the same name.
    EXPECT_EQ("", admin.Exec("DROP DATABASE IF EXISTS `" + name + "`; CREATE DATABASE `" + name +
                             "` CHARACTER SET latin1"));
    // The name is recorded even when creation failed, so TearDown still tries to drop it.
    made_.emplace_back(server, name);
    return name;
}

void TwoServersTest::Exec(int server, const std::string& database, const std::string& sql)
{
    RawConnection connection;
    ASSERT_TRUE(connection.Open(Host(server), env_.user, env_.password, database));
    ASSERT_EQ("", connection.Exec(sql)) << "in: " << sql;
}

void TwoServersTest::Redirect(int server, const std::string& database,
                              const ConnectionSettings& target)
{
    // The table holds one row whose four columns are host, dbname, user and pwd, taken from target
    // in that order.
    Exec(server, database,
         "CREATE TABLE REDIRECT (host VARCHAR(64), dbname VARCHAR(64), user VARCHAR(64), "
         "pwd VARCHAR(64)); INSERT INTO REDIRECT VALUES ('" + Utf8(target.host) + "', '" +
             Utf8(target.database) + "', '" + Utf8(target.user) + "', '" +
             Utf8(target.password) + "')");
}

ConnectionSettings TwoServersTest::Server(int server, const std::string& database) const
{
    // Uses the same credentials as the fixture's admin connections, with the chosen server's host.
    return {Text(Host(server)), Text(database), Text(env_.user), Text(env_.password)};
}

std::string TwoServersTest::CurrentDatabase()
{
    Database& db = Database::Instance();
    // The two marker answers tell a failed query apart from an answer of unexpected shape.
    if (!db.Query("SELECT DATABASE()"))
        return "<no connection>";
    unsigned rows = 0, columns = 0;
    const auto table = db.FetchStrings(0, rows, columns);
    if (!table || rows != 1 || columns != 1)
        return "<no answer>";
    return (*table)[0][0];
}

} // namespace startuptest
