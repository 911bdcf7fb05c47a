// The mercenary tables and the game's mercenary file at the scale of a large
// campaign: 500 mercenaries, 100 pools of 20 regions, each mercenary offered
// in a quarter of the pools (12,500 entries).
//
// Each goal compares the program's code with the least the same work can
// cost, measured in the same run:
// - export of both tables vs. the same rows sent through the bare client
//   library (one transaction, multi-row INSERTs of about 1 MB, statements
//   prepared before timing);
// - import of both tables (model built) vs. the same two DESCRIBE and SELECT
//   statements fetched into strings through the bare client library;
// - writing "descr_mercenaries.txt" (its text made from the model, then
//   written to a temporary file renamed over the old one) vs. one fwrite of
//   the same bytes over an old file. Both write on disk, in the working
//   folder, and each write starts with the previous one's bytes already on
//   disk.
//
// Each goal's two sides take turns in rounds (ratio_goals.h).
//
// The server comes from the LEVYSCOPE_TEST_DB_* variables (scripts/bench sets
// them); every run works in a database of its own, dropped at the end.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mysql.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "levyscope/data/province_list.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/table_swap.h"
#include "levyscope/mercenary/unit_names.h"
#include "bench_mercenaries.h"
#include "ratio_goals.h"

namespace {

constexpr int kMercenaries = kBenchMercenaries;
constexpr int kRegionsPerPool = kBenchRegionsPerPool;
constexpr int kProvinces = 255;

class BareClient {
public:
    ~BareClient()
    {
        if (handle_)
            mysql_close(handle_);
    }
    bool Open(const std::string& database)
    {
        const char* host = std::getenv("LEVYSCOPE_TEST_DB_HOST");
        const char* user = std::getenv("LEVYSCOPE_TEST_DB_USER");
        const char* password = std::getenv("LEVYSCOPE_TEST_DB_PASSWORD");
        if (!host || !user || !password)
            return false;
        handle_ = mysql_init(nullptr);
        mysql_options(handle_, MYSQL_SET_CHARSET_NAME, "latin1");
        if (!mysql_real_connect(handle_, host, user, password, database.empty() ? nullptr : database.c_str(),
                                3306, nullptr, 0)) {
            mysql_close(handle_);
            handle_ = nullptr;
            return false;
        }
        return true;
    }
    bool Exec(const std::string& sql)
    {
        if (mysql_real_query(handle_, sql.data(), sql.size()) != 0)
            return false;
        if (MYSQL_RES* result = mysql_store_result(handle_))
            mysql_free_result(result);
        return true;
    }
    // Runs the statement and copies every cell into strings.
    size_t Fetch(const std::string& sql, std::vector<std::vector<std::string>>& rows)
    {
        rows.clear();
        if (mysql_real_query(handle_, sql.data(), sql.size()) != 0)
            return 0;
        MYSQL_RES* result = mysql_store_result(handle_);
        if (!result)
            return 0;
        const unsigned columns = mysql_num_fields(result);
        rows.reserve(mysql_num_rows(result));
        while (MYSQL_ROW row = mysql_fetch_row(result)) {
            std::vector<std::string> cells(columns);
            for (unsigned c = 0; c < columns; ++c)
                if (row[c])
                    cells[c] = row[c];
            rows.push_back(std::move(cells));
        }
        mysql_free_result(result);
        return rows.size();
    }

private:
    MYSQL* handle_ = nullptr;
};

struct World {
    std::string error;
    std::string database;
    ProvinceList provinces;
    UnitNameList unitNames;
    std::unique_ptr<MercenaryList> model;
    BareClient bare;
    // The baseline's statements, made once: the same rows the export writes.
    std::vector<std::string> bareStatements;
    std::string fileBytes;
    std::string folder;

    World()
    {
        database = "merc_bench_" + std::to_string(getpid());
        BareClient admin;
        if (!admin.Open("") || !admin.Exec("DROP DATABASE IF EXISTS `" + database + "`") ||
            !admin.Exec("CREATE DATABASE `" + database + "` CHARACTER SET latin1") || !bare.Open(database)) {
            error = "The benchmark database server is not reachable (LEVYSCOPE_TEST_DB_* variables).";
            return;
        }
        Database::Instance().SetConnection(std::getenv("LEVYSCOPE_TEST_DB_HOST"), database,
                                           std::getenv("LEVYSCOPE_TEST_DB_USER"),
                                           std::getenv("LEVYSCOPE_TEST_DB_PASSWORD"), 3306);
        if (!Database::Instance().Connect()) {
            error = "Cannot connect to the benchmark database.";
            return;
        }
        BuildModel();
        BuildBareStatements();
        fileBytes = model->Pools().MercenaryFileBytes();
        // In the working folder, on disk like a game's folder (a memory-backed
        // /tmp would leave out the file system's own work on the bytes).
        char pattern[] = "merc-bench.XXXXXX";
        if (mkdtemp(pattern))
            folder = pattern;
        else
            error = "Cannot make a folder for the written files in the working folder.";
    }

