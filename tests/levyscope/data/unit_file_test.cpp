// The unit data file "Data/unit.ud" against fixtures written from its format:
// a list count byte; per list a 32-byte faction name and a 16-bit unit count;
// per unit a 64-byte name, 16-bit EDU, MIC level byte, MIC complex byte, flag
// count byte and the flags.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "levyscope/data/binary_file.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/db/text.h"
#include "temp_dir.h"

namespace {

// Two lists: "Roma" with a unit of three flags and a unit whose name fills
// its field; a faction name that fills its field with a unit named in Latin-1.
const std::string kTwoLists =
    Bytes({2}) +
    Padded("Roma", 32) + Bytes({2, 0}) +
    Padded("Hastati", 64) + Bytes({0x2C, 0x01, 13, 5, 3, 1, 0, 1}) +
    std::string(64, 'A') + Bytes({7, 0, 0, 31, 1, 0}) +
    std::string(32, 'G') + Bytes({1, 0}) +
    Padded("\xC9quites", 64) + Bytes({0xD2, 0x04, 3, 22, 2, 1, 1});

// Builds the record that a load of kTwoLists should give. The name comes in as raw bytes through
// BytesToText, so a Latin-1 byte such as 0xC9, or a name of exactly 64 bytes, is handled as the
// file would hold it; the flags vector is moved in.
UnitRecord MakeUnit(const std::string& nameBytes, int edu, int level, int complex,
                    std::vector<uint8_t> flags)
{
    UnitRecord unit(BytesToText(nameBytes));
    unit.SetEdu(edu);
    unit.SetMicLevel(level);
    unit.SetMicComplex(complex);
    unit.SetFlags(std::move(flags));
    return unit;
}

// The same two lists that kTwoLists encodes, so saving them must reproduce the fixture byte for
// byte. EDU 300 is written as 0x2C 0x01 and 1234 as 0xD2 0x04, low byte first. The table names
// given here never appear in the fixture, so saving does not write them.
FactionUnitLists TwoLists()
{
    FactionUnitLists lists;
    lists.push_back(std::make_unique<FactionUnitList>(wxS("Roma"), "roman_table"));
    lists.back()->Append(MakeUnit("Hastati", 300, 13, 5, {1, 0, 1}));
    lists.back()->Append(MakeUnit(std::string(64, 'A'), 7, 0, 31, {0}));
    lists.push_back(std::make_unique<FactionUnitList>(BytesToText(std::string(32, 'G')), "g"));
    lists.back()->Append(MakeUnit("\xC9quites", 1234, 3, 22, {1, 1}));
    return lists;
}

// Sorted names in a folder, so a test can check that a failed save leaves no temporary or partial
// file beside its target.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(UnitFile, ReadsTheFixture)
{
    TempDir dir;
    TempDir::WriteFile(dir / "unit.ud", kTwoLists);
    FactionUnitLists lists;
    ASSERT_TRUE(LoadUnitFile(Path(dir / "unit.ud"), lists));
    ASSERT_EQ(2u, lists.size());

    const FactionUnitList& roma = *lists[0];
    EXPECT_EQ(wxS("Roma"), roma.FactionName());
    // The file holds no table name, so a loaded list takes its table name from the faction name
    // bytes.
    EXPECT_EQ("Roma", roma.TableName());
    EXPECT_TRUE(roma.IsLoaded());
    ASSERT_EQ(2u, roma.Count());
    const UnitRecord& hastati = roma.At(0);
    EXPECT_EQ(wxS("Hastati"), hastati.Name());
    EXPECT_EQ(300, hastati.Edu());
    EXPECT_EQ(13, hastati.MicLevel());
    EXPECT_EQ(5, hastati.MicComplex());
    // The flag count byte 3 is followed by the flags 1, 0, 1.
    ASSERT_EQ(3u, hastati.FlagCount());
    EXPECT_EQ(1, hastati.FlagAt(0));
    EXPECT_EQ(0, hastati.FlagAt(1));
    EXPECT_EQ(1, hastati.FlagAt(2));
    EXPECT_FALSE(hastati.IsModified());
    // A name that fills all 64 bytes has no terminating zero and must still read whole.
    EXPECT_EQ(BytesToText(std::string(64, 'A')), roma.At(1).Name());
    EXPECT_EQ(31, roma.At(1).MicComplex());
    EXPECT_EQ(1u, roma.At(1).FlagCount());

    const FactionUnitList& second = *lists[1];
    // Likewise, a 32-byte faction name reads in full and becomes the table name.
    EXPECT_EQ(std::string(32, 'G'), second.TableName());
    ASSERT_EQ(1u, second.Count());
    EXPECT_EQ("\xC9quites", TextToBytes(second.At(0).Name()));
    EXPECT_EQ(1234, second.At(0).Edu());
    // RecruitableCount counts the flags that are set, so flags 1 and 1 give 2.
    EXPECT_EQ(2u, second.At(0).RecruitableCount());
}

// Records read from one file are separate records: each has flags of its
// own, and a copy keeps its name and flags after the lists are gone.
TEST(UnitFile, RecordsReadTogetherStayIndependent)
{
    TempDir dir;
    TempDir::WriteFile(dir / "unit.ud", kTwoLists);
    UnitRecord copy;
    {
        FactionUnitLists lists;
        ASSERT_TRUE(LoadUnitFile(Path(dir / "unit.ud"), lists));
        UnitRecord& hastati = lists[0]->At(0);
        // ToggleFlag returns the new value: flag 1 of Hastati was 0 and is now 1.
        EXPECT_EQ(1, hastati.ToggleFlag(1));
        // The other records keep their flags, so the toggle reached no array but Hastati's.
        EXPECT_EQ(0, lists[0]->At(1).FlagAt(0));
        EXPECT_EQ(1, lists[1]->At(0).FlagAt(0));
        EXPECT_EQ(1, lists[1]->At(0).FlagAt(1));
        EXPECT_FALSE(hastati.SharesFlagsWith(lists[0]->At(1)));
        // Taken after the toggle, so the copy holds flags 1, 1, 1.
        copy = lists[0]->At(0);
        lists[0]->At(1).SetName(wxS("Renamed"));
        EXPECT_EQ(wxS("Renamed"), lists[0]->At(1).Name());
        // Changes in memory leave the file on disk as it was written.
        EXPECT_EQ(kTwoLists, TempDir::ReadFile(dir / "unit.ud"));
    }
    EXPECT_EQ(wxS("Hastati"), copy.Name());
    ASSERT_EQ(3u, copy.FlagCount());
    EXPECT_EQ(std::vector<uint8_t>({1, 1, 1}), std::vector<uint8_t>(copy.Flags(), copy.Flags() + 3));
    // The copy's flags stay usable: toggling flag 0 from 1 gives 0.
    EXPECT_EQ(0, copy.ToggleFlag(0));
}

TEST(UnitFile, ARecordGivenOtherFlagsKeepsTheNameItWasReadWith)
{
    // The names stay in the file's buffer until asked for; the last records
    // holding that buffer are given flags of their own, the buffer goes, and
    // a file of the same size with other names is read into fresh memory.
    TempDir dir;
    TempDir::WriteFile(dir / "unit.ud", kTwoLists);
    UnitRecord flagsSet, fromRow;
    {
        FactionUnitLists lists;
        ASSERT_TRUE(LoadUnitFile(Path(dir / "unit.ud"), lists));
        // These copies outlive the lists, which are destroyed at the end of the block.
        flagsSet = lists[0]->At(0);
        fromRow = lists[1]->At(0);
    }
    // Two flags of its own replace the three read from the file.
    flagsSet.SetFlags({0, 1});
    // With five cells and a map sending only column 4 to province 0, fromRow gets EDU 5, complex
    // 6, level 7 and a single flag of 1. The expectation below shows that the empty name cell
    // leaves the name read from the file.
    fromRow.FromRow({"", "5", "6", "7", "1"}, 5, {-1, -1, -1, -1, 0});
    // A same-length copy of the fixture with both unit names overwritten by X, so memory reused
    // from the first file would show X in the old records.
    std::string other = kTwoLists;
    for (const char* name : {"Hastati", "\xC9quites"})
        std::fill_n(other.begin() + other.find(name), std::strlen(name), 'X');
    TempDir::WriteFile(dir / "other.ud", other);
    FactionUnitLists lists;
    ASSERT_TRUE(LoadUnitFile(Path(dir / "other.ud"), lists));
    EXPECT_EQ(wxS("Hastati"), flagsSet.Name());
    EXPECT_EQ(BytesToText("\xC9quites"), fromRow.Name());
    EXPECT_EQ(2u, flagsSet.FlagCount());
    EXPECT_EQ(1u, fromRow.FlagCount());
    // Hastati has seven letters, so its overwritten name reads as seven X.
    EXPECT_EQ(wxS("XXXXXXX"), lists[0]->At(0).Name());
}

TEST(UnitFile, WritesTheFixture)
{
    TempDir dir;
    ASSERT_TRUE(SaveUnitFile(Path(dir / "unit.ud"), TwoLists()));
    EXPECT_EQ(kTwoLists, TempDir::ReadFile(dir / "unit.ud"));
}

TEST(UnitFile, WritesLowBitsOfNumbersAndCutsLongNames)
{
    FactionUnitLists lists;
    lists.push_back(std::make_unique<FactionUnitList>(BytesToText(std::string(40, 'F')), "f"));
    // The 40-byte faction name and the 70-byte unit name are cut to 32 and 64 bytes. EDU 65536 +
    // 300 keeps its low 16 bits, 300, written as 0x2C 0x01. Level 269 keeps its low byte, 13, and
    // complex -1 becomes 255. The flag count 1 and the flag follow.
    lists.back()->Append(MakeUnit(std::string(70, 'n'), 65536 + 300, 269, -1, {1}));
    TempDir dir;
    ASSERT_TRUE(SaveUnitFile(Path(dir / "unit.ud"), lists));
    EXPECT_EQ(Bytes({1}) + std::string(32, 'F') + Bytes({1, 0}) + std::string(64, 'n') +
                  Bytes({0x2C, 0x01, 13, 255, 1, 1}),
              TempDir::ReadFile(dir / "unit.ud"));
}

// 200 lists of no units each; a count byte of 200 read as signed would be negative and give no
// lists.
TEST(UnitFile, CountByteIsUnsigned)
{
    std::string bytes = Bytes({200});
    for (int i = 0; i < 200; ++i)
        bytes += Padded("F" + std::to_string(i), 32) + Bytes({0, 0});
    TempDir dir;
    TempDir::WriteFile(dir / "unit.ud", bytes);
    FactionUnitLists lists;
    ASSERT_TRUE(LoadUnitFile(Path(dir / "unit.ud"), lists));
    ASSERT_EQ(200u, lists.size());
    EXPECT_EQ(wxS("F199"), lists[199]->FactionName());
    EXPECT_TRUE(lists[199]->IsLoaded());
}

// A zero count is a complete file: the load succeeds with no lists, and saving no lists writes
// that single byte.
TEST(UnitFile, EmptyCountGivesNoLists)
{
    TempDir dir;
    TempDir::WriteFile(dir / "unit.ud", Bytes({0}));
    FactionUnitLists lists;
    EXPECT_TRUE(LoadUnitFile(Path(dir / "unit.ud"), lists));
    EXPECT_TRUE(lists.empty());

    FactionUnitLists none;
    ASSERT_TRUE(SaveUnitFile(Path(dir / "empty.ud"), none));
    EXPECT_EQ(Bytes({0}), TempDir::ReadFile(dir / "empty.ud"));
}

TEST(UnitFile, IncompleteFilesFailAndKeepWhatWasRead)
{
    // The first unit starts after the count byte, the 32-byte faction name and the 2-byte unit
    // count, at 35. Hastati takes 64 + 2 + 1 + 1 + 1 + 3 = 72 bytes and the second unit 70, so the
    // second list starts at 177.
    const size_t firstUnit = 1 + 32 + 2;
    const size_t secondList = firstUnit + 72 + 70;
    // listsKept shows that a list is kept once its read has begun, even when the count byte is all
    // there is. firstUnit + 68 is Hastati's flag count byte, after its name, EDU, level and
    // complex; a count of 0 there is refused like a cut file.
    const struct { const char* what; std::string bytes; size_t listsKept; } cases[] = {
        {"empty file", std::string(), 0},
        {"count only", kTwoLists.substr(0, 1), 1},
        {"inside the first faction name", kTwoLists.substr(0, 20), 1},
        {"inside a unit name", kTwoLists.substr(0, firstUnit + 10), 1},
        {"inside the flags", kTwoLists.substr(0, firstUnit + 70), 1},
        {"inside the second list", kTwoLists.substr(0, secondList + 40), 2},
        {"last flag missing", kTwoLists.substr(0, kTwoLists.size() - 1), 2},
        {"zero flag count",
         kTwoLists.substr(0, firstUnit + 68) + Bytes({0}) + kTwoLists.substr(firstUnit + 69), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        TempDir::WriteFile(dir / "unit.ud", c.bytes);
        FactionUnitLists lists;
        EXPECT_FALSE(LoadUnitFile(Path(dir / "unit.ud"), lists));
        EXPECT_EQ(c.listsKept, lists.size());
    }
    FactionUnitLists lists;
    // A file that cannot be opened fails as well.
    EXPECT_FALSE(LoadUnitFile(wxS("/nonexistent/unit.ud"), lists));
}

TEST(UnitFile, ZeroFlagCountKeepsTheUnitsBeforeIt)
{
    // Offset 107 is the second unit of the first list, and its flag count byte, 68 further on, is
    // set to 0. The load fails, but Hastati, read before it, stays; the test requires only that
    // Hastati is kept, hence ASSERT_GE.
    const size_t secondUnit = 1 + 32 + 2 + 72;
    std::string bytes = kTwoLists;
    bytes[secondUnit + 68] = 0;
    TempDir dir;
    TempDir::WriteFile(dir / "unit.ud", bytes);
    FactionUnitLists lists;
    EXPECT_FALSE(LoadUnitFile(Path(dir / "unit.ud"), lists));
    ASSERT_EQ(1u, lists.size());
    ASSERT_GE(lists[0]->Count(), 1u);
    EXPECT_EQ(wxS("Hastati"), lists[0]->At(0).Name());
}

// Counts that the format cannot hold are refused rather than cut, so the
// counts and the bytes written always agree; the old file stays.
TEST(UnitFile, RefusesWhatTheFormatCannotHold)
{
    struct Case {
        const char* what;
        FactionUnitLists (*make)();
        bool accepted;
    };
    // A unit without flags would be written with a flag count of 0, which LoadUnitFile refuses.
    // 256 flags, 65536 units and 256 lists overflow their count byte or 16-bit count, while 255
    // flags and 255 lists are the largest that fit.
    const Case cases[] = {
        {"a unit without flags",
         [] {
             FactionUnitLists lists = TwoLists();
             lists[1]->Append(UnitRecord(wxS("bare")));
             return lists;
         },
         false},
        {"a unit of 256 flags",
         [] {
             FactionUnitLists lists = TwoLists();
             lists[0]->AddUnit(wxS("wide"), 256);
             return lists;
         },
         false},
        {"a unit of 255 flags",
         [] {
             FactionUnitLists lists = TwoLists();
             lists[0]->AddUnit(wxS("wide"), 255);
             return lists;
         },
         true},
        {"65536 units in a list",
         [] {
             FactionUnitLists lists;
             lists.push_back(std::make_unique<FactionUnitList>(wxS("Big"), "big"));
             for (int i = 0; i < 65536; ++i)
                 lists.back()->AddUnit(wxS("u"), 1);
             return lists;
         },
         false},
        {"256 lists",
         [] {
             FactionUnitLists lists;
             for (int i = 0; i < 256; ++i)
                 lists.push_back(std::make_unique<FactionUnitList>(wxS("F"), "f"));
             return lists;
         },
         false},
        {"255 lists",
         [] {
             FactionUnitLists lists;
             for (int i = 0; i < 255; ++i)
                 lists.push_back(std::make_unique<FactionUnitList>(wxS("F"), "f"));
             return lists;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The target holds other bytes first, so the test can see that a refused save leaves them
        // and adds no other file to the folder.
        TempDir::WriteFile(dir / "unit.ud", "old contents");
        EXPECT_EQ(c.accepted, SaveUnitFile(Path(dir / "unit.ud"), c.make()));
        if (!c.accepted) {
            EXPECT_EQ("old contents", TempDir::ReadFile(dir / "unit.ud"));
            EXPECT_EQ(std::vector<std::string>({"unit.ud"}), FolderEntries(dir.path()));
        }
    }
}

TEST(UnitFile, WrittenUnitsReadBackTheSame)
{
    FactionUnitLists lists = TwoLists();
    // A unit of 255 flags with its last flag set checks that the widest count and the highest
    // index survive a round trip.
    lists[0]->AddUnit(wxS("wide"), 255).ToggleFlag(254);
    TempDir dir;
    ASSERT_TRUE(SaveUnitFile(Path(dir / "unit.ud"), lists));
    FactionUnitLists back;
    ASSERT_TRUE(LoadUnitFile(Path(dir / "unit.ud"), back));
    ASSERT_EQ(lists.size(), back.size());
    for (size_t l = 0; l < lists.size(); ++l) {
        ASSERT_EQ(lists[l]->Count(), back[l]->Count());
        EXPECT_EQ(lists[l]->FactionName(), back[l]->FactionName());
        for (size_t u = 0; u < lists[l]->Count(); ++u) {
            const UnitRecord& a = lists[l]->At(u);
            const UnitRecord& b = back[l]->At(u);
            EXPECT_EQ(a.Name(), b.Name());
            EXPECT_EQ(a.Edu(), b.Edu());
            EXPECT_EQ(a.MicLevel(), b.MicLevel());
            EXPECT_EQ(a.MicComplex(), b.MicComplex());
            ASSERT_EQ(a.FlagCount(), b.FlagCount());
            EXPECT_TRUE(std::equal(a.Flags(), a.Flags() + a.FlagCount(), b.Flags()));
        }
    }
}

TEST(UnitFile, FailedWritesKeepTheOldFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    TempDir::WriteFile(dir / "full.ud", "old contents");
    // The fixture takes 1 + 34 + 72 + 70 + 34 + 71 = 282 bytes, so a 100-byte size limit makes the
    // disk-full case fail partway through the write.
    const struct { const char* what; std::string target; bool limitSize; } cases[] = {
        {"folder missing", dir / "missing/unit.ud", false},
        {"target is a folder", dir / "folder", false},
        {"disk full", dir / "full.ud", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool saved;
        {
            // The limit lives inside the braces, so it ends before the next case and before the
            // checks below.
            std::unique_ptr<FileSizeLimit> limit;
            if (c.limitSize)
                limit = std::make_unique<FileSizeLimit>(100);
            saved = SaveUnitFile(Path(c.target), TwoLists());
        }
        EXPECT_FALSE(saved);
    }
    // The disk-full case must leave the old contents, the folder target must stay a folder, and no
    // stray file may be left.
    EXPECT_EQ("old contents", TempDir::ReadFile(dir / "full.ud"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_EQ(std::vector<std::string>({"folder", "full.ud"}), FolderEntries(dir.path()));
}

TEST(UnitFile, UnitWritersNeedAnOpenFile)
{
    // A default-constructed writer has no file open, and both the record writer and the list
    // writer must report failure on it.
    AtomicFileWriter closed;
    FactionUnitLists lists = TwoLists();
    EXPECT_FALSE(lists[0]->At(0).WriteToFile(closed));
    EXPECT_FALSE(lists[0]->WriteToFile(closed));
}

} // namespace
