// Governments: the file "Data/gov.gd" against fixtures written from its
// format (a count byte; per government a 32-byte name, a byte count and the
// province bytes), the homeland/expansion answers, the highlight blocks, and
// table `governments` on the real throwaway server.
#include <filesystem>
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "levyscope/data/faction_table.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "recording_ui.h"
#include "temp_dir.h"
#include "test_database.h"

namespace {

// Laid out as the format says: count byte 2; then "rome" padded to 32 bytes, count 4 and the bytes
// H, E, a zero and a blank; then a name that fills all 32 bytes with no zero after it, and a count
// of 0. That makes 1 + 37 + 33 = 71 bytes.
const std::string kTwoGovernments = Bytes({2}) +
                                    Padded("rome", 32) + Bytes({4, 'H', 'E', 0, ' '}) +
                                    std::string(32, 'g') + Bytes({0});

// Takes the name as raw bytes through BytesToText, so tests can give names that are empty or
// longer than the field, and takes the province bytes exactly as they go into the file.
Government MakeGovernment(const std::string& name, const std::string& bytes)
{
    Government government(BytesToText(name));
    government.SetBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return government;
}

class GovernmentListTest : public ::testing::Test {
protected:
    GovernmentListTest()
    {
        for (const char* name : {"Alba", "Britannia", "Corsica", "Dacia"})
            provinces_.Add(wxString::FromAscii(name), Colour(1, 2, 3));
        factions_.Add(wxS("Rome"), wxS("rome"));
        factions_.Add(wxS("Gaul"), wxS("gaul"));
    }

