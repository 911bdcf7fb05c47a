// The demo data generator, run as the scripts run it (without a display):
// its pictures agree with its data files, the same seed gives the same
// bytes, bad options are refused, and its SQL script loads into the real
// server as the same data the local files hold.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <wx/image.h>

#include "levyscope/data/faction_table.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "temp_dir.h"
#include "test_database.h"

namespace fs = std::filesystem;

namespace {

// status stays -1 unless the tool exited normally; err holds what it wrote to stderr.
struct ToolRun {
    int status = -1;
    std::string err;
};

// Runs the tool under the shell with the given arguments and --out. Stdout and stderr go to files
// in dir, so stderr can be shown in failure messages.
ToolRun Generate(const TempDir& dir, const std::string& out, const std::string& arguments)
{
    // env -u removes DISPLAY and WAYLAND_DISPLAY for the child only. The tool path comes from
    // LEVYSCOPE_DEMO_DATA_TOOL, and paths are wrapped in single quotes for the shell.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") +
                                LEVYSCOPE_DEMO_DATA_TOOL + "' " + arguments + " --out '" + out +
                                "' >'" + (dir / "stdout.txt") + "' 2>'" + (dir / "stderr.txt") + "'";
    ToolRun run;
    const int status = std::system(command.c_str());
    // WEXITSTATUS is only meaningful after a normal exit; a tool ended by a signal reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = TempDir::ReadFile(dir / "stderr.txt");
    return run;
}

wxString Path(const std::string& path)
{
    return wxString::FromUTF8(path);
}

wxImage LoadImage(const std::string& path)
{
    // The function-local static runs wxInitAllImageHandlers once, before the first load. Without
    // the handlers the PNG, BMP and JPG files below would not load.
    static const bool handlers = [] {
        wxInitAllImageHandlers();
        return true;
    }();
    (void)handlers;
    wxImage image;
    EXPECT_TRUE(image.LoadFile(Path(path))) << path;
    return image;
}

uint32_t Packed(const Colour& c)
{
    // Packs a colour as 0xRRGGBB, for example red 255, green 0, blue 16 gives 0xFF0010. This is
    // the same packing the pixel scan uses, so the two can be compared.
    return (uint32_t(c.red) << 16) | (uint32_t(c.green) << 8) | c.blue;
}

// The four local files as the program loads them.
struct LocalData {
    ProvinceList provinces;
    FactionTable factions;
    std::unique_ptr<GovernmentList> governments;
    FactionUnitLists units;

