#include "levyscope/app/connection.h"

#include <string>
#include <vector>

#include "levyscope/app/settings_file.h"
#include "levyscope/data/user_interface.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

namespace {

const char* const kRedirectQuery = "SELECT * FROM REDIRECT";

void UseServer(const ConnectionSettings& connection)
{
    Database::Instance().SetConnection(TextToBytes(connection.host),
                                       TextToBytes(connection.database),
                                       TextToBytes(connection.user),
                                       TextToBytes(connection.password), kDatabasePort);
}

// Which REDIRECT table a server means: host names are not case-sensitive,
// database names are (on this platform). The user does not matter, every
// user of a database sees the same table.
wxString ServerKey(const ConnectionSettings& connection)
{
    return connection.host.Lower() + wxS('\n') + connection.database;
}

// The first row of the current server's REDIRECT table, when it has one.
bool NextServer(ConnectionSettings& next)
{
    Database& database = Database::Instance();
    if (!database.Query(kRedirectQuery))
        return false;
    unsigned rows = 0;
    unsigned columns = 0;
    const std::optional<StringTable> table = database.FetchStrings(0, rows, columns);
    if (!table || columns < 4 || rows == 0 || table->empty())
        return false;
    const std::vector<std::string>& row = table->front();
    next.host = BytesToText(row[0]);
    next.database = BytesToText(row[1]);
    next.user = BytesToText(row[2]);
    next.password = BytesToText(row[3]);
    return true;
}

} // namespace

bool ReadConnectionSettings(const SettingsFile& settings, ConnectionSettings& connection)
{
    if (settings.Read(wxS("host"), connection.host) &&
        settings.Read(wxS("database"), connection.database) &&
        settings.Read(wxS("user"), connection.user) &&
        settings.Read(wxS("pwd"), connection.password))
        return true;
    CurrentUi().ShowMessage(wxS("Connection informations are missing.\n Please fill in missing "
                                "data or run program in different mode."),
                            wxS("ERROR!"), MessageKind::Error);
    return false;
}

bool ConnectAndFollowRedirects(ConnectionSettings& connection)
{
    Database& database = Database::Instance();
    UseServer(connection);
    if (!database.Connect()) {
        CurrentUi().ShowMessage(wxS("Couldnt Establish connection with database."), wxS("ERROR!"),
                                MessageKind::Plain);
        return false;
    }

    // Servers already visited: a row leading back to one of them would
    // repeat the chain without end.
    std::vector<wxString> visited{ServerKey(connection)};
    for (int hops = 0; hops < kMaxRedirectHops; ++hops) {
        ConnectionSettings next;
        if (!NextServer(next))
            break;
        const wxString key = ServerKey(next);
        bool seen = false;
        for (const wxString& server : visited)
            seen = seen || server == key;
        if (seen)
            break;

        // Connecting closes the connection to the current server first.
        UseServer(next);
        if (database.Connect()) {
            connection = next;
            visited.push_back(key);
            continue;
        }
        // The target is unreachable: back to the last server that worked;
        // the next statement reopens the connection to it.
        UseServer(connection);
        database.Query(kRedirectQuery);
        break;
    }
    return true;
}

void WriteBackConnection(SettingsFile& settings, const ConnectionSettings& connection,
                         const wxString& remoteUser)
{
    settings.Write(wxS("host"), connection.host);
    settings.Write(wxS("database"), connection.database);
    settings.Write(wxS("user"), connection.user);
    settings.Write(wxS("pwd"), connection.password);
    settings.Write(wxS("remoteUser"), remoteUser);
}
