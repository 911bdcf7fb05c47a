#pragma once
// Shared by the start-up tests: a configuration folder in a temporary folder
// with XDG_CONFIG_HOME pointed at it, a main window that records what
// start-up asks of it, command lines, and the two throwaway servers with
// databases of their own.

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/arrstr.h>

#include "levyscope/app/connection.h"
#include "levyscope/app/startup_frame.h"
#include "temp_dir.h"
#include "test_database.h"

namespace startuptest {

wxString Text(const std::string& utf8);
std::string Utf8(const wxString& text);

// A command line: the program's name, then the given arguments.
wxArrayString Args(const std::vector<std::string>& arguments);

// $XDG_CONFIG_HOME set to <temp>/config for the object's lifetime (the old
// value comes back afterwards); the settings file is the program's own path
// below it, and nothing exists there until a test writes it.
class ConfigHome {
public:
    ConfigHome();
    ~ConfigHome();
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

    std::string ConfigDir() const { return temp_ / "config"; }
    std::string SettingsDir() const { return ConfigDir() + "/Levyscope"; }
    std::string SettingsPath() const { return SettingsDir() + "/settings.cfg"; }
    wxString SettingsPathText() const { return Text(SettingsPath()); }

    // Writes the file byte for byte (creating the folders) with the given mode.
    void WriteSettings(const std::string& bytes, unsigned mode = 0644) const;
    std::string ReadSettings() const { return TempDir::ReadFile(SettingsPath()); }
    bool SettingsExist() const;
    // A key of the file as the toolkit's configuration class reads it;
    // "<absent>" when it is not there.
    std::string Key(const std::string& key) const;

    const TempDir& temp() const { return temp_; }

private:
    TempDir temp_;
    bool hadOld_ = false;
    std::string old_;
};

// Permission bits of a file or folder; -1 when it does not exist.
int ModeOf(const std::string& path);

// What start-up asked of the main window, in order.
struct FrameRecord {
    int made = 0;
    MainFrameOptions options;
    std::vector<std::string> calls;
    int red = -1;
    int green = -1;
    int blue = -1;
    double transparency = -99;
};

// A factory of main windows that record into `record`; their loading answers
// `loads`.
StartupFrameFactory RecordingFrames(FrameRecord& record, bool loads = true);

// Leaves Database::Instance() without a connection.
void DisconnectDatabase();

// A loopback address next to the test server's where nothing listens (a
// connection there is refused at once).
std::string UnreachableHost(const std::string& serverHost);

// Both throwaway servers, with databases made for one test and dropped after it.
class TwoServersTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A new empty database on server 1 or 2; answers its name.
    std::string MakeDatabase(int server);
    // Runs statements in a database of server 1 or 2; fails the test on an error.
    void Exec(int server, const std::string& database, const std::string& sql);
    // Gives the database a REDIRECT table of four columns with one row.
    void Redirect(int server, const std::string& database, const ConnectionSettings& target);

    const std::string& Host(int server) const { return server == 1 ? env_.host : env_.host2; }
    ConnectionSettings Server(int server, const std::string& database) const;
    // The server Database::Instance() is connected to: the name of its
    // current database (database names are unique across both servers).
    std::string CurrentDatabase();

    TestServerEnv env_;

private:
    std::vector<std::pair<int, std::string>> made_;
};

} // namespace startuptest
