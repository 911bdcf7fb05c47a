// The game's "descr_mercenaries.txt": golden bytes written by hand from the
// file's layout, and how the file replaces an older one.
#include <csignal>
#include <dirent.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/mercenary_model.h"
#include "levyscope/mercenary/number_text.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "temp_dir.h"

namespace {

// 4 x (61 characters + CR LF) + CR LF = 254 bytes.
const std::string kHeader =
    ";************************************************************\r\n"
    ";*******************Program Generated file*******************\r\n"
    ";******************* Do not edit by hand! *******************\r\n"
    ";************************************************************\r\n"
    "\r\n";

class MercenaryFileTest : public ::testing::Test {
protected:
    ProvinceList provinces;
    UnitNameList unitNames;
    std::unique_ptr<PoolList> pools = std::make_unique<PoolList>(provinces);
    std::vector<std::unique_ptr<Mercenary>> mercenaries;

    void SetUp() override
    {
        provinces.Add("Alpha", Colour(1, 0, 0));
        provinces.Add("Beta", Colour(2, 0, 0));
        provinces.Add("Gamma", Colour(3, 0, 0));
        unitNames.Add(UnitName{41, "Tee", "T"});
        unitNames.Add(UnitName{42, "Pikes", "eastern pikemen"});
        pools->SetUnitNames(unitNames);
    }

    void TearDown() override
    {
        mercenaries.clear(); // entries leave the pools before these go
        pools.reset();
    }

    Pool* AddPool(const char* name, std::initializer_list<int32_t> regions)
    {
        pools->Add(name);
        Pool* pool = pools->Find(name);
        for (int32_t r : regions)
            pool->AddRegion(r);
        return pool;
    }

