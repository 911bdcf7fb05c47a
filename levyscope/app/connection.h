#pragma once
// Database mode's part of start-up: the connection settings, the first
// connection, the REDIRECT chain that moves the program to the server the
// data now live on, and writing the final server back to the settings so
// that the next start goes there directly. The program always uses port 3306.

#include <wx/string.h>

class SettingsFile;

struct ConnectionSettings {
    wxString host;
    wxString database;
    wxString user;
    wxString password;
};

constexpr unsigned kDatabasePort = 3306;

// A chain longer than this ends on the server it has reached.
constexpr int kMaxRedirectHops = 16;

// Replaces the values with the settings keys host, database, user and pwd,
// stopping at the first absent key; then shows the message on missing
// connection informations and answers false.
bool ReadConnectionSettings(const SettingsFile& settings, ConnectionSettings& connection);

// Connects Database::Instance() to the given server; when that fails, shows
// the message that no connection could be made and answers false. Then
// follows the REDIRECT table: the first row of "SELECT * FROM REDIRECT"
// (host, database, user, password in its first four columns) names the next
// server. The chain ends when the table cannot be read, has fewer than four
// columns or no row, names a server (host and database) already visited, or
// after kMaxRedirectHops hops; a server that cannot be reached leaves the
// previous one in use. `connection` ends as the server in use.
bool ConnectAndFollowRedirects(ConnectionSettings& connection);

// Writes host, database, user, pwd and then remoteUser.
void WriteBackConnection(SettingsFile& settings, const ConnectionSettings& connection,
                         const wxString& remoteUser);
