// What the main window writes: "export.txt" from "Export Changes", and the
// dump of the four local data files from a database (against the throwaway
// server), which local mode then loads to the same map.
#include <filesystem>
#include <gtest/gtest.h>
#include <wx/combobox.h>

#include "tests/levyscope/ui/dialog_fixtures.h"
#include "frame_fixtures.h"
#include "gui_test.h"
#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/app/gui/startup_windows.h"
#include "levyscope/data/faction_table.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/main_frame.h"
#include "temp_dir.h"
#include "test_database.h"
#include "tests/levyscope/app/startup_test_support.h"
#include "tests/levyscope/data/recording_ui.h"

using namespace frametest;
using F = LevyscopeFrame;

namespace {

bool Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// "Export Changes": the changed units in the export line format, written
// whole; a file that cannot be written is reported also when there is
// nothing to export. An "export.txt" that is a link into another folder
// stays a link, and the file it leads to gets the lines.
TEST(ExportChanges, WritesExportTextOrReportsTheFailure)
{
    struct Case {
        const char* name;
        bool changeAUnit;
        bool blocked;  // "export.txt" is a folder: the file cannot be made
        bool linked;   // "export.txt" is a link to "shared/export.txt"
        const char* expected;
    };
    const Case cases[] = {
        {"nothing changed", false, false, false, ""},
        // The unit data file names each list's table by the faction's name.
        {"one unit changed", true, false, false, "Zeta Realm\tSpearmen\tYes\tYes\tYes\tNo\t\n"},
        {"one unit changed, linked", true, false, true, "Zeta Realm\tSpearmen\tYes\tYes\tYes\tNo\t\n"},
        {"nothing changed, blocked", false, true, false, nullptr},
        {"one unit changed, blocked", true, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        TinyWorld::Write(folder.path());
        dialogtest::WorkingFolder inFolder(folder.path());
        if (c.blocked)
            std::filesystem::create_directory(folder / "export.txt");
        if (c.linked) {
            std::filesystem::create_directory(folder / "shared");
            TempDir::WriteFile(folder / "shared/export.txt", "old lines\n");
            std::filesystem::create_symlink("shared/export.txt", folder / "export.txt");
        }

        LevyscopeFrame* frame = LoadedFrame(true);
        ChooseEntry(frame->FactionCombo(), wxS("Zeta Realm"));
        ChooseEntry(frame->UnitCombo(), wxS("Spearmen"));
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        if (c.changeAUnit)
            ClickMap(frame, TinyWorld::kBelmorX, TinyWorld::kBelmorY, true);
        frame->SetStatusText(wxString(), 0);

        ShownMessage shown;
        if (c.blocked) {
            wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_CHANGES), ExpectMessage(&shown));
            EXPECT_EQ((std::vector<std::string>{"ERROR! Couldnt write file."}), shown.texts);
            EXPECT_EQ("Message", shown.caption);
            EXPECT_TRUE(std::filesystem::is_directory(folder / "export.txt"));
            EXPECT_EQ("", StatusField(frame, 0));
        } else {
            SendMenu(frame, F::ID_EXPORT_CHANGES);
            EXPECT_EQ(c.expected, TempDir::ReadFile(folder / "export.txt"));
            EXPECT_EQ("File writen sucesfully.", StatusField(frame, 0));
            EXPECT_EQ(c.linked, std::filesystem::is_symlink(folder / "export.txt"));
            if (c.linked) {
                EXPECT_EQ(c.expected, TempDir::ReadFile(folder / "shared/export.txt"));
            }
        }
        guitest::DestroyTopLevelWindows();
    }
}

// On the demo data, a unit's colouring leaves the map outside its provinces
// and labels as it was (the text overlay lets the map through where it is
// clear).
TEST(DemoDataMap, AUnitsColouringKeepsTheRestOfTheMap)
{
    TempDir folder;
    CopyDemoData(folder.path());
    dialogtest::WorkingFolder inFolder(folder.path());
    LevyscopeFrame* frame = LoadedFrame(false);
    const std::vector<unsigned char> plain = ShownPixels(frame);
    ChooseEntry(frame->FactionCombo(), frame->FactionCombo()->GetString(0));
    ChooseEntry(frame->UnitCombo(), frame->UnitCombo()->GetString(1));
    const std::vector<unsigned char> coloured = ShownPixels(frame);
    ASSERT_EQ(plain.size(), coloured.size());
    size_t same = 0;
    for (size_t i = 0; i + 2 < plain.size(); i += 3)
        same += plain[i] == coloured[i] && plain[i + 1] == coloured[i + 1] && plain[i + 2] == coloured[i + 2];
    const size_t pixels = plain.size() / 3;
    EXPECT_GT(same, pixels / 2);
    EXPECT_LT(same, pixels);
    guitest::DestroyTopLevelWindows();
}

class FrameDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ReloadDemo();
        // The pictures of the demo data, without its local data files.
        CopyDemoData(folder_.path());
        std::filesystem::remove_all(folder_ / "Data");
    }
    void TearDown() override
    {
        guitest::DestroyTopLevelWindows();
        DatabaseTest::TearDown();
    }

    // The test database holds the demo data and nothing else.
    void ReloadDemo()
    {
        for (const auto& row : Select("SHOW TABLES"))
            Exec("DROP TABLE `" + row[0] + "`");
        Exec(DemoSql());
    }

    TempDir folder_;
    dialogtest::WorkingFolder inFolder_{folder_.path()};
    RecordingUi ui_;
    LogRecorder log_;
};

// Everything a store holds, as text, so that two loads can be compared.
std::vector<std::string> Contents(LevyscopeFrame* frame)
{
    std::vector<std::string> lines;
    for (const FactionEntry& faction : frame->Factions()->Entries())
        lines.push_back("faction " + Utf8(faction.name) + " = " + Utf8(faction.key));
    const ProvinceList& provinces = *frame->Provinces();
    for (unsigned p = 0; p < provinces.Count(); ++p) {
        const Colour c = provinces.ColourAt(p);
        lines.push_back("province " + Utf8(provinces.NameAt(p)) + " " + std::to_string(c.red) + "," +
                        std::to_string(c.green) + "," + std::to_string(c.blue));
    }
    const GovernmentList& governments = *frame->Governments();
    for (size_t g = 0; g < governments.Count(); ++g) {
        std::string bytes;
        for (uint8_t b : governments.At(g).Bytes())
            bytes += b == Government::kHomeland ? 'H' : b == Government::kExpansion ? 'E' : '.';
        lines.push_back("government " + Utf8(governments.At(g).Name()) + " " + bytes);
    }
    UnitCatalog& catalog = *frame->Catalog();
    catalog.LoadAllFactions();
    for (size_t i = 0; i < catalog.Count(); ++i) {
        const FactionUnitList& list = catalog.List(i);
        for (size_t u = 0; u < list.Count(); ++u) {
            const UnitRecord& unit = list.At(u);
            std::string flags;
            for (unsigned f = 0; f < unit.FlagCount(); ++f)
                flags += unit.FlagAt(f) ? '1' : '0';
            // (The unit data file names no tables: its lists take the
            // faction's name for one.)
            lines.push_back("unit " + Utf8(list.FactionName()) + " " + Utf8(unit.Name()) +
                            " " + std::to_string(unit.Edu()) + " " + std::to_string(unit.MicComplex()) + " " +
                            std::to_string(unit.MicLevel()) + " " + flags);
        }
    }
    return lines;
}

// The picture the map shows for every faction's first unit in turn.
std::vector<std::vector<unsigned char>> Colourings(LevyscopeFrame* frame)
{
    std::vector<std::vector<unsigned char>> pictures;
    for (unsigned i = 0; i < frame->FactionCombo()->GetCount(); ++i) {
        ChooseEntry(frame->FactionCombo(), frame->FactionCombo()->GetString(i));
        ChooseEntry(frame->UnitCombo(), frame->UnitCombo()->GetString(1));
        pictures.push_back(ShownPixels(frame));
        ChooseEntry(frame->UnitCombo(), wxS("ALL"));
        pictures.push_back(ShownPixels(frame));
    }
    return pictures;
}

// The switch -dump at start-up, in database mode (a machine that has only
// used the database has no Data folder yet).
TEST_F(FrameDatabaseTest, DumpWritesTheFourFilesThatLocalModeLoadsToTheSameMap)
{
    startuptest::ConfigHome home;
    home.WriteSettings("host=" + env_.host + "\ndatabase=" + dbName_ + "\nuser=" + env_.user +
                       "\npwd=" + env_.password + "\n");
    const bool started = StartLevyscope(startuptest::Args({"-dump"}), home.SettingsPathText(), &CreateMainFrame);
    // Start-up put the toolkit's dialogs in place of the recording ones.
    SetCurrentUi(&ui_);
    ASSERT_TRUE(started);
    auto* fromDatabase = dynamic_cast<LevyscopeFrame*>(wxTheApp->GetTopWindow());
    wxTheApp->SetTopWindow(nullptr);
    ASSERT_NE(nullptr, fromDatabase);
    ASSERT_NE(nullptr, fromDatabase->UnitNames());
    EXPECT_FALSE(fromDatabase->UnitNames()->Units().empty());
    for (const char* file : {"Data/unit.ud", "Data/gov.gd", "Data/factions.fd", "Data/province.pd"})
        EXPECT_TRUE(Exists(folder_ / file)) << file;
    EXPECT_TRUE(ui_.messages.empty());

    LevyscopeFrame* fromFiles = LoadedFrame(false, true, false);
    EXPECT_EQ(Contents(fromDatabase), Contents(fromFiles));
    ASSERT_GT(fromFiles->FactionCombo()->GetCount(), 1u);
    EXPECT_EQ(Colourings(fromDatabase), Colourings(fromFiles));
}

