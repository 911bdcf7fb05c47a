// Loading the unit data at scale (the generated benchmark data: 255
// provinces, 40 factions of 400 units):
//  - the four local data files through the model's loaders, against a plain
//    read of the same bytes;
//  - every faction's unit table from the server (DESCRIBE, SELECT and
//    building the records), against fetching the rows of the same statements
//    through the bare client library.
// The data folder comes in LEVYSCOPE_BENCH_DATA, the server (loaded with the
// data's levyscope.sql) in LEVYSCOPE_TEST_DB_*; without them the benchmarks
// fail. Each goal's two sides take turns in rounds (ratio_goals.h).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mysql.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "levyscope/data/faction_table.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/user_interface.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"
#include "ratio_goals.h"

namespace {

// Relative to the data folder; DataFolder checks these, and the plain read reads them in this
// order.
const char* const kLocalFiles[] = {"Data/province.pd", "Data/factions.fd", "Data/gov.gd",
                                   "Data/unit.ud"};

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives empty text, which callers treat as missing.
    return value ? value : "";
}

// The data folder, or empty with the reason in why.
std::string DataFolder(std::string& why)
{
    const std::string folder = Env("LEVYSCOPE_BENCH_DATA");
    if (folder.empty()) {
        why = "LEVYSCOPE_BENCH_DATA is not set; run scripts/bench, which generates the data";
        return folder;
    }
    // Each file is checked up front, so a missing one is reported with its path before anything is
    // measured.
    for (const char* file : kLocalFiles) {
        struct stat info;
        if (stat((folder + "/" + file).c_str(), &info) != 0) {
            why = "missing " + folder + "/" + file;
            return std::string();
        }
    }
    return folder;
}

wxString Path(const std::string& path)
{
    return wxString::FromUTF8(path);
}

// The four files through the model's loaders. The loaded data are dropped
// outside the measured time: the goal is the load.
RatioWork LoadLocalDataFiles(const std::string& folder)
{
    return [folder](RoundClock& clock) {
        auto provinces = std::make_unique<ProvinceList>();
        auto factions = std::make_unique<FactionTable>();
        // The government list holds references to the provinces and factions, so it is reset
        // before them below.
        auto governments = std::make_unique<GovernmentList>(*provinces, *factions);
        FactionUnitLists lists;
        // The && stops at the first file that fails to load, and that fails the round.
        const bool ok = provinces->LoadFromFile(Path(folder + "/Data/province.pd")) &&
                        factions->LoadFromFile(Path(folder + "/Data/factions.fd")) &&
                        governments->LoadFromFile(Path(folder + "/Data/gov.gd")) &&
                        LoadUnitFile(Path(folder + "/Data/unit.ud"), lists);
        if (!ok) {
            clock.Fail("a local data file did not load");
            return;
        }
        // Counting the units keeps the loaded lists in use so the load is not optimised away.
        size_t units = 0;
        for (const auto& list : lists)
            units += list->Count();
        benchmark::DoNotOptimize(units);
        clock.Pause();
        lists.clear();
        governments.reset();
        factions.reset();
        provinces.reset();
        clock.Resume();
    };
}

// The same four files read whole with plain read calls.
RatioWork ReadLocalDataFileBytes(const std::string& folder)
{
    // The buffers are shared by every copy of the work and persist between calls; each call sizes
    // them again.
    auto contents = std::make_shared<std::vector<std::string>>(std::size(kLocalFiles));
    return [folder, contents](RoundClock& clock) {
        size_t total = 0;
        for (size_t f = 0; f < std::size(kLocalFiles); ++f) {
            const int fd = open((folder + "/" + kLocalFiles[f]).c_str(), O_RDONLY);
            struct stat info;
            if (fd < 0 || fstat(fd, &info) != 0) {
                if (fd >= 0)
                    close(fd);
                clock.Fail("cannot read a local data file");
                return;
            }
            std::string& bytes = (*contents)[f];
            // The size comes from fstat, and the loop reads until full or until read returns 0 or
            // -1. A short read leaves total smaller instead of failing.
            bytes.resize(static_cast<size_t>(info.st_size));
            size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0)
                    break;
                done += static_cast<size_t>(n);
            }
            close(fd);
            total += done;
            benchmark::DoNotOptimize(bytes.data());
        }
        benchmark::DoNotOptimize(total);
        clock.Pause();
        // Swapping with an empty string frees each buffer outside the measured time, so every call
        // allocates afresh.
        for (std::string& bytes : *contents)
            std::string().swap(bytes);
        clock.Resume();
    };
}

// The loaders' time over the plain read's is held to 3.0.
INTERLEAVED_RATIO_GOAL("local data files load vs plain read", 3.0, "BM_LoadLocalDataFiles",
                       "BM_ReadLocalDataFileBytes", [](RatioSides& sides) {
                           std::string why;
                           const std::string folder = DataFolder(why);
                           if (folder.empty())
                               return why;
                           sides.subject = LoadLocalDataFiles(folder);
                           sides.baseline = ReadLocalDataFileBytes(folder);
                           return std::string();
                       });

// Connection settings from the environment; only a missing host, name or user sets problem, so the
// password may be empty.
struct Server {
    std::string host, database, user, password;
    std::string problem;

    Server()
    {
        host = Env("LEVYSCOPE_TEST_DB_HOST");
        database = Env("LEVYSCOPE_TEST_DB_NAME");
        user = Env("LEVYSCOPE_TEST_DB_USER");
        password = Env("LEVYSCOPE_TEST_DB_PASSWORD");
        if (host.empty() || database.empty() || user.empty())
            problem = "LEVYSCOPE_TEST_DB_* are not set; run scripts/bench, which starts the server";
    }
};

