/*
 * Turns a generated demo world into the program's data twice: as the local data files under
 * folder/Data/ and as one SQL script of CREATE TABLE and INSERT statements. WriteLocalFiles copies
 * provinces, factions, governments and each faction's units into the program's own data classes
 * and saves them one file after another. SqlScript first makes the mercenary data, then writes
 * tables whose rows follow the order of the local files, since the tables have no keys. Names stay
 * byte strings, passed through BytesToText for the classes and through Literal or QuoteIdentifier
 * for SQL.
 */
#include "data_files.h"

#include <utility>

#include "mercenaries.h"
#include "sql_writer.h"

#include "levyscope/data/faction_table.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

namespace {

wxString Path(const std::string& path)
{
    return wxString::FromUTF8(path);
}

} // namespace

bool WriteLocalFiles(const DemoWorld& world, const std::string& folder, std::string& error)
{
    ProvinceList provinces;
    for (const DemoProvince& province : world.provinces)
        provinces.Add(BytesToText(province.name), province.colour);

    FactionTable factions;
    for (const DemoFaction& faction : world.factions)
        factions.Add(BytesToText(faction.name), BytesToText(faction.key));

    // Built only after both lists above are filled and given them; each faction's government bytes
    // are then added in faction order.
    GovernmentList governments(provinces, factions);
    for (const DemoFaction& faction : world.factions) {
        Government government(BytesToText(faction.key));
        government.SetBytes(faction.government);
        governments.Add(government);
    }

    FactionUnitLists lists;
    for (const DemoFaction& faction : world.factions) {
        // One unit list per faction, in faction order; lists.back() is the list just pushed, so
        // each unit lands in its own faction's list.
        lists.push_back(std::make_unique<FactionUnitList>(BytesToText(faction.name), faction.key));
        for (const DemoUnit& unit : faction.units) {
            const DemoUnitType& type = world.TypeOf(unit);
            UnitRecord record(BytesToText(type.name));
            record.SetEdu(type.edu);
            record.SetMicComplex(type.complex);
            record.SetMicLevel(type.level);
            record.SetFlags(unit.flags);
            lists.back()->Append(record);
        }
    }

    const std::string data = folder + "/Data/";
    // The saves run in this order and stop at the first failure, whose file alone is named in
    // error; later files are not written. The result is error.empty(), so error must be empty on
    // entry.
    if (!provinces.SaveToFile(Path(data + "province.pd")))
        error = "Could not write " + data + "province.pd";
    else if (!factions.SaveToFile(Path(data + "factions.fd")))
        error = "Could not write " + data + "factions.fd";
    else if (!governments.SaveToFile(Path(data + "gov.gd")))
        error = "Could not write " + data + "gov.gd";
    else if (!SaveUnitFile(Path(data + "unit.ud"), lists))
        error = "Could not write " + data + "unit.ud";
    return error.empty();
}