    ProvinceList provinces_;
    FactionTable factions_;
    // Declared after provinces_ and factions_, so those members are built first and already exist
    // when the list is given references to them; moving this line above them would hand the list
    // members not yet constructed.
    GovernmentList list_{provinces_, factions_};
};

TEST_F(GovernmentListTest, ReadsTheFixture)
{
    TempDir dir;
    TempDir::WriteFile(dir / "gov.gd", kTwoGovernments);
    ASSERT_TRUE(list_.LoadFromFile(Path(dir / "gov.gd")));
    ASSERT_EQ(2u, list_.Count());

    // For H, E, zero, blank: H at 0 is the homeland and E at 1 the expansion. The zero byte and
    // the blank both count as others, which gives 2 and 3.
    const Government& rome = list_.At(0);
    EXPECT_EQ(wxS("rome"), rome.Name());
    EXPECT_EQ(4u, rome.ProvinceCount());
    EXPECT_EQ(1u, rome.HomelandCount());
    EXPECT_EQ(1u, rome.ExpansionCount());
    EXPECT_EQ(std::vector<int>({0}), rome.Homelands());
    EXPECT_EQ(std::vector<int>({1}), rome.Expansions());
    EXPECT_EQ(std::vector<int>({2, 3}), rome.Others());

    // A name that fills its field with no zero byte is read at full width, all 32 g's.
    EXPECT_EQ(std::string(32, 'g'), TextToBytes(list_.At(1).Name()));
    EXPECT_EQ(0u, list_.At(1).ProvinceCount());
    EXPECT_TRUE(list_.At(1).Others().empty());
}

TEST_F(GovernmentListTest, WritesTheFixture)
{
    // The zero byte inside the province bytes is written as it is. The 40-byte name is cut to the
    // 32 bytes the field holds, so the output matches the fixture exactly.
    list_.Add(MakeGovernment("rome", std::string("HE\0 ", 4)));
    list_.Add(MakeGovernment(std::string(40, 'g'), ""));
    TempDir dir;
    ASSERT_TRUE(list_.SaveToFile(Path(dir / "gov.gd")));
    EXPECT_EQ(kTwoGovernments, TempDir::ReadFile(dir / "gov.gd"));
}

TEST_F(GovernmentListTest, EmptyFileCountLoadsNothing)
{
    TempDir dir;
    // A count of 0 with nothing after it is a whole, empty file and loads. A file that is not
    // there fails.
    TempDir::WriteFile(dir / "gov.gd", Bytes({0}));
    EXPECT_TRUE(list_.LoadFromFile(Path(dir / "gov.gd")));
    EXPECT_EQ(0u, list_.Count());
    EXPECT_FALSE(list_.LoadFromFile(Path(dir / "missing.gd")));
}

TEST_F(GovernmentListTest, IncompleteFileFailsAndKeepsCompleteGovernments)
{
    // The second government starts at byte 38: the count byte, then the first government's 32 name
    // bytes, its count byte and its 4 province bytes.
    const size_t second = 1 + 33 + 4;
    // Cut at 10, the first name is partial. At 36 the first government has only 2 of its 4 bytes.
    // At 38 + 31 the last name lacks a byte, and at 38 + 32 only the last count byte is gone. kept
    // is how many governments were wholly read before the cut; they stay in the list although the
    // load answers false.
    const struct { const char* what; std::string bytes; size_t kept; } cases[] = {
        {"empty", std::string(), 0},
        {"inside the first name", kTwoGovernments.substr(0, 10), 0},
        {"inside the first bytes", kTwoGovernments.substr(0, 1 + 33 + 2), 0},
        {"inside the last name", kTwoGovernments.substr(0, second + 31), 1},
        {"last count missing", kTwoGovernments.substr(0, second + 32), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GovernmentList list(provinces_, factions_);
        TempDir dir;
        TempDir::WriteFile(dir / "gov.gd", c.bytes);
        EXPECT_FALSE(list.LoadFromFile(Path(dir / "gov.gd")));
        EXPECT_EQ(c.kept, list.Count());
    }
}

TEST_F(GovernmentListTest, RefusesWhatTheFormatCannotHoldAndKeepsTheOldFile)
{
    // Count bytes cap both the province bytes of one government and the number of governments at
    // 255. The 256th of either is refused, and the old file is not replaced.
    const struct { const char* what; size_t governments; size_t bytes; bool accepted; } cases[] = {
        {"255 province bytes", 1, 255, true},
        {"256 province bytes", 1, 256, false},
        {"255 governments", 255, 0, true},
        {"256 governments", 256, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GovernmentList list(provinces_, factions_);
        for (size_t i = 0; i < c.governments; ++i)
            list.Add(MakeGovernment("g", std::string(c.bytes, 'H')));
        TempDir dir;
        TempDir::WriteFile(dir / "gov.gd", "old contents");
        EXPECT_EQ(c.accepted, list.SaveToFile(Path(dir / "gov.gd")));
        const std::string written = TempDir::ReadFile(dir / "gov.gd");
        // Each government takes 33 bytes plus its province bytes, after one count byte: 1 + 1 ×
        // (33 + 255) = 289, and 1 + 255 × 33 = 8416.
        if (c.accepted)
            EXPECT_EQ(1 + c.governments * (33 + c.bytes), written.size());
        else
            EXPECT_EQ("old contents", written);
    }
}

TEST_F(GovernmentListTest, FailedWriteKeepsTheOldFile)
{
    // Twenty governments of 33 + 200 = 233 bytes each make a 4661-byte file. That is well past the
    // 1000-byte limit below, so the write fails part way.
    for (int i = 0; i < 20; ++i)
        list_.Add(MakeGovernment("g", std::string(200, 'E')));
    TempDir dir;
    TempDir::WriteFile(dir / "gov.gd", "old contents");
    bool saved;
    {
        // The limit lives only in this block, so it is lifted before the checks read the file and
        // before the save into the missing folder.
        FileSizeLimit limit(1000);
        saved = list_.SaveToFile(Path(dir / "gov.gd"));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ("old contents", TempDir::ReadFile(dir / "gov.gd"));
    // A single entry in the folder shows the failed save left no temporary file beside the old
    // one.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.path()),
                               std::filesystem::directory_iterator()));
    EXPECT_FALSE(list_.SaveToFile(Path(dir / "missing/gov.gd")));
}

TEST_F(GovernmentListTest, AnswersByFactionNameThroughItsKey)
{
    // For H, E, x, blank, H: homelands are at 0 and 4 and the expansion at 1. The x at 2 is
    // neither.
    list_.Add(MakeGovernment("rome", "HEx H"));
    // HasGovernment takes a faction name, turns it into that faction's key (Rome gives rome) and
    // looks for a government of that name. Both steps are exact, so ROME finds no faction.
    EXPECT_TRUE(list_.HasGovernment(wxS("Rome")));
    EXPECT_FALSE(list_.HasGovernment(wxS("rome")));  // a key is no faction name
    EXPECT_FALSE(list_.HasGovernment(wxS("Gaul")));  // known faction, no government
    EXPECT_FALSE(list_.HasGovernment(wxS("ROME")));

    EXPECT_TRUE(list_.IsHomeland(0, wxS("Rome")));
    EXPECT_TRUE(list_.IsHomeland(4, wxS("Rome")));
    EXPECT_FALSE(list_.IsHomeland(1, wxS("Rome")));
    EXPECT_TRUE(list_.IsExpansion(1, wxS("Rome")));
    EXPECT_FALSE(list_.IsExpansion(2, wxS("Rome")));
    // Indexes are checked against the byte count, so 5 and the largest unsigned value both answer
    // false instead of reading past the bytes.
    EXPECT_FALSE(list_.IsHomeland(5, wxS("Rome")));  // index equal to the byte count
    EXPECT_FALSE(list_.IsHomeland(static_cast<unsigned>(-1), wxS("Rome")));
    EXPECT_FALSE(list_.IsHomeland(0, wxS("Gaul")));

    // Unknown factions have the empty key, which only a nameless government bears.
    EXPECT_FALSE(list_.HasGovernment(wxS("Nobody")));
    // This nameless government follows rome in the list, and its single E makes province 0 an
    // expansion for any unknown faction.
    list_.Add(MakeGovernment("", "E"));
    EXPECT_TRUE(list_.HasGovernment(wxS("Nobody")));
    EXPECT_TRUE(list_.IsExpansion(0, wxS("Nobody")));
}

TEST_F(GovernmentListTest, HighlightsComeInHomelandExpansionOtherBlocks)
{
    // Bytes by index: 0 H, 1 E, 2 lower-case h, 3 blank, 4 E, 5 zero, 6 H. Only upper-case H and E
    // count, so 2, 3 and 5 are others.
    list_.Add(MakeGovernment("rome", std::string("HEh E\0H", 7)));
    const Colour h = GovernmentList::kHomelandColour;
    const Colour e = GovernmentList::kExpansionColour;
    const Colour o = GovernmentList::kOtherColour;
    EXPECT_EQ(Colour(225, 223, 49), h);
    EXPECT_EQ(Colour(79, 255, 0), e);
    EXPECT_EQ(Colour(179, 157, 156), o);

    // No map yet: nothing to show on.
    EXPECT_TRUE(list_.Highlights(wxS("Rome"), true, true, true).empty());
    // Records each list the map is asked to show. The list must use HighlightProvinces only, so
    // any call to HighlightColours fails the test.
    struct RecordingMap : MapView {
        std::vector<HighlightList> shown;
        void HighlightColours(const std::vector<Colour>&, const Colour&) override { ADD_FAILURE(); }
        void HighlightProvinces(const HighlightList& l) override { shown.push_back(l); }
    } map;
    list_.SetMap(&map);
    auto& shown = map.shown;

    // Highlights come as homelands first, then expansions, then others, each in province order. A
    // block that is switched off is left out, and the rest keep their order.
    const struct { bool homeland, expansion, other; HighlightList expected; } cases[] = {
        {true, true, true, {{h, 0}, {h, 6}, {e, 1}, {e, 4}, {o, 2}, {o, 3}, {o, 5}}},
        {true, false, true, {{h, 0}, {h, 6}, {o, 2}, {o, 3}, {o, 5}}},
        {false, true, false, {{e, 1}, {e, 4}}},
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.homeland << c.expansion << c.other);
        EXPECT_EQ(c.expected, list_.Highlights(wxS("Rome"), c.homeland, c.expansion, c.other));
    }
    // Gaul has no government, and Nobody's empty key names no government in this list, so both
    // give nothing.
    EXPECT_TRUE(list_.Highlights(wxS("Gaul"), true, true, true).empty());
    EXPECT_TRUE(list_.Highlights(wxS("Nobody"), true, true, true).empty());

    // ShowOnMap hands the map exactly one list, the same one Highlights gives for these flags.
    list_.ShowOnMap(wxS("Rome"), false, true, false);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(cases[2].expected, shown[0]);
}

class GovernmentTableTest : public DatabaseTest {
protected:
    // The base SetUp runs first so the server is ready. The provinces added here are the names
    // that table columns are matched against.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (const char* name : {"Alba", "Britannia", "Corsica", "Dacia"})
            provinces_.Add(wxString::FromAscii(name), Colour(1, 2, 3));
    }