// Drops every message and progress report, so loading from the server shows nothing and waits for
// no one.
class SilentUi : public UserInterface {
public:
    void ShowMessage(const wxString&, const wxString&, MessageKind) override {}
    std::unique_ptr<ProgressReporter> StartProgress(const wxString&, const wxString&, int) override
    {
        struct Silent : ProgressReporter {
            void Update(int) override {}
        };
        return std::make_unique<Silent>();
    }
};

// The factions' table names from the server, read once through the model.
bool FactionKeys(const Server& server, ProvinceList& provinces, FactionTable& factions,
                 std::string& why)
{
    // The connection made here on Database::Instance is left open; LoadUnitTables makes none of
    // its own and runs after this.
    Database& db = Database::Instance();
    db.SetConnection(server.host, server.database, server.user, server.password, 3306);
    if (!db.Connect()) {
        why = "cannot connect to the benchmark server at " + server.host;
        return false;
    }
    // An empty faction list or zero provinces counts as a server without the data.
    if (!provinces.LoadFromDatabase() || !factions.LoadFromDatabase() || factions.Entries().empty() ||
        provinces.Count() == 0) {
        why = "the benchmark server holds no factions or provinces; was levyscope.sql loaded?";
        return false;
    }
    return true;
}

// Every faction's unit table through the model: DESCRIBE, SELECT and the
// records built.
RatioWork LoadUnitTables(std::shared_ptr<const ProvinceList> provinces, std::shared_ptr<const FactionTable> factions)
{
    // Held by the work so it lives as long as the work. It is current only during a call and
    // cleared afterwards.
    auto ui = std::make_shared<SilentUi>();
    return [provinces, factions, ui](RoundClock& clock) {
        SetCurrentUi(ui.get());
        size_t units = 0;
        for (const FactionEntry& faction : factions->Entries()) {
            // The faction's key, as bytes, names its unit table.
            FactionUnitList list(faction.name, TextToBytes(faction.key));
            if (!list.LoadFromDatabase(*provinces) || list.Count() == 0) {
                clock.Fail("a unit table did not load");
                // Break rather than return, so the current UI is still cleared below.
                break;
            }
            units += list.Count();
        }
        SetCurrentUi(nullptr);
        benchmark::DoNotOptimize(units);
    };
}

// The same statements on a bare connection: send, store, fetch every row.
bool FetchAll(MYSQL* connection, const std::string& statement, size_t& cells)
{
    // The statement is passed with its length, so no terminating NUL is needed.
    if (mysql_real_query(connection, statement.data(), statement.size()) != 0)
        return false;
    // A null result, from an error or a statement with no rows, counts as a failure.
    MYSQL_RES* result = mysql_store_result(connection);
    if (!result)
        return false;
    const unsigned columns = mysql_num_fields(result);
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        benchmark::DoNotOptimize(row);
        // Cells add up columns per row, e.g. 400 rows of 30 columns give 12,000.
        cells += columns;
    }
    mysql_free_result(result);
    return true;
}

RatioWork FetchUnitTablesBare(std::shared_ptr<MYSQL> connection, std::vector<std::string> tables)
{
    return [connection, tables](RoundClock& clock) {
        size_t cells = 0;
        // DESCRIBE and then SELECT for each table; the first failure ends the call.
        for (const std::string& table : tables) {
            if (!FetchAll(connection.get(), "DESCRIBE " + table, cells) ||
                !FetchAll(connection.get(), "SELECT * FROM " + table, cells)) {
                clock.Fail("a unit table could not be fetched");
                return;
            }
        }
        benchmark::DoNotOptimize(cells);
    };
}

// The model's load over the bare fetch is held to 1.5.
INTERLEAVED_RATIO_GOAL("unit tables load vs bare client fetch", 1.5, "BM_LoadUnitTables", "BM_FetchUnitTablesBare",
                       [](RatioSides& sides) {
                           const Server server;
                           if (!server.problem.empty())
                               return server.problem;
                           auto provinces = std::make_shared<ProvinceList>();
                           auto factions = std::make_shared<FactionTable>();
                           std::string why;
                           if (!FactionKeys(server, *provinces, *factions, why))
                               return why;
                           // The shared handle closes itself with mysql_close when the setup and
                           // every copy of the work are gone, also when connecting fails below.
                           std::shared_ptr<MYSQL> connection(mysql_init(nullptr), mysql_close);
                           // Options must be set before mysql_real_connect; latin1 is asked for on
                           // this bare connection.
                           mysql_options(connection.get(), MYSQL_SET_CHARSET_NAME, "latin1");
                           if (!mysql_real_connect(connection.get(), server.host.c_str(), server.user.c_str(),
                                                   server.password.c_str(), server.database.c_str(), 3306, nullptr,
                                                   CLIENT_MULTI_STATEMENTS))
                               return std::string("cannot connect to the benchmark server");
                           std::vector<std::string> tables;
                           for (const FactionEntry& faction : factions->Entries())
                               tables.push_back(QuoteIdentifier(TextToBytes(faction.key)));
                           sides.subject = LoadUnitTables(provinces, factions);
                           sides.baseline = FetchUnitTablesBare(connection, tables);
                           return std::string();
                       },
                       kServerBoundRounds);

} // namespace