    // The governments are created only after provinces and factions have loaded, because
    // GovernmentList is built from those two.
    explicit LocalData(const std::string& folder)
    {
        EXPECT_TRUE(provinces.LoadFromFile(Path(folder + "/Data/province.pd")));
        EXPECT_TRUE(factions.LoadFromFile(Path(folder + "/Data/factions.fd")));
        governments = std::make_unique<GovernmentList>(provinces, factions);
        EXPECT_TRUE(governments->LoadFromFile(Path(folder + "/Data/gov.gd")));
        EXPECT_TRUE(LoadUnitFile(Path(folder + "/Data/unit.ud"), units));
    }
};

// The checks below rely on these values: 40 provinces, 5 factions, 30 units each, a 640 by 420
// picture and 4 percent overlay.
const char kSmall[] = "--seed 5 --provinces 40 --factions 5 --units 30 --width 640 --height 420 "
                      "--overlay-percent 4";

TEST(DemoData, PicturesAndFilesAgree)
{
    TempDir dir;
    const std::string out = dir / "demo";
    const ToolRun run = Generate(dir, out, kSmall);
    ASSERT_EQ(0, run.status) << run.err;

    LocalData data(out);
    ASSERT_EQ(40u, data.provinces.Count());
    ASSERT_EQ(5u, data.factions.Entries().size());
    ASSERT_EQ(5u, data.units.size());

    const wxImage show = LoadImage(out + "/showmap.png");
    const wxImage map = LoadImage(out + "/datamap.png");
    const wxImage text = LoadImage(out + "/maptext.png");
    ASSERT_EQ(640, show.GetWidth());
    ASSERT_EQ(420, show.GetHeight());
    EXPECT_FALSE(show.HasAlpha());
    // The data map is half the picture in each direction: 320 by 210.
    ASSERT_EQ(320, map.GetWidth());
    ASSERT_EQ(210, map.GetHeight());
    ASSERT_EQ(640, text.GetWidth());
    ASSERT_EQ(420, text.GetHeight());
    ASSERT_TRUE(text.HasAlpha());

    // Every province appears in its colour; besides them only the black
    // borders and one sea colour; never white.
    std::map<uint32_t, size_t> counts;
    const unsigned char* pixels = map.GetData();
    // The data map has RGB only, three bytes per pixel, so each pixel is packed like Packed and
    // counted by colour.
    for (int i = 0; i < map.GetWidth() * map.GetHeight(); ++i)
        ++counts[(uint32_t(pixels[i * 3]) << 16) | (uint32_t(pixels[i * 3 + 1]) << 8) | pixels[i * 3 + 2]];
    std::set<uint32_t> provinceColours;
    for (unsigned p = 0; p < data.provinces.Count(); ++p) {
        const Colour c = data.provinces.ColourAt(p);
        EXPECT_TRUE(provinceColours.insert(Packed(c)).second) << "colour shared by province " << p;
        EXPECT_NE(0u, Packed(c));
        EXPECT_NE(0xFFFFFFu, Packed(c));
        EXPECT_GT(counts[Packed(c)], 0u) << "province " << p << " is not on the data map";
    }
    EXPECT_GT(counts[0], 0u) << "no borders";
    EXPECT_EQ(0u, counts.count(0xFFFFFFu));
    size_t others = 0;
    for (const auto& [colour, n] : counts)
        others += colour != 0 && !provinceColours.count(colour);
    EXPECT_LE(others, 1u);

    // About the asked share of label pixels is opaque; the rest is clear.
    // The map reads the colours alone (a pixel with a channel at 255 is
    // clear), so they must say the same as the alpha.
    size_t opaque = 0, partial = 0, mismatched = 0;
    const unsigned char* alpha = text.GetAlpha();
    const unsigned char* rgb = text.GetData();
    for (int i = 0; i < text.GetWidth() * text.GetHeight(); ++i) {
        opaque += alpha[i] == 255;
        partial += alpha[i] != 0 && alpha[i] != 255;
        // A pixel counts as clear by colour when any channel is 255. Each pixel must agree with
        // its alpha: clear exactly when the alpha is 0.
        const bool clearByColour = rgb[i * 3] == 255 || rgb[i * 3 + 1] == 255 || rgb[i * 3 + 2] == 255;
        mismatched += clearByColour != (alpha[i] == 0);
    }
    EXPECT_EQ(0u, mismatched);
    // The percentage of opaque pixels. Of 640 × 420 = 268800 pixels, 4 percent is 10752. The check
    // accepts more than 3.2 percent and at most 4.01.
    const double share = 100.0 * opaque / (text.GetWidth() * text.GetHeight());
    EXPECT_GT(share, 3.2);
    EXPECT_LE(share, 4.01);
    EXPECT_EQ(0u, partial);

    EXPECT_TRUE(LoadImage(out + "/about.bmp").IsOk());
    EXPECT_TRUE(LoadImage(out + "/UnitCards/Not Available.jpg").IsOk());

    // Cards are named as the province data dialog looks them up, and belong
    // to units of the data.
    std::set<int> edus;
    for (const auto& list : data.units)
        for (size_t u = 0; u < list->Count(); ++u)
            edus.insert(list->At(u).Edu());
    size_t cards = 0;
    bool padded = false;
    for (const auto& entry : fs::directory_iterator(out + "/UnitCards")) {
        const std::string name = entry.path().filename().string();
        if (name == "Not Available.jpg")
            continue;
        ++cards;
        const int edu = std::atoi(name.c_str());
        EXPECT_TRUE(edus.count(edu)) << name;
        std::string expected = std::to_string(edu);
        // Pads with zeros to three digits, for example edu 7 is expected as "007.jpg", and 123 as
        // "123.jpg" unchanged.
        expected.insert(0, expected.size() < 3 ? 3 - expected.size() : 0, '0');
        EXPECT_EQ(expected + ".jpg", name);
        // Set when some card has an edu of at most 99, so the padding rule was actually exercised.
        padded |= edu <= 99;
        EXPECT_TRUE(LoadImage(entry.path().string()).IsOk());
    }
    EXPECT_GE(cards, 3u);
    EXPECT_TRUE(padded) << "no card shows the zero-padded names";
}

TEST(DemoData, UnitsAndGovernmentsLookReal)
{
    TempDir dir;
    const std::string out = dir / "demo";
    const ToolRun run = Generate(dir, out, kSmall);
    ASSERT_EQ(0, run.status) << run.err;
    LocalData data(out);

    ASSERT_EQ(5u, data.governments->Count());
    for (const FactionEntry& faction : data.factions.Entries()) {
        SCOPED_TRACE(TextToBytes(faction.name));
        const Government* government = data.governments->Find(faction.name);
        ASSERT_NE(nullptr, government);
        // Each government covers all 40 provinces that were asked for, and has at least one
        // homeland and one expansion.
        EXPECT_EQ(40u, government->ProvinceCount());
        EXPECT_GE(government->HomelandCount(), 1u);
        EXPECT_GE(government->ExpansionCount(), 1u);
    }

    std::set<int> levels;
    size_t native = 0, regional = 0, otherComplex = 0, few = 0, many = 0;
    for (size_t f = 0; f < data.units.size(); ++f) {
        const FactionUnitList& list = *data.units[f];
        // The unit lists come in the same order as the factions, each under its faction's name.
        EXPECT_EQ(data.factions.Entries()[f].name, list.FactionName());
        ASSERT_EQ(30u, list.Count());
        std::set<wxString> names;
        for (size_t u = 0; u < list.Count(); ++u) {
            const UnitRecord& unit = list.At(u);
            EXPECT_TRUE(names.insert(unit.Name()).second) << "duplicate unit name";
            EXPECT_EQ(40u, unit.FlagCount());
            levels.insert(unit.MicLevel());
            const int c = unit.MicComplex();
            // Every MicComplex value falls into exactly one of three bands: up to 12 or from 30,
            // 20 to 26, and 13 to 19 or 27 to 29. The checks below want each band used.
            native += c <= 12 || c >= 30;
            regional += c >= 20 && c <= 26;
            otherComplex += (c >= 13 && c <= 19) || (c >= 27 && c <= 29);
            few += unit.RecruitableCount() >= 1 && unit.RecruitableCount() <= 3;
            many += unit.RecruitableCount() >= 12;
            EXPECT_GE(unit.RecruitableCount(), 1u);
        }
    }
    EXPECT_GT(native, 0u);
    EXPECT_GT(regional, 0u);
    EXPECT_GT(otherComplex, 0u);
    EXPECT_GT(few, 0u);
    EXPECT_GT(many, 0u);
    // The set is ordered, so begin and rbegin give the lowest and highest MicLevel: 0, and 12 or
    // 13.
    EXPECT_EQ(0, *levels.begin());
    EXPECT_GE(*levels.rbegin(), 12);
    EXPECT_LE(*levels.rbegin(), 13);
    EXPECT_GE(levels.size(), 10u);
}

// Maps every file's path relative to folder to its bytes, through all subfolders, so two output
// folders can be compared name by name.
std::map<std::string, std::string> FolderBytes(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = TempDir::ReadFile(entry.path().string());
    }
    return files;
}