    std::string BytesOf(const Government& government)
    {
        // Copies the province bytes into a string so that zero bytes can be compared in
        // expectations.
        return std::string(government.Bytes().begin(), government.Bytes().end());
    }

    ProvinceList provinces_;
    FactionTable factions_;
    RecordingUi ui_;
};

TEST_F(GovernmentTableTest, LoadsRowsMatchingColumnsByName)
{
    // The columns come in a different order from the province list, so the results show that bytes
    // are placed by column name, not by position.
    Exec("CREATE TABLE governments (gov VARCHAR(32), Dacia VARCHAR(4), Alba VARCHAR(4), "
         "Corsica VARCHAR(4), Britannia VARCHAR(4))");
    Exec("INSERT INTO governments VALUES ('rome', 'H', 'E', 'h', NULL),"
         "('gaul', 'E', 'HE', '', 'H'), ('', 'H', 'H', 'H', 'H')");
    GovernmentList list(provinces_, factions_);
    ASSERT_TRUE(list.LoadFromDatabase());
    ASSERT_EQ(3u, list.Count());
    EXPECT_EQ(wxS("rome"), list.At(0).Name());
    // Alba, Britannia, Corsica, Dacia; lower-case h and NULL are "other".
    EXPECT_EQ(std::string("E\0\0H", 4), BytesOf(list.At(0)));
    EXPECT_EQ(1u, list.At(0).HomelandCount());
    EXPECT_EQ(1u, list.At(0).ExpansionCount());
    // For gaul, the two-letter HE and the empty text both become a zero byte, as NULL and
    // lower-case h did for rome. Only a single H or E is kept.
    EXPECT_EQ(std::string("\0H\0E", 4), BytesOf(list.At(1)));
    EXPECT_EQ(wxString(), list.At(2).Name());
    // A row with an empty name still loads, as a government with that empty name.
    EXPECT_EQ(4u, list.At(2).HomelandCount());
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(ui_.progress.empty());
}