// A store that did not load is not written: the good local file stays, and
// that file's message is shown; the other files are written.
TEST_F(FrameDatabaseTest, DumpSkipsAStoreThatFailedToLoad)
{
    struct Case {
        const char* name;
        std::string drop;
        const char* skipped;
        const char* message;
    };
    const std::string firstUnitTable = Select("SELECT * FROM factions")[0][0];
    const Case cases[] = {
        {"governments", "DROP TABLE governments", "Data/gov.gd", "Couldnt save file gov.gd"},
        {"a unit table", "DROP TABLE `" + firstUnitTable + "`", "Data/unit.ud", "Couldnt save file unit.ud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadDemo();
        Exec(c.drop);
        std::filesystem::create_directories(folder_ / "Data");
        for (const char* file : {"Data/unit.ud", "Data/gov.gd", "Data/factions.fd", "Data/province.pd"})
            TempDir::WriteFile(folder_ / file, "old");

        LevyscopeFrame* frame = LoadedFrame(false, false, false);
        ShownMessage shown;
        wxTEST_DIALOG(frame->SaveAllData(), ExpectMessage(&shown));
        EXPECT_EQ((std::vector<std::string>{c.message}), shown.texts);
        EXPECT_EQ("ERROR!", shown.caption);
        EXPECT_TRUE(shown.style & wxICON_ERROR);
        for (const char* file : {"Data/unit.ud", "Data/gov.gd", "Data/factions.fd", "Data/province.pd"}) {
            const bool skipped = std::string(file) == c.skipped;
            EXPECT_EQ(skipped, TempDir::ReadFile(folder_ / file) == "old") << file;
        }
        guitest::DestroyTopLevelWindows();
    }
}

// The unit and government files hold per-province values by index into the
// province file: without the provinces none of the three is written, each
// one's message is shown, and the old files stay together.
TEST_F(FrameDatabaseTest, DumpWithoutProvincesKeepsTheFilesThatDependOnThem)
{
    Exec("DROP TABLE province");
    std::filesystem::create_directories(folder_ / "Data");
    for (const char* file : {"Data/unit.ud", "Data/gov.gd", "Data/factions.fd", "Data/province.pd"})
        TempDir::WriteFile(folder_ / file, "old");

    LevyscopeFrame* frame = LoadedFrame(false, false, false);
    ui_.messages.clear();
    ShownMessage shown;
    wxTEST_DIALOG(frame->SaveAllData(), ExpectMessage(&shown), ExpectMessage(&shown), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"Couldnt save file unit.ud", "Couldnt save file gov.gd",
                                        "Couldnt save file province.pd"}),
              shown.texts);
    EXPECT_EQ("ERROR!", shown.caption);
    // No unit table was read against the empty province list.
    EXPECT_TRUE(ui_.messages.empty());
    for (const char* file : {"Data/unit.ud", "Data/gov.gd", "Data/province.pd"})
        EXPECT_EQ("old", TempDir::ReadFile(folder_ / file)) << file;
    EXPECT_NE("old", TempDir::ReadFile(folder_ / "Data/factions.fd"));
}

TEST_F(FrameDatabaseTest, MissingUnitNamesAreReportedAndLoadingGoesOn)
{
    Exec("DROP TABLE unitnames");
    LevyscopeFrame* frame = MakeFrame(false, false, false);
    ShownMessage shown;
    bool loaded = false;
    wxTEST_DIALOG(loaded = frame->CreateControlsAndLoad(), ExpectMessage(&shown));
    EXPECT_TRUE(loaded);
    EXPECT_EQ((std::vector<std::string>{"Couldnt import Unit Names Data!"}), shown.texts);
    EXPECT_EQ("ERROR!", shown.caption);
    ASSERT_NE(nullptr, frame->UnitNames());
    EXPECT_TRUE(frame->UnitNames()->Units().empty());
    EXPECT_GT(frame->FactionCombo()->GetCount(), 0u);
}

} // namespace
