// Table `unitnames`, read by position, against the real server.
#include <gtest/gtest.h>

#include "levyscope/mercenary/unit_names.h"
#include "test_database.h"

namespace {

class UnitNamesTest : public DatabaseTest {};

TEST_F(UnitNamesTest, RowsByPositionFirstIdWins)
{
    // The column names are not used, only their positions.
    Exec("CREATE TABLE unitnames (k VARCHAR(20), n VARCHAR(40), t VARCHAR(40), extra INT)");
    // The first column is read as a leading integer: '12abc' gives 12, 'abc' gives 0, ' -5' gives
    // −5, and a number beyond the int32 range is held at the maximum.
    Exec("INSERT INTO unitnames VALUES ('120', 'Archers', 'merc archers', 1), "
         "('12abc', 'Twelve', 'twelve', 2), ('abc', 'Nothing', 'zero', 3), "
         "('120', 'Second', 'second', 4), (' -5', 'Negative', NULL, 5), "
         "('99999999999', 'Huge', 'huge', 6)");
    UnitNameList names;
    ASSERT_TRUE(names.LoadFromDatabase());
    // Rows with equal ids are all kept.
    ASSERT_EQ(6u, names.Units().size());

    struct Case {
        int32_t id;
        const char* name;
        const char* type;
    };
    const Case cases[] = {{120, "Archers", "merc archers"},
                          {12, "Twelve", "twelve"},
                          {0, "Nothing", "zero"},
                          {-5, "Negative", ""},
                          {2147483647, "Huge", "huge"},
                          {77, "", ""}};
    for (const auto& c : cases) {
        // FindById answers the first row with that id, so 120 finds Archers. A NULL type reads as
        // empty text, and an unknown id gives an empty unit whose id is 0.
        const UnitName unit = names.FindById(c.id);
        EXPECT_EQ(c.name, unit.name) << c.id;
        EXPECT_EQ(c.type, unit.eduType) << c.id;
        EXPECT_EQ(c.name[0] ? c.id : 0, unit.id) << c.id;
    }
    EXPECT_EQ("Second", names.Units()[3].name); // rows stay in server order
}

TEST_F(UnitNamesTest, UnreadableTablesLoadNothing)
{
    struct Case {
        const char* setup;
    };
    // A missing table, a table with no rows and a table with fewer than three columns all load
    // nothing.
    const Case cases[] = {
        {""}, // no table
        {"CREATE TABLE unitnames (a INT, b TEXT, c TEXT)"},
        {"CREATE TABLE unitnames (a INT, b TEXT); INSERT INTO unitnames VALUES (1, 'x')"},
    };
    for (const auto& c : cases) {
        // Each case starts from no table, because every iteration of the loop shares the fixture's
        // database.
        Exec("DROP TABLE IF EXISTS unitnames");
        if (*c.setup)
            Exec(c.setup);
        UnitNameList names;
        EXPECT_FALSE(names.LoadFromDatabase()) << c.setup;
        EXPECT_TRUE(names.Units().empty()) << c.setup;
    }
}

} // namespace