// A table without a column for Britannia: its byte is a blank, and the
// provinces after it still get their bytes.
TEST_F(GovernmentTableTest, ProvinceWithoutColumnIsOtherAndLosesNoNeighbour)
{
    Exec("CREATE TABLE governments (gov VARCHAR(32), Alba VARCHAR(4), Corsica VARCHAR(4), "
         "Dacia VARCHAR(4))");
    Exec("INSERT INTO governments VALUES ('rome', 'H', 'E', 'H')");
    GovernmentList list(provinces_, factions_);
    ASSERT_TRUE(list.LoadFromDatabase());
    ASSERT_EQ(1u, list.Count());
    // Alba H, then a blank for Britannia because it has no column, then Corsica E and Dacia H.
    // That gives two homelands, with the blank as the one other.
    EXPECT_EQ("H EH", BytesOf(list.At(0)));
    EXPECT_EQ(std::vector<int>({1}), list.At(0).Others());
    EXPECT_EQ(2u, list.At(0).HomelandCount());
}

TEST_F(GovernmentTableTest, UnmatchedColumnsAreReportedAndSkipped)
{
    // The first column holds the name and is skipped whatever it is called, even Alba. Atlantis
    // and Alba2 match no province exactly, while Britannia does.
    Exec("CREATE TABLE governments (Alba VARCHAR(32), Atlantis VARCHAR(4), Alba2 VARCHAR(4), "
         "Britannia VARCHAR(4))");
    Exec("INSERT INTO governments VALUES ('rome', 'H', 'H', 'E')");
    GovernmentList list(provinces_, factions_);
    ASSERT_TRUE(list.LoadFromDatabase());
    // Column 0 is the name whatever it is called; it is never looked up.
    ASSERT_EQ(2u, ui_.messages.size());
    // There is one message per unmatched column, in column order, each an error with this caption.
    // The load still answers true.
    EXPECT_EQ(wxS("ERROR: Cant Match Province:Atlantis"), ui_.messages[0].text);
    EXPECT_EQ(wxS("Data ERROR!"), ui_.messages[0].caption);
    EXPECT_EQ(MessageKind::Error, ui_.messages[0].kind);
    EXPECT_EQ(wxS("ERROR: Cant Match Province:Alba2"), ui_.messages[1].text);
    ASSERT_EQ(1u, list.Count());
    // Only Britannia's E is placed. Alba, which has no column of its own, and Corsica are blanks.
    EXPECT_EQ(std::string(" E "), BytesOf(list.At(0)));
}

