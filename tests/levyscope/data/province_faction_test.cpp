// Provinces and factions: their local files (against hand-written bytes),
// their tables on the real server, and the lookups.
#include <gtest/gtest.h>

#include "levyscope/data/faction_table.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "temp_dir.h"
#include "test_database.h"

namespace {

// Cuts text longer than the width and pads shorter text with zero bytes, so a field is always
// exactly width bytes.
std::string Field(const std::string& text, size_t width)
{
    std::string out = text.substr(0, width);
    out.resize(width, '\0');
    return out;
}

// A province record is a 64-byte name field followed by the red, green and blue bytes, 67 bytes in
// all.
std::string ProvinceRecord(const std::string& name, uint8_t r, uint8_t g, uint8_t b)
{
    return Field(name, 64) + std::string{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
}

// ---- Provinces -----------------------------------------------------------

TEST(ProvinceFile, ReadsTheDocumentedLayout)
{
    TempDir dir;
    const std::string name64(64, 'N');
    // Count 3, then a plain name, then a name with a byte above 127 that is read through
    // BytesToText, then a name filling all 64 bytes with no zero after it.
    TempDir::WriteFile(dir / "province.pd", std::string("\x03", 1) +
                                                ProvinceRecord("Aquitania", 10, 20, 30) +
                                                ProvinceRecord("Caf\xE9", 255, 0, 1) +
                                                ProvinceRecord(name64, 1, 2, 3));
    ProvinceList list;
    ASSERT_TRUE(list.LoadFromFile(dir / "province.pd"));
    ASSERT_EQ(3u, list.Count());
    EXPECT_EQ("Aquitania", list.NameAt(0));
    EXPECT_EQ(BytesToText("Caf\xE9"), list.NameAt(1));
    EXPECT_EQ(BytesToText(name64), list.NameAt(2));
    EXPECT_EQ(Colour(255, 0, 1), list.ColourAt(1));
    // The colour lookup finds the third record by its exact red, green and blue.
    EXPECT_EQ(2, list.IndexOfColour(Colour(1, 2, 3)));
}

TEST(ProvinceFile, WritesTheDocumentedLayout)
{
    TempDir dir;
    ProvinceList list;
    list.Add("Aquitania", Colour(10, 20, 30));
    // The 65-byte name is cut to the 64 bytes the field holds on save, and loading the file back
    // gives those 64 bytes.
    list.Add(BytesToText(std::string(65, 'L')), Colour(7, 8, 9));  // cut to 64
    ASSERT_TRUE(list.SaveToFile(dir / "province.pd"));
    EXPECT_EQ(std::string("\x02", 1) + ProvinceRecord("Aquitania", 10, 20, 30) +
                  ProvinceRecord(std::string(64, 'L'), 7, 8, 9),
              TempDir::ReadFile(dir / "province.pd"));

    ProvinceList back;
    ASSERT_TRUE(back.LoadFromFile(dir / "province.pd"));
    EXPECT_EQ(BytesToText(std::string(64, 'L')), back.NameAt(1));
}

TEST(ProvinceFile, FailuresAndEmptyFiles)
{
    TempDir dir;
    ProvinceList missing;
    EXPECT_FALSE(missing.LoadFromFile(dir / "nothing.pd"));

    TempDir::WriteFile(dir / "empty.pd", "");
    ProvinceList noCount;
    // An empty file lacks even the count byte, so the load fails.
    EXPECT_FALSE(noCount.LoadFromFile(dir / "empty.pd"));

    // A count of 0 ends the read, so the bytes after it are ignored and the load succeeds.
    TempDir::WriteFile(dir / "zero.pd", std::string(1, '\0') + "trailing bytes are not read");
    ProvinceList zero;
    EXPECT_TRUE(zero.LoadFromFile(dir / "zero.pd"));
    EXPECT_EQ(0u, zero.Count());

    // Two records promised, the second cut inside its colour.
    TempDir::WriteFile(dir / "cut.pd", std::string("\x02", 1) + ProvinceRecord("One", 1, 1, 1) +
                                           Field("Two", 64) + "\x05\x06");
    ProvinceList cut;
    // The file is 1 + 67 + 64 + 2 bytes, one byte short of the second record. The load fails but
    // keeps the first, complete record.
    EXPECT_FALSE(cut.LoadFromFile(dir / "cut.pd"));
    ASSERT_EQ(1u, cut.Count());
    EXPECT_EQ("One", cut.NameAt(0));
}

TEST(ProvinceLookups, ExactFirstMatchAndOutOfRange)
{
    ProvinceList list;
    list.Add("Rome", Colour(1, 2, 3));
    list.Add("rome", Colour(4, 5, 6));
    list.Add("Rome", Colour(7, 8, 9));
    list.Add("Blank", Colour(1, 2, 3));

    // IndexOf is exact and case-sensitive and gives the first match, so Rome is 0 even though
    // entry 2 has the same name. A trailing blank finds nothing.
    EXPECT_EQ(0, list.IndexOf("Rome"));
    EXPECT_EQ(1, list.IndexOf("rome"));
    EXPECT_EQ(-1, list.IndexOf("ROME"));
    EXPECT_EQ(-1, list.IndexOf("Rome "));
    // IndexOfColour also gives the first match: entries 0 and 3 share this colour.
    EXPECT_EQ(0, list.IndexOfColour(Colour(1, 2, 3)));
    EXPECT_EQ("Rome", list.NameOfColour(Colour(1, 2, 3, 17)));  // alpha does not count
    EXPECT_EQ(-1, list.IndexOfColour(kWhite));
    EXPECT_EQ("", list.NameOfColour(kWhite));

    // 4 equals the count, and the largest unsigned value is far past it. Both give an empty name
    // and white.
    for (unsigned index : {4u, static_cast<unsigned>(-1)}) {
        EXPECT_EQ("", list.NameAt(index));
        EXPECT_EQ(kWhite, list.ColourAt(index));
    }
}

// Column names of tables are looked up by their bytes: the answer must be
// IndexOf's for the text of those bytes, first match included.
TEST(ProvinceLookups, ByBytesAnswersAsByTheTextOfTheBytes)
{
    ProvinceList list;
    list.Add("Rome", Colour(1, 2, 3));
    list.Add("rome", Colour(4, 5, 6));
    list.Add("Rome", Colour(7, 8, 9));
    list.Add(BytesToText("Caf\xE9"), Colour(1, 1, 1));
    list.Add(wxString(L"Caf\x0100"), Colour(2, 2, 2));  // no bytes can name it
    list.Add("", Colour(3, 3, 3));
    list.Add(BytesToText(std::string("a\0b", 3)), Colour(4, 4, 4));
    list.Add(BytesToText("Caf\xE9"), Colour(5, 5, 5));

    const std::string names[] = {"Rome", "rome", "ROME", "Rome ", "Caf\xE9", "Caf\xC4\x80",
                                 "Caf", "", std::string("a\0b", 3), "a"};
    // IndexOfBytes must agree with IndexOf on the text of each byte string, including the strings
    // that match nothing.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(list.IndexOf(BytesToText(name)), list.IndexOfBytes(name));
    }
    EXPECT_EQ(0, list.IndexOfBytes("Rome"));
    // The byte name held at both 3 and 7 gives 3, the first.
    EXPECT_EQ(3, list.IndexOfBytes("Caf\xE9"));
    // The empty name matches the empty entry at 5.
    EXPECT_EQ(5, list.IndexOfBytes(""));
    // The zero byte is part of the name, so all three bytes match entry 6, while a lone a matches
    // nothing.
    EXPECT_EQ(6, list.IndexOfBytes(std::string("a\0b", 3)));
    EXPECT_EQ(-1, list.IndexOfBytes("a"));

    // A copy looks up the same.
    const ProvinceList copy = list;
    // The copy answers as the original does; rome is still 1.
    EXPECT_EQ(1, copy.IndexOfBytes("rome"));
}

TEST(LocalFiles, MoreEntriesThanTheCountByteCanSayAreRefusedAndTheOldFileStays)
{
    TempDir dir;
    ProvinceList provinces;
    FactionTable factions;
    // Each list gets 256 entries, one more than a count byte can hold, so both saves refuse and
    // the old files remain.
    for (int i = 0; i < 256; ++i) {
        provinces.Add(wxString::Format("P%d", i), Colour(1, 2, 3));
        factions.Add(wxString::Format("F%d", i), wxString::Format("k%d", i));
    }
    TempDir::WriteFile(dir / "province.pd", "old");
    TempDir::WriteFile(dir / "factions.fd", "old");
    EXPECT_FALSE(provinces.SaveToFile(dir / "province.pd"));
    EXPECT_FALSE(factions.SaveToFile(dir / "factions.fd"));
    EXPECT_EQ("old", TempDir::ReadFile(dir / "province.pd"));
    EXPECT_EQ("old", TempDir::ReadFile(dir / "factions.fd"));
}

TEST(ProvinceFile, SaveIntoAMissingFolderFailsAndKeepsNothing)
{
    TempDir dir;
    ProvinceList list;
    list.Add("A", Colour(1, 1, 1));
    // A save into a folder that does not exist answers false.
    EXPECT_FALSE(list.SaveToFile(dir / "no/such/folder/province.pd"));
}

class ProvinceTable : public DatabaseTest {};

TEST_F(ProvinceTable, LoadsRowsInServerOrderWithLowByteColours)
{
    // The colour columns hold text and the extra fifth column is ignored; only the first four
    // columns are read.
    Exec("CREATE TABLE province (name VARCHAR(64), r VARCHAR(10), g VARCHAR(10), b VARCHAR(10), extra INT)");
    Exec("INSERT INTO province VALUES ('Gallia', '300', '20', 'x', 9), ('Caf\xE9', '1', '2', '3', NULL)");
    ProvinceList list;
    ASSERT_TRUE(list.LoadFromDatabase());
    ASSERT_EQ(2u, list.Count());
    EXPECT_EQ("Gallia", list.NameAt(0));
    // Colours keep the low byte of the number: 300 gives 300 − 256 = 44, and x, which is no
    // number, gives 0.
    EXPECT_EQ(Colour(44, 20, 0), list.ColourAt(0));
    EXPECT_EQ(BytesToText("Caf\xE9"), list.NameAt(1));
}

TEST_F(ProvinceTable, ColumnCountDecides)
{
    Exec("CREATE TABLE province (name TEXT, r INT, g INT, b INT)");
    ProvinceList empty;
    // Four columns and no rows make a valid, empty table.
    EXPECT_TRUE(empty.LoadFromDatabase());
    EXPECT_EQ(0u, empty.Count());

    Exec("DROP TABLE province; CREATE TABLE province (name TEXT, r INT, g INT)");
    Exec("INSERT INTO province VALUES ('A', 1, 2)");
    ProvinceList three;
    // With only three columns the load fails even though a row is there, and nothing is added.
    EXPECT_FALSE(three.LoadFromDatabase());
    EXPECT_EQ(0u, three.Count());

    Exec("DROP TABLE province");
    ProvinceList none;
    // A table that does not exist fails.
    EXPECT_FALSE(none.LoadFromDatabase());
}

// ---- Factions ------------------------------------------------------------

std::string FactionRecord(const std::string& key, const std::string& name)
{
    // A faction record is the 32-byte key field followed by the 32-byte name field, 64 bytes in
    // all.
    return Field(key, 32) + Field(name, 32);
}

TEST(FactionFile, ReadsAndWritesTheDocumentedLayout)
{
    TempDir dir;
    const std::string name32(32, 'F');
    // Count 2, then two records; the second name fills all 32 bytes with no zero after it.
    const std::string bytes = std::string("\x02", 1) + FactionRecord("romans_julii", "Julii") +
                              FactionRecord("gauls", name32);
    TempDir::WriteFile(dir / "in.fd", bytes);
    FactionTable table;
    ASSERT_TRUE(table.LoadFromFile(dir / "in.fd"));
    ASSERT_EQ(2u, table.Entries().size());
    EXPECT_EQ("romans_julii", table.KeyOf("Julii"));
    EXPECT_EQ("gauls", table.KeyOf(BytesToText(name32)));

    ASSERT_TRUE(table.SaveToFile(dir / "out.fd"));
    // Saving what was loaded gives back exactly the same bytes.
    EXPECT_EQ(bytes, TempDir::ReadFile(dir / "out.fd"));
}

TEST(FactionFile, CountsAndCutFiles)
{
    TempDir dir;
    // The count byte 200 is above 127 and still gives 200 entries, so it is read as an unsigned
    // byte.
    std::string two_hundred(1, static_cast<char>(200));
    for (int i = 0; i < 200; ++i)
        two_hundred += FactionRecord("key" + std::to_string(i), "name" + std::to_string(i));
    TempDir::WriteFile(dir / "200.fd", two_hundred);
    FactionTable many;
    ASSERT_TRUE(many.LoadFromFile(dir / "200.fd"));
    EXPECT_EQ(200u, many.Entries().size());
    EXPECT_EQ("key199", many.KeyOf("name199"));

    TempDir::WriteFile(dir / "zero.fd", std::string(1, '\0'));
    FactionTable zero;
    EXPECT_TRUE(zero.LoadFromFile(dir / "zero.fd"));
    EXPECT_TRUE(zero.Entries().empty());

    // The second record has its 32-byte key but only 5 of its 32 name bytes, so the load fails and
    // keeps the first record.
    TempDir::WriteFile(dir / "cut.fd", std::string("\x02", 1) + FactionRecord("a", "A") +
                                           Field("b", 32) + "Bname");
    FactionTable cut;
    EXPECT_FALSE(cut.LoadFromFile(dir / "cut.fd"));
    EXPECT_EQ(1u, cut.Entries().size());

    FactionTable missing;
    EXPECT_FALSE(missing.LoadFromFile(dir / "none.fd"));
}

TEST(FactionLookups, KeyOfIsExact)
{
    FactionTable table;
    // Two factions share one name, and KeyOf gives the first key. Lookups are case-sensitive, and
    // an unknown name gives the empty key.
    table.Add("Julii", "romans_julii");
    table.Add("Julii", "second");
    EXPECT_EQ("romans_julii", table.KeyOf("Julii"));
    EXPECT_EQ("", table.KeyOf("julii"));
    EXPECT_EQ("", table.KeyOf("Unknown"));
}

class FactionsTable : public DatabaseTest {};

TEST_F(FactionsTable, LoadsKeyAndNameByPosition)
{
    // Key and name are taken by position, from the first and second columns whatever they are
    // called. The third column is ignored.
    Exec("CREATE TABLE factions (k VARCHAR(32), n VARCHAR(32), more INT)");
    Exec("INSERT INTO factions VALUES ('romans_julii', 'Julii', 1), ('', NULL, 2)");
    FactionTable table;
    ASSERT_TRUE(table.LoadFromDatabase());
    ASSERT_EQ(2u, table.Entries().size());
    EXPECT_EQ("romans_julii", table.KeyOf("Julii"));
    // A NULL name and an empty key both load as empty text.
    EXPECT_EQ("", table.Entries()[1].name);
    EXPECT_EQ("", table.Entries()[1].key);
}

TEST_F(FactionsTable, OneColumnOrMissingTableFails)
{
    Exec("CREATE TABLE factions (k VARCHAR(32))");
    Exec("INSERT INTO factions VALUES ('x')");
    FactionTable one;
    // A table with one column fails and loads nothing, even though it has a row.
    EXPECT_FALSE(one.LoadFromDatabase());
    EXPECT_TRUE(one.Entries().empty());

    Exec("DROP TABLE factions; CREATE TABLE factions (k TEXT, n TEXT)");
    FactionTable empty;
    // Two columns and no rows load as an empty table.
    EXPECT_TRUE(empty.LoadFromDatabase());

    Exec("DROP TABLE factions");
    FactionTable none;
    EXPECT_FALSE(none.LoadFromDatabase());
}

} // namespace