    // An entry whose real values are `real` (base plus relative).
    PoolEntry* Offer(Pool* pool, int32_t unitId, const MercValues& base, const MercValues& relative)
    {
        mercenaries.push_back(std::make_unique<Mercenary>());
        Mercenary* m = mercenaries.back().get();
        m->SetId(unitId);
        m->SetUniversalValues(base);
        const int32_t id = m->AddEntry(pool);
        m->SetEntryValues(id, relative);
        return m->Entries().back();
    }
};

TEST_F(MercenaryFileTest, NoPoolsIsTheHeaderAlone)
{
    const std::string bytes = pools->MercenaryFileBytes();
    EXPECT_EQ(254u, bytes.size());
    EXPECT_EQ(kHeader, bytes);
}

TEST_F(MercenaryFileTest, ThePoolNorthWithOneUnit)
{
    Pool* north = AddPool("North", {0, 1});
    Offer(north, 41, MercValues{3, 100, 1.0f, 2.0f, 10, 5}, MercValues{-1, 5, 0.5f, 0.25f, 2, -3});
    EXPECT_EQ(kHeader +
                  "pool North\r\n"
                  "\tregions Alpha Beta\r\n"
                  "\tunit T,\t\t\t exp 2 cost 105 replenish 1.500000 - 2.250000 max 12 initial 2\r\n"
                  "\r\n",
              pools->MercenaryFileBytes());
}

TEST_F(MercenaryFileTest, PoolsWithoutRegionsOrEntries)
{
    Pool* bare = AddPool("Bare", {});
    Offer(bare, 41, MercValues{1, 1, 1, 1, 1, 1}, MercValues{});
    AddPool("Idle", {2});
    EXPECT_EQ(kHeader +
                  "pool Bare\r\n"
                  "\r\n"
                  "\r\n"
                  "pool Idle\r\n"
                  "\tregions Gamma\r\n"
                  "\r\n",
              pools->MercenaryFileBytes());
}

TEST_F(MercenaryFileTest, NegativeValuesUnknownUnitsAndProvincesAndEntryOrder)
{
    Pool* west = AddPool("West", {2, 17, 0});
    Offer(west, 42, MercValues{0, 50, 0.5f, 1.0f, 2, 1}, MercValues{-3, -250, -1.25f, -2.0f, -5, -4});
    Offer(west, 999, MercValues{1, 2, 0.0f, 0.0f, 3, 4}, MercValues{});
    const std::string pikes =
        "\tunit eastern pikemen,\t\t\t exp -3 cost -200 replenish -0.750000 - -1.000000 max -3 initial -3";
    const std::string unknown = "\tunit ,\t\t\t exp 1 cost 2 replenish 0.000000 - 0.000000 max 3 initial 4";
    EXPECT_EQ(kHeader + "pool West\r\n\tregions Gamma  Alpha\r\n" + pikes + "\r\n" + unknown + "\r\n\r\n",
              pools->MercenaryFileBytes());

    // The pool editor sorts a pool's entries in place; the file follows.
    std::swap(west->Entries()[0], west->Entries()[1]);
    EXPECT_EQ(kHeader + "pool West\r\n\tregions Gamma  Alpha\r\n" + unknown + "\r\n" + pikes + "\r\n\r\n",
              pools->MercenaryFileBytes());
}

TEST_F(MercenaryFileTest, LongNamesAreWrittenWhole)
{
    // Names far longer than a usual line, around a file of several pieces.
    const std::string longType(300, 't');
    const std::string longProvince(70000, 'p');
    unitNames.Add(UnitName{77, "Long", longType});
    provinces.Add(longProvince, Colour(9, 9, 9));
    Pool* far = AddPool("Far", {3});
    for (int i = 0; i < 2000; ++i)
        Offer(far, i % 2 ? 77 : 41, MercValues{}, MercValues{});
    std::string expected = kHeader + "pool Far\r\n\tregions " + longProvince;
    for (int i = 0; i < 2000; ++i)
        expected += "\r\n\tunit " + (i % 2 ? longType : std::string("T")) +
                    ",\t\t\t exp 0 cost 0 replenish 0.000000 - 0.000000 max 0 initial 0";
    expected += "\r\n\r\n";
    EXPECT_EQ(expected, pools->MercenaryFileBytes());
}

TEST_F(MercenaryFileTest, ManyMercenariesWithManyRatesAndAnEntryWithoutMercenary)
{
    // More mercenaries than the writer first expects, known and unknown
    // units among them, each with rates of its own (far more different
    // values than lines repeat), and an entry that belongs to no mercenary:
    // its line has no type and its own values only (a negative zero stays
    // negative). Every line as the number writers make its values.
    Pool* south = AddPool("South", {1});
    const int32_t units[] = {41, 42, 999};
    const char* types[] = {"T", "eastern pikemen", ""};
    std::string expected = kHeader + "pool South\r\n\tregions Beta";
    for (int i = 0; i < 1500; ++i) {
        const MercValues base{i % 7, 10 * i, 0.001f * static_cast<float>(i), 1.0f / static_cast<float>(i + 1), i % 11,
                              -i};
        const MercValues relative{-(i % 3), i % 50, 0.25f, 0.001f * static_cast<float>(i % 37), 1, i};
        Offer(south, units[i % 3], base, relative);
        const MercValues real = base + relative;
        expected += std::string("\r\n\tunit ") + types[i % 3] + ",\t\t\t exp " + FormatInt(real.exp) + " cost " +
                    FormatInt(real.cost) + " replenish " + FormatFloat(real.replenishLow) + " - " +
                    FormatFloat(real.replenishHigh) + " max " + FormatInt(real.max) + " initial " +
                    FormatInt(real.initial);
    }
    PoolEntry* orphan = new PoolEntry(south, nullptr, 5000); // the pool owns it
    orphan->SetValues(MercValues{4, -7, -0.0f, 2.5f, 0, 9});
    expected += "\r\n\tunit ,\t\t\t exp 4 cost -7 replenish -0.000000 - 2.500000 max 0 initial 9\r\n\r\n";
    EXPECT_EQ(expected, pools->MercenaryFileBytes());
}

TEST_F(MercenaryFileTest, EachWriteHoldsOnlyItsOwnText)
{
    // A large file, then a small one, then the large one again, over the
    // same path: no write keeps anything of the one before.
    TempDir dir;
    const std::string path = dir / "descr_mercenaries.txt";
    Pool* east = AddPool("East", {0});
    for (int i = 0; i < 3000; ++i)
        Offer(east, 42, MercValues{1, i, 0.5f, 0.75f, 3, 4}, MercValues{});
    const std::string large = pools->MercenaryFileBytes();
    ASSERT_TRUE(pools->WriteMercenaryFile(wxString::FromUTF8(path)));
    EXPECT_EQ(large, TempDir::ReadFile(path));

    east->RemoveRegion(0);
    ASSERT_TRUE(pools->WriteMercenaryFile(wxString::FromUTF8(path)));
    EXPECT_EQ(kHeader + "pool East\r\n\r\n\r\n", TempDir::ReadFile(path));

    east->AddRegion(0);
    ASSERT_TRUE(pools->WriteMercenaryFile(wxString::FromUTF8(path)));
    EXPECT_EQ(large, TempDir::ReadFile(path));
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

TEST_F(MercenaryFileTest, WritingReplacesTheWholeOldFile)
{
    TempDir dir;
    const std::string path = dir / "descr_mercenaries.txt";
    TempDir::WriteFile(path, std::string(5000, 'x'));
    ASSERT_TRUE(pools->WriteMercenaryFile(wxString::FromUTF8(path)));
    EXPECT_EQ(kHeader, TempDir::ReadFile(path));
    EXPECT_EQ(std::vector<std::string>{"descr_mercenaries.txt"}, FolderEntries(dir.path()));
}

TEST_F(MercenaryFileTest, AMissingFolderAnswersFalseAndLeavesNoFile)
{
    TempDir dir;
    EXPECT_FALSE(pools->WriteMercenaryFile(wxString::FromUTF8(dir / "missing/descr_mercenaries.txt")));
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
}

TEST_F(MercenaryFileTest, AShortWriteAnswersFalseAndKeepsTheOldFile)
{
    // A file size limit below the file's size makes a write come up short
    // (the signal it raises is ignored, so the write fails with EFBIG): once
    // for a file of a few bytes, once for one written in several pieces.
    for (const int units : {0, 3000}) {
        SCOPED_TRACE(units);
        Pool* big = AddPool(units ? "Big" : "Small", {0});
        for (int i = 0; i < units; ++i)
            Offer(big, 41, MercValues{1, 2, 0.5f, 0.75f, 3, 4}, MercValues{});
        ASSERT_GT(pools->MercenaryFileBytes().size(), units ? 200000u : 100u);

        TempDir dir;
        const std::string path = dir / "descr_mercenaries.txt";
        TempDir::WriteFile(path, "old");
        rlimit saved{};
        ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = units ? 100000 : 100;
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
        const bool written = pools->WriteMercenaryFile(wxString::FromUTF8(path));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(written);
        EXPECT_EQ("old", TempDir::ReadFile(path));
        EXPECT_EQ(std::vector<std::string>{"descr_mercenaries.txt"}, FolderEntries(dir.path()));
    }
}

} // namespace