    ~World()
    {
        model.reset();
        if (!folder.empty()) {
            std::remove((folder + "/descr_mercenaries.txt").c_str());
            std::remove((folder + "/fwrite.txt").c_str());
            rmdir(folder.c_str());
        }
        BareClient admin;
        if (admin.Open(""))
            admin.Exec("DROP DATABASE IF EXISTS `" + database + "`");
    }

    void BuildModel()
    {
        char name[64];
        for (int i = 0; i < kProvinces; ++i) {
            std::snprintf(name, sizeof name, "Province %03d", i);
            provinces.Add(BytesToText(name), Colour(static_cast<uint8_t>(i), 1, 2));
        }
        model = MakeBenchMercenaries(provinces, unitNames);
    }

    // The rows as the export lays them out, built here with plain snprintf.
    void BuildBareStatements()
    {
        auto addTable = [this](const std::string& table, const std::vector<std::string>& columns,
                               const std::vector<std::string>& rows) {
            std::string create = "CREATE TABLE `bare_" + table + "` (";
            std::string head = "INSERT INTO `bare_" + table + "` (";
            for (size_t c = 0; c < columns.size(); ++c) {
                create += (c ? ", `" : "`") + columns[c] + "` varchar(" +
                          (table == "Pools" ? "64" : c == 1 ? "256" : "12") + ")";
                head += (c ? ",`" : "`") + columns[c] + "`";
            }
            bareStatements.push_back("DROP TABLE IF EXISTS `bare_" + table + "`");
            bareStatements.push_back(create + ") ENGINE=InnoDB");
            bareStatements.push_back("START TRANSACTION");
            head += ") VALUES ";
            std::string statement;
            for (const std::string& row : rows) {
                if (!statement.empty() && statement.size() + row.size() + 1 > TableSwap::kStatementBytes) {
                    bareStatements.push_back(statement);
                    statement.clear();
                }
                statement += statement.empty() ? head + row : "," + row;
            }
            if (!statement.empty())
                bareStatements.push_back(statement);
            bareStatements.push_back("COMMIT");
        };

        const auto& pools = model->Pools().Pools();
        std::vector<std::string> columns = {"EDU", "mercenary", "data"};
        for (const auto& pool : pools)
            columns.push_back(TextToBytes(pool->Name()));
        std::vector<std::string> rows;
        char cell[64];
        for (const auto& m : model->Mercenaries()) {
            const std::string lead = "('" + std::to_string(m->Id()) + "','" + TextToBytes(m->Name()) + "'";
            std::string flags = lead + ",'Yes'";
            for (const auto& pool : pools)
                flags += m->HasEntryInPool(pool->Name()) ? ",'Yes'" : ",'No'";
            rows.push_back(flags + ")");
            for (int member = 0; member < 6; ++member) {
                std::string row = lead;
                auto add = [&](const MercValues& v) {
                    switch (member) {
                    case 0: std::snprintf(cell, sizeof cell, ",'%d'", v.exp); break;
                    case 1: std::snprintf(cell, sizeof cell, ",'%d'", v.cost); break;
                    case 2: std::snprintf(cell, sizeof cell, ",'%f'", v.replenishLow); break;
                    case 3: std::snprintf(cell, sizeof cell, ",'%f'", v.replenishHigh); break;
                    case 4: std::snprintf(cell, sizeof cell, ",'%d'", v.max); break;
                    default: std::snprintf(cell, sizeof cell, ",'%d'", v.initial); break;
                    }
                    row += cell;
                };
                add(m->UniversalValues());
                for (const auto& pool : pools)
                    add(m->ValuesInPool(pool->Name()));
                rows.push_back(row + ")");
            }
        }
        addTable("mercenaries", columns, rows);

        columns.clear();
        rows.clear();
        for (const auto& pool : pools)
            columns.push_back(TextToBytes(pool->Name()));
        for (int k = 0; k < kRegionsPerPool; ++k) {
            std::string row = "(";
            for (size_t p = 0; p < pools.size(); ++p)
                row += (p ? ",'" : "'") +
                       TextToBytes(provinces.NameAt(static_cast<unsigned>(pools[p]->RegionsRef()[k]))) + "'";
            rows.push_back(row + ")");
        }
        addTable("Pools", columns, rows);
    }
};

World& TheWorld()
{
    static World world;
    return world;
}

// The shared world, or why it cannot be used. Other benchmarks of the
// program point the one connection elsewhere: it is pointed back here.
std::string Ready()
{
    if (!TheWorld().error.empty())
        return TheWorld().error;
    Database::Instance().SetConnection(std::getenv("LEVYSCOPE_TEST_DB_HOST"), TheWorld().database,
                                       std::getenv("LEVYSCOPE_TEST_DB_USER"),
                                       std::getenv("LEVYSCOPE_TEST_DB_PASSWORD"), 3306);
    return Database::Instance().Connect() ? std::string() : "Cannot connect to the benchmark database.";
}

RatioWork ExportTables()
{
    return [](RoundClock& clock) {
        if (ExportMercenaryTables(*TheWorld().model) != MercenaryExportResult::Exported)
            clock.Fail("The export failed.");
    };
}

RatioWork BareInserts()
{
    return [](RoundClock& clock) {
        for (const std::string& statement : TheWorld().bareStatements) {
            if (!TheWorld().bare.Exec(statement)) {
                clock.Fail("A bare statement failed.");
                return;
            }
        }
    };
}

INTERLEAVED_RATIO_GOAL("mercenary tables export vs bare inserts", 1.5, "BM_ExportMercenaryTables",
                       "BM_ExportBaseline_BareInserts", [](RatioSides& sides) {
                           sides.subject = ExportTables();
                           sides.baseline = BareInserts();
                           return Ready();
                       });

RatioWork ImportTables()
{
    return [](RoundClock& clock) {
        World& world = TheWorld();
        auto pools = std::make_unique<PoolList>(world.provinces);
        pools->LoadFromDatabase();
        pools->SetUnitNames(world.unitNames);
        MercenaryList copy(std::move(pools));
        copy.SetUnitNames(world.unitNames);
        if (!copy.LoadFromDatabase() || copy.Mercenaries().size() != kMercenaries)
            clock.Fail("The import failed.");
    };
}

RatioWork BareFetch()
{
    auto rows = std::make_shared<std::vector<std::vector<std::string>>>();
    return [rows](RoundClock& clock) {
        World& world = TheWorld();
        size_t fetched = world.bare.Fetch("DESCRIBE Pools", *rows);
        fetched += world.bare.Fetch("SELECT * FROM Pools", *rows);
        fetched += world.bare.Fetch("DESCRIBE mercenaries", *rows);
        fetched += world.bare.Fetch("SELECT * FROM mercenaries", *rows);
        if (rows->size() != kMercenaries * 7)
            clock.Fail("The bare fetch failed.");
        benchmark::DoNotOptimize(fetched);
    };
}

INTERLEAVED_RATIO_GOAL("mercenary tables import vs bare fetch", 1.5, "BM_ImportMercenaryTables",
                       "BM_ImportBaseline_BareFetch", [](RatioSides& sides) {
                           if (!Ready().empty())
                               return Ready();
                           // Both read what one export wrote.
                           if (ExportMercenaryTables(*TheWorld().model) != MercenaryExportResult::Exported)
                               return std::string("The export failed.");
                           sides.subject = ImportTables();
                           sides.baseline = BareFetch();
                           return std::string();
                       },
                       kServerBoundRounds);

// Puts the file's bytes on disk, outside the measured time: each write then
// starts as a user's does, with no earlier write of the same file still
// going to the disk (the file system would make it wait for that first).
void FlushEarlierWrite(RoundClock& clock, const std::string& path)
{
    clock.Pause();
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        fdatasync(fd);
        close(fd);
    }
    clock.Resume();
}

RatioWork WriteMercenaryFile()
{
    return [](RoundClock& clock) {
        static const std::string bytesPath = TheWorld().folder + "/descr_mercenaries.txt";
        static const wxString path = BytesToText(bytesPath);
        FlushEarlierWrite(clock, bytesPath);
        if (!TheWorld().model->Pools().WriteMercenaryFile(path))
            clock.Fail("Writing the file failed.");
    };
}

// The same bytes, made before, in one fwrite over the same kind of file.
RatioWork FwriteBytes()
{
    return [](RoundClock& clock) {
        static const std::string path = TheWorld().folder + "/fwrite.txt";
        FlushEarlierWrite(clock, path);
        const std::string& bytes = TheWorld().fileBytes;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0)
            clock.Fail("fwrite failed.");
    };
}

INTERLEAVED_RATIO_GOAL("descr_mercenaries.txt vs one fwrite", 2.0, "BM_WriteMercenaryFile",
                       "BM_WriteFileBaseline_Fwrite", [](RatioSides& sides) {
                           sides.subject = WriteMercenaryFile();
                           sides.baseline = FwriteBytes();
                           return Ready();
                       });

} // namespace