TEST(DemoData, SameSeedGivesTheSameBytes)
{
    TempDir dir;
    ASSERT_EQ(0, Generate(dir, dir / "a", kSmall).status);
    ASSERT_EQ(0, Generate(dir, dir / "b", kSmall).status);
    ASSERT_EQ(0, Generate(dir, dir / "c", "--seed 6 --provinces 40 --factions 5 --units 30 "
                                          "--width 640 --height 420 --overlay-percent 4").status);
    const auto a = FolderBytes(dir / "a");
    const auto b = FolderBytes(dir / "b");
    const auto c = FolderBytes(dir / "c");
    // Requires at least 12 files, so the comparison cannot pass on a nearly empty folder.
    ASSERT_GE(a.size(), 12u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs";
    }
    // Run c differs from a only in seed 6, so these four files must come out different.
    for (const char* name : {"showmap.png", "datamap.png", "levyscope.sql", "Data/unit.ud"})
        EXPECT_FALSE(a.at(name) == c.at(name)) << name << " does not depend on the seed";
}

TEST(DemoData, RefusesWhatTheDataCannotHold)
{
    // Each case gives one bad option. The tool must exit nonzero, its stderr must contain the
    // case's text, and it must not create the output folder.
    const struct { const char* arguments; const char* says; } cases[] = {
        {"--provinces 256", "255"},
        {"--factions 256", "255"},
        {"--factions 0", "--factions"},
        {"--units 65536", "65535"},
        {"--width 10", "--width"},
        {"--overlay-percent 101", "--overlay-percent"},
        {"--seed abc", "--seed"},
        {"--colour red", "Unknown option"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        TempDir dir;
        const ToolRun run = Generate(dir, dir / "out", c.arguments);
        EXPECT_NE(0, run.status);
        EXPECT_NE(std::string::npos, run.err.find(c.says)) << run.err;
        EXPECT_FALSE(fs::exists(dir / "out"));
    }
}

class DemoDataSqlTest : public DatabaseTest {};

TEST_F(DemoDataSqlTest, ScriptHoldsTheSameDataAsTheLocalFiles)
{
    TempDir dir;
    const std::string out = dir / "demo";
    const ToolRun run = Generate(dir, out, kSmall);
    ASSERT_EQ(0, run.status) << run.err;
    const std::string sql = TempDir::ReadFile(out + "/levyscope.sql");
    // rfind with position 0 looks only at the start, so this passes only when the script begins
    // with "-- ".
    ASSERT_EQ(0u, sql.rfind("-- ", 0));
    ASSERT_NE(std::string::npos, sql.find("\nSET NAMES latin1;\n"));
    // SET NAMES latin1 comes before the first CREATE TABLE, so the whole script's data is sent as
    // latin1.
    ASSERT_LT(sql.find("SET NAMES latin1;"), sql.find("CREATE TABLE"));
    Exec(sql);

    LocalData local(out);

    ProvinceList provinces;
    // LoadFromDatabase reads the tables the script just created, and the results are compared
    // entry by entry with the local files.
    ASSERT_TRUE(provinces.LoadFromDatabase());
    ASSERT_EQ(local.provinces.Count(), provinces.Count());
    for (unsigned p = 0; p < provinces.Count(); ++p) {
        EXPECT_EQ(local.provinces.NameAt(p), provinces.NameAt(p));
        EXPECT_EQ(local.provinces.ColourAt(p), provinces.ColourAt(p));
    }

    FactionTable factions;
    ASSERT_TRUE(factions.LoadFromDatabase());
    ASSERT_EQ(local.factions.Entries().size(), factions.Entries().size());
    for (size_t f = 0; f < factions.Entries().size(); ++f) {
        EXPECT_EQ(local.factions.Entries()[f].name, factions.Entries()[f].name);
        EXPECT_EQ(local.factions.Entries()[f].key, factions.Entries()[f].key);
    }

    GovernmentList governments(provinces, factions);
    ASSERT_TRUE(governments.LoadFromDatabase());
    ASSERT_EQ(local.governments->Count(), governments.Count());
    for (size_t g = 0; g < governments.Count(); ++g) {
        EXPECT_EQ(local.governments->At(g).Name(), governments.At(g).Name());
        EXPECT_EQ(local.governments->At(g).Bytes(), governments.At(g).Bytes());
    }

    std::set<int> edus;
    for (size_t f = 0; f < factions.Entries().size(); ++f) {
        const FactionEntry& entry = factions.Entries()[f];
        // Built from the faction's name and its key as bytes, and then loaded against the
        // provinces read from the database.
        FactionUnitList list(entry.name, TextToBytes(entry.key));
        ASSERT_TRUE(list.LoadFromDatabase(provinces)) << TextToBytes(entry.key);
        const FactionUnitList& file = *local.units[f];
        EXPECT_EQ(file.FactionName(), list.FactionName());
        ASSERT_EQ(file.Count(), list.Count());
        for (size_t u = 0; u < list.Count(); ++u) {
            const UnitRecord& a = file.At(u);
            const UnitRecord& b = list.At(u);
            EXPECT_EQ(a.Name(), b.Name());
            EXPECT_EQ(a.Edu(), b.Edu());
            EXPECT_EQ(a.MicComplex(), b.MicComplex());
            EXPECT_EQ(a.MicLevel(), b.MicLevel());
            ASSERT_EQ(a.FlagCount(), b.FlagCount());
            // The ASSERT on FlagCount above ensures b has as many flags as std::equal reads from
            // it.
            EXPECT_TRUE(std::equal(a.Flags(), a.Flags() + a.FlagCount(), b.Flags()));
            edus.insert(a.Edu());
        }
    }

    // Every unit's EDU number names it in `unitnames`.
    std::map<int, std::string> unitNames;
    for (const auto& row : Select("SELECT * FROM unitnames")) {
        ASSERT_EQ(3u, row.size());
        // Maps the number in the first column to the name in the second; the third column is only
        // counted.
        unitNames[std::atoi(row[0].c_str())] = row[1];
    }
    for (const auto& list : local.units)
        for (size_t u = 0; u < list->Count(); ++u)
            EXPECT_EQ(TextToBytes(list->At(u).Name()), unitNames[list->At(u).Edu()]);

    // versionControl holds one row: an empty first column and "1".
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"", "1"}}), Select("SELECT * FROM versionControl"));
    EXPECT_TRUE(Select("SELECT * FROM REDIRECT").empty());
    // REDIRECT has no rows, but DESCRIBE lists its 4 columns.
    EXPECT_EQ(4u, Select("DESCRIBE REDIRECT").size());
}