TEST_F(GovernmentTableTest, FailuresAnswerFalseWithoutMessages)
{
    GovernmentList missing(provinces_, factions_);
    EXPECT_FALSE(missing.LoadFromDatabase());

    Exec("CREATE TABLE governments (gov VARCHAR(32), Alba VARCHAR(4))");
    GovernmentList empty(provinces_, factions_);
    // A table with no rows answers false here and leaves the list empty, unlike the empty province
    // and faction tables, which load. Neither failure shows a message.
    EXPECT_FALSE(empty.LoadFromDatabase());
    EXPECT_EQ(0u, empty.Count());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST(GovernmentFromRow, ReadsNoCellBeyondTheRowOrTheMap)
{
    // FromRow takes the row's cells, how many columns to read and, for each column, the province
    // index it fills. An entry of -1 marks the name column or a column with no province.
    const std::vector<std::string> row = {"rome", "H", "E"};
    // With 5 columns over a 3-cell row, the cells past the row read as blanks, giving HE and two
    // blanks. A two-entry map reads column 1 into province 1 and never column 2. Zero columns give
    // no bytes. A column mapped to province 3 puts H in the fourth byte, with blanks before it.
    const struct {
        const char* what;
        unsigned columns;
        std::vector<int> map;
        std::string bytes;
    } cases[] = {
        {"whole row", 3, {-1, 0, 1}, "HE"},
        {"count beyond the row", 5, {-1, 0, 1, 2, 3}, "HE  "},
        {"map shorter than the row", 3, {-1, 1}, " H"},
        {"no columns", 0, {-1, 0, 1}, ""},
        {"province beyond the count", 3, {-1, 3, -1}, "   H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Government government;
        // FromRow answers true in every case here: missing cells and map entries become blanks,
        // not failures.
        EXPECT_TRUE(government.FromRow(row, c.columns, c.map));
        EXPECT_EQ(c.bytes, std::string(government.Bytes().begin(), government.Bytes().end()));
    }
}

} // namespace