bool SqlScript(const DemoWorld& world, std::string& sql, std::string& error)
{
    DemoMercenaries mercenaries;
    // Mercenaries come first: if they fail, error holds the reason and sql is left as it was.
    if (!MakeMercenaries(world, mercenaries, error))
        return false;
    sql.clear();
    sql += "-- Levyscope demo data, seed " + std::to_string(world.options.seed) + ": " +
           std::to_string(world.provinces.size()) + " provinces, " +
           std::to_string(world.factions.size()) + " factions, " +
           std::to_string(world.options.units) + " units per faction.\n";
    sql += "-- Names are ISO-8859-1 bytes. Tables have no keys, so rows come back in the\n"
           "-- order written here, which is the order of the local data files.\n";
    sql += "SET NAMES latin1;\n";

    CreateTable(sql, "factions", "  `key` VARCHAR(32) NOT NULL,\n  `name` VARCHAR(32) NOT NULL");
    {
        InsertWriter insert(sql, "factions");
        for (const DemoFaction& faction : world.factions)
            insert.Row(Literal(faction.key) + ", " + Literal(faction.name));
    }

    CreateTable(sql, "province",
                "  `name` VARCHAR(64) NOT NULL,\n  `red` INT NOT NULL,\n  `green` INT NOT NULL,\n"
                "  `blue` INT NOT NULL");
    {
        InsertWriter insert(sql, "province");
        for (const DemoProvince& p : world.provinces)
            insert.Row(Literal(p.name) + ", " + std::to_string(p.colour.red) + ", " +
                       std::to_string(p.colour.green) + ", " + std::to_string(p.colour.blue));
    }

    // Each province becomes a column of governments, quoted as an identifier since its name is
    // data; the values below are written in that same column order.
    std::string provinceColumns;
    for (const DemoProvince& p : world.provinces)
        provinceColumns += ",\n  " + QuoteIdentifier(p.name) + " VARCHAR(2) NOT NULL DEFAULT ''";

    CreateTable(sql, "governments", "  `government` VARCHAR(32) NOT NULL" + provinceColumns);
    {
        InsertWriter insert(sql, "governments");
        for (const DemoFaction& faction : world.factions) {
            std::string values = Literal(faction.key);
            // Only 'H' and 'E' are kept; any other byte becomes an empty string, matching the
            // column default. For the bytes H, 0, E the row gets 'H', '', 'E'.
            for (uint8_t byte : faction.government)
                values += byte == 'H' ? ", 'H'" : byte == 'E' ? ", 'E'" : ", ''";
            insert.Row(values);
        }
    }

    std::string flagColumns;
    for (const DemoProvince& p : world.provinces)
        flagColumns += ",\n  " + QuoteIdentifier(p.name) + " CHAR(1) NOT NULL DEFAULT '0'";
    // Each faction gets a table named by its key, with the four unit columns and then one flag
    // column per province; a unit's flags are written in order, any non-zero flag as '1', so flags
    // 0, 2 give '0', '1'.
    for (const DemoFaction& faction : world.factions) {
        CreateTable(sql, faction.key,
                    "  `UNIT_NAME` VARCHAR(64) NOT NULL,\n  `EDU` INT NOT NULL,\n"
                    "  `MIC_C` INT NOT NULL,\n  `MIC` INT NOT NULL" + flagColumns);
        InsertWriter insert(sql, faction.key);
        for (const DemoUnit& unit : faction.units) {
            const DemoUnitType& type = world.TypeOf(unit);
            std::string values = Literal(type.name) + ", " + std::to_string(type.edu) + ", " +
                                 std::to_string(type.complex) + ", " + std::to_string(type.level);
            for (uint8_t flag : unit.flags)
                values += flag ? ", '1'" : ", '0'";
            insert.Row(values);
        }
    }

    CreateTable(sql, "unitnames",
                "  `id` INT NOT NULL,\n  `name` VARCHAR(64) NOT NULL,\n  `type` VARCHAR(64) NOT NULL");
    {
        InsertWriter insert(sql, "unitnames");
        // Base types are listed before mercenary types, each row taking the type's edu as its id;
        // std::as_const makes both pointers the same const type for the list.
        for (const std::vector<DemoUnitType>* types : {&world.types, &std::as_const(mercenaries.types)})
            for (const DemoUnitType& type : *types)
                insert.Row(std::to_string(type.edu) + ", " + Literal(type.name) + ", " + Literal(type.typeName));
    }

    // The mercenary tables are added as ready-made SQL text.
    sql += mercenaries.tables;

    // Version 1: newer than the "0" a program holds after loading, so the
    // mercenary data above are loaded; the lock is free.
    CreateTable(sql, "versionControl",
                "  `user` VARCHAR(64) NOT NULL DEFAULT '',\n  `version` VARCHAR(32) NOT NULL DEFAULT '0'");
    sql += "INSERT INTO `versionControl` VALUES ('', '1');\n";

    // REDIRECT is created empty: no row is inserted.
    CreateTable(sql, "REDIRECT",
                "  `host` VARCHAR(255) NOT NULL,\n  `database` VARCHAR(255) NOT NULL,\n"
                "  `user` VARCHAR(255) NOT NULL,\n  `password` VARCHAR(255) NOT NULL");
    return true;
}