// The mercenary system of the script loads through the program's own import
// as realistic data to try every mercenary command on: pools of several
// regions and a few without any, mercenaries of their own units, some of
// them offered in many pools, values that the game would take.
TEST_F(DemoDataSqlTest, ScriptHoldsAMercenarySystemTheProgramLoads)
{
    TempDir dir;
    const std::string out = dir / "demo";
    ASSERT_EQ(0, Generate(dir, out, kSmall).status);
    // The same script as above is loaded, then read back through the program's loaders.
    Exec(TempDir::ReadFile(out + "/levyscope.sql"));

    ProvinceList provinces;
    ASSERT_TRUE(provinces.LoadFromDatabase());
    UnitNameList unitNames;
    ASSERT_TRUE(unitNames.LoadFromDatabase());
    const std::unique_ptr<MercenaryList> model = LoadMercenaryModel(provinces, &unitNames);
    ASSERT_NE(nullptr, model);

    const auto& pools = model->Pools().Pools();
    size_t withRegions = 0, withoutRegions = 0;
    std::set<int32_t> regionsSeen;
    for (const auto& pool : pools) {
        // Counts pools with two or more regions and pools with none. The set catches a region
        // listed twice, and its final size must equal the province count.
        withRegions += pool->RegionCount() >= 2;
        withoutRegions += pool->RegionCount() == 0;
        for (int32_t region : pool->RegionsRef())
            EXPECT_TRUE(regionsSeen.insert(region).second) << "a province in two pools";
    }
    EXPECT_GE(withRegions, 4u);
    EXPECT_GE(withoutRegions, 1u);
    EXPECT_EQ(provinces.Count(), regionsSeen.size());

    ASSERT_GE(model->Mercenaries().size(), 6u);
    size_t inManyPools = 0;
    for (const auto& mercenary : model->Mercenaries()) {
        const std::string name = TextToBytes(mercenary->Name());
        // Each mercenary's Id must name a unit in unitnames with the same name and EduType.
        const UnitName* unit = unitNames.Lookup(mercenary->Id());
        ASSERT_NE(nullptr, unit) << name;
        EXPECT_EQ(mercenary->Name(), unit->name);
        EXPECT_EQ(unit->eduType, mercenary->EduType()) << name;
        EXPECT_FALSE(mercenary->Entries().empty()) << name;
        // "Many" means at least half the pools, with integer division, for example 4 of 9. The
        // checks below want at least one such mercenary, but not all of them.
        inManyPools += mercenary->Entries().size() >= pools.size() / 2;
        for (const PoolEntry* entry : mercenary->Entries()) {
            // Each pool entry's real values must have exp of at least 0, a positive cost, a
            // replenish range that rises from above zero, max of at least 1, and initial between 0
            // and max.
            const MercValues real = entry->RealValues();
            EXPECT_GE(real.exp, 0) << name;
            EXPECT_GT(real.cost, 0) << name;
            EXPECT_GT(real.replenishLow, 0.0f) << name;
            EXPECT_GT(real.replenishHigh, real.replenishLow) << name;
            EXPECT_GE(real.max, 1) << name;
            EXPECT_GE(real.initial, 0) << name;
            EXPECT_LE(real.initial, real.max) << name;
        }
    }
    EXPECT_GE(inManyPools, 1u);
    EXPECT_LT(inManyPools, model->Mercenaries().size());
    // The game's file comes out of it with every pool.
    EXPECT_FALSE(model->Pools().MercenaryFileBytes().empty());
}

} // namespace
