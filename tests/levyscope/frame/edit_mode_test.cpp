// Edit Mode with the edit lock and the data version, driven through the main
// window's menu events against the throwaway server loaded with the demo
// data (mercenary system on, data version 1): who takes and gives back the
// lock, when the mercenary data are rebuilt, the export and its prompts, and
// closing while the lock is held.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "tests/levyscope/ui/dialog_fixtures.h"
#include "tests/levyscope/ui/editor_fixtures.h"
#include "edit_mode_fixture.h"
#include "frame_fixtures.h"
#include "gui_test.h"
#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/mercenary_model.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/mercenary_editor.h"
#include "temp_dir.h"

using namespace frametest;
using F = LevyscopeFrame;

namespace {

const std::string kReadOnlyQuestion =
    "Do You want to continue editing in Read Only Mode? \n (Data will be lost when You exit program)";

TEST_F(EditModeTest, StartUpLoadsTheMercenaryDataOfANewerVersion)
{
    LevyscopeFrame* frame = Open();
    ASSERT_NE(nullptr, frame->MercenaryModel());
    EXPECT_EQ("1", Utf8(frame->DataVersion()));
    EXPECT_FALSE(frame->HoldsLock());
    EXPECT_EQ((Rows{{"", "1"}}), LockRow());
    EXPECT_EQ(SecondProgramsFile(), frame->MercenaryModel()->Pools().MercenaryFileBytes());
    wxMenuBar* menus = frame->GetMenuBar();
    for (int item : {F::ID_MERCENARY_DETAILS, F::ID_POOL_DETAILS, F::ID_MERCENARIES_VIEW, F::ID_POOLS_VIEW,
                     F::ID_MERCENARIES_INFO})
        EXPECT_TRUE(menus->IsEnabled(item)) << item;
    EXPECT_FALSE(menus->IsEnabled(F::ID_EXPORT_TO_DATABASE));
}

// Start-up gives back a lock that this user name left behind, and leaves
// another holder's, naming it; a version of "0" builds no mercenary data.
TEST_F(EditModeTest, StartUpFreesOnlyALockLeftByThisName)
{
    struct Case {
        const char* user;
        const char* version;
        const char* after;
        const char* message;
        bool model;
    };
    const Case cases[] = {
        {"tester", "1", "", nullptr, true},
        {"someone", "1", "someone", "Current User: someone", true},
        {"", "0", "", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        SetLockRow(c.user, c.version);
        ShownMessage shown;
        LevyscopeFrame* frame = Open(wxS("tester"), c.message ? &shown : nullptr);
        if (c.message) {
            EXPECT_EQ((std::vector<std::string>{c.message}), shown.texts);
            EXPECT_EQ("Database in use.", shown.caption);
        }
        EXPECT_EQ((Rows{{c.after, c.version}}), LockRow());
        EXPECT_EQ(c.model, frame->MercenaryModel() != nullptr);
        EXPECT_EQ(c.model ? c.version : "0", Utf8(frame->DataVersion()));
        guitest::DestroyTopLevelWindows();
    }
}

TEST_F(EditModeTest, EnteringTakesTheLockAndLeavingGivesItBackOrExports)
{
    LevyscopeFrame* frame = Open();
    wxMenuBar* menus = frame->GetMenuBar();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    EXPECT_TRUE(menus->IsChecked(F::ID_EDIT_MODE));
    EXPECT_TRUE(frame->HoldsLock());
    EXPECT_EQ((Rows{{"tester", "1"}}), LockRow());
    EXPECT_TRUE(menus->IsEnabled(F::ID_EXPORT_TO_DATABASE));
    EXPECT_TRUE(menus->IsEnabled(F::ID_GENERATE_MERCENARY_FILE));
    EXPECT_TRUE(frame->Map()->EditMode());

    ShownMessage shown;
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), AnswerMessage(&shown, wxID_NO));
    EXPECT_EQ((std::vector<std::string>{kExportQuestion}), shown.texts);
    EXPECT_EQ("Export Changes.", shown.caption);
    EXPECT_EQ((Rows{{"", "1"}}), LockRow());
    EXPECT_FALSE(frame->HoldsLock());
    EXPECT_FALSE(menus->IsEnabled(F::ID_EXPORT_TO_DATABASE));

    // A change, exported on leaving: the tables, the version and a second
    // program's reload agree with what this program holds.
    const std::string before = SecondProgramsFile();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    frame->MercenaryModel()->Mercenaries()[0]->SetUniversalValues(MercValues{9, 999, 0.5f, 0.75f, 9, 1});
    shown = ShownMessage();
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), AnswerMessage(&shown, wxID_YES),
                  AnswerMessage(&shown, wxID_OK));
    EXPECT_EQ((std::vector<std::string>{kExportQuestion, "Data Exported Sucessfully."}), shown.texts);
    EXPECT_EQ("Done.", shown.caption);
    EXPECT_EQ((Rows{{"", "2"}}), LockRow());
    EXPECT_EQ("2", Utf8(frame->DataVersion()));
    EXPECT_NE(before, SecondProgramsFile());
    EXPECT_EQ(SecondProgramsFile(), frame->MercenaryModel()->Pools().MercenaryFileBytes());
}

TEST_F(EditModeTest, ALockHeldElsewhereOffersReadOnlyEditing)
{
    SetLockRow("someone", "1");
    ShownMessage startUp;
    LevyscopeFrame* frame = Open(wxS("tester"), &startUp);
    wxMenuBar* menus = frame->GetMenuBar();

    ShownMessage shown;
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, true), AnswerMessage(&shown, wxID_OK),
                  AnswerMessage(&shown, wxID_NO));
    EXPECT_EQ((std::vector<std::string>{"Current User: someone", kReadOnlyQuestion}), shown.texts);
    EXPECT_EQ((std::vector<std::string>{"Database in use.", "Continue...?"}), shown.captions);
    EXPECT_FALSE(menus->IsChecked(F::ID_EDIT_MODE));
    EXPECT_FALSE(frame->IsReadOnly());
    EXPECT_FALSE(frame->Map()->EditMode());

    shown = ShownMessage();
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, true), AnswerMessage(&shown, wxID_OK),
                  AnswerMessage(&shown, wxID_YES));
    EXPECT_TRUE(menus->IsChecked(F::ID_EDIT_MODE));
    EXPECT_TRUE(frame->IsReadOnly());
    EXPECT_TRUE(frame->Map()->EditMode());
    EXPECT_FALSE(menus->IsEnabled(F::ID_EXPORT_TO_DATABASE));
    EXPECT_TRUE(menus->IsEnabled(F::ID_GENERATE_MERCENARY_FILE));

    // Leaving asks nothing (an unexpected dialog fails the test), and the
    // other program's lock stays.
    SendCheckMenu(frame, F::ID_EDIT_MODE, false);
    EXPECT_EQ((Rows{{"someone", "1"}}), LockRow());
    SendMenu(frame, F::ID_EXIT);
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

// Two programs that both see the lock free: exactly one gets it, and the
// other is told who has it.
TEST_F(EditModeTest, TwoProgramsRacingForTheLockHaveOneWinner)
{
    LevyscopeFrame* anna = Open(wxS("anna"));
    LevyscopeFrame* bert = Open(wxS("bert"));
    ASSERT_TRUE(anna->CheckLock());
    ASSERT_TRUE(bert->CheckLock());
    EXPECT_TRUE(anna->AcquireLock());
    ShownMessage shown;
    bool bertWon = true;
    wxTEST_DIALOG(bertWon = bert->AcquireLock(), ExpectMessage(&shown));
    EXPECT_FALSE(bertWon);
    EXPECT_EQ((std::vector<std::string>{"Current User: anna"}), shown.texts);
    EXPECT_EQ((Rows{{"anna", "1"}}), LockRow());

    // The loser's giving back leaves the winner's lock.
    shown = ShownMessage();
    wxTEST_DIALOG(bert->ReleaseLock(false), ExpectMessage(&shown));
    EXPECT_EQ((Rows{{"anna", "1"}}), LockRow());
    EXPECT_TRUE(anna->ReleaseLock(false));
    EXPECT_EQ((Rows{{"", "1"}}), LockRow());
}

TEST_F(EditModeTest, AnEqualVersionKeepsTheDataAndANewerOneRebuildsThem)
{
    LevyscopeFrame* frame = Open();
    MarkModel(frame);
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    EXPECT_TRUE(IsMarked(frame));
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_NO));

    SetLockRow("", "7");
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    ASSERT_NE(nullptr, frame->MercenaryModel());
    EXPECT_FALSE(IsMarked(frame));
    EXPECT_EQ("7", Utf8(frame->DataVersion()));
    EXPECT_EQ((Rows{{"tester", "7"}}), LockRow());
}

// A newer version whose tables cannot be read (here: each is a view whose
// table is gone): the data held stay, Edit Mode stays off and the lock is
// given back.
TEST_F(EditModeTest, AFailedRebuildKeepsTheDataHeld)
{
    for (const char* table : {"Pools", "mercenaries"}) {
        SCOPED_TRACE(table);
        ReloadDemo();
        LevyscopeFrame* frame = Open();
        MarkModel(frame);
        SetLockRow("", "5");
        Exec(std::string("DROP TABLE ") + table + "; CREATE TABLE gone (a INT); CREATE VIEW " + table +
             " AS SELECT a FROM gone; DROP TABLE gone");
        ShownMessage shown;
        wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, true), ExpectMessage(&shown));
        ASSERT_EQ(1u, shown.texts.size());
        EXPECT_EQ(0u, shown.texts[0].rfind("Couldnt import Mercenary Data!", 0));
        EXPECT_EQ("ERROR!", shown.caption);
        EXPECT_FALSE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));
        EXPECT_FALSE(frame->Map()->EditMode());
        EXPECT_TRUE(IsMarked(frame));
        EXPECT_EQ("1", Utf8(frame->DataVersion()));
        EXPECT_FALSE(frame->HoldsLock());
        EXPECT_EQ((Rows{{"", "5"}}), LockRow());
        guitest::DestroyTopLevelWindows();
        Exec(std::string("DROP VIEW ") + table);
    }
}

// A team that starts its mercenary data on a fresh database: a data version
// but neither table yet. The program starts with empty mercenary data and
// editors, Edit Mode can be entered, an export of nothing is refused (table
// Pools needs a pool) and creates no table, and the first export of a pool
// and a mercenary creates both tables.
TEST_F(EditModeTest, WithoutTheTablesTheMercenaryDataStartEmpty)
{
    const auto mercenaryTables = [this] {
        std::vector<std::string> names;
        for (const auto& row : Select("SHOW TABLES"))
            if (row[0] == "Pools" || row[0] == "mercenaries")
                names.push_back(row[0]);
        std::sort(names.begin(), names.end());
        return names;
    };
    Exec("DROP TABLE Pools, mercenaries");
    LevyscopeFrame* frame = Open(); // a message box would fail the test
    MercenaryList* model = frame->MercenaryModel();
    ASSERT_NE(nullptr, model);
    EXPECT_TRUE(model->Mercenaries().empty());
    EXPECT_TRUE(model->Pools().Pools().empty());
    EXPECT_NE(nullptr, frame->MercenaryEditorWindow());
    EXPECT_NE(nullptr, frame->PoolEditorWindow());
    EXPECT_EQ("1", Utf8(frame->DataVersion()));

    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(F::ID_EXPORT_TO_DATABASE));
    EXPECT_EQ((Rows{{"tester", "1"}}), LockRow());

    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"Error Exporting Pools Data\nThere is no pool: table Pools needs at least "
                                        "one."}),
              shown.texts);
    EXPECT_EQ(std::vector<std::string>{}, mercenaryTables());
    EXPECT_EQ((Rows{{"tester", "1"}}), LockRow());

    ASSERT_TRUE(model->Pools().Add(wxS("North")));
    ASSERT_TRUE(model->Pools().Select(wxS("North")));
    ASSERT_TRUE(model->Pools().AddRegionExclusive(0));
    const UnitName unit = frame->UnitNames()->Units().at(0);
    auto mercenary = std::make_unique<Mercenary>();
    mercenary->SetId(unit.id);
    mercenary->SetName(unit.name);
    mercenary->SetEduType(unit.eduType);
    ASSERT_TRUE(model->Add(mercenary));
    ASSERT_TRUE(model->Select(unit.name));
    ASSERT_LE(0, model->AddSelectedToPool(wxS("North")));

    shown = ShownMessage();
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"Data Exported Sucessfully."}), shown.texts);
    EXPECT_EQ((std::vector<std::string>{"Pools", "mercenaries"}), mercenaryTables());
    EXPECT_EQ((Rows{{"", "2"}}), LockRow());
    EXPECT_EQ(SecondProgramsFile(), model->Pools().MercenaryFileBytes());
    EXPECT_NE(std::string::npos, SecondProgramsFile().find("pool North"));
}

TEST_F(EditModeTest, WithoutMercenaryDataTheExportRefusesAndTheTablesStay)
{
    SetLockRow("", "0");
    LevyscopeFrame* frame = Open();
    ASSERT_EQ(nullptr, frame->MercenaryModel());
    const Rows mercenaries = Select("SELECT * FROM mercenaries"), pools = Select("SELECT * FROM Pools");
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    EXPECT_EQ((Rows{{"tester", "0"}}), LockRow());

    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    ASSERT_EQ(1u, shown.texts.size());
    EXPECT_NE(std::string::npos, shown.texts[0].find("nothing to export"));
    EXPECT_EQ("Warning!", shown.caption);
    EXPECT_EQ((Rows{{"tester", "0"}}), LockRow());

    // Leaving with "export" writes nothing and gives the lock back.
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_YES),
                  ExpectMessage(&shown));
    EXPECT_EQ((Rows{{"", "0"}}), LockRow());
    EXPECT_EQ(mercenaries, Select("SELECT * FROM mercenaries"));
    EXPECT_EQ(pools, Select("SELECT * FROM Pools"));
}

// An export the tables cannot hold says why, and changes neither the tables
// nor the lock.
TEST_F(EditModeTest, ARefusedExportSaysWhyAndKeepsTablesAndLock)
{
    LevyscopeFrame* frame = Open();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    const Rows mercenaries = Select("SELECT * FROM mercenaries");
    frame->MercenaryModel()->Pools().Pools()[0]->SetName(wxS("data"));
    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"Error Exporting Mercenary Data\nThe pool name \"data\" is used twice "
                                        "(letter case does not count)."}),
              shown.texts);
    EXPECT_EQ("Error!", shown.caption);
    EXPECT_EQ(mercenaries, Select("SELECT * FROM mercenaries"));
    EXPECT_EQ((Rows{{"tester", "1"}}), LockRow());
    EXPECT_EQ("1", Utf8(frame->DataVersion()));
}

// The tables were written but the new version could not be stored: the user
// is told, and the version held does not move on.
TEST_F(EditModeTest, AVersionThatCannotBeStoredIsReported)
{
    Exec("ALTER TABLE versionControl MODIFY `version` VARCHAR(1) NOT NULL DEFAULT '0'");
    SetLockRow("", "9");
    LevyscopeFrame* frame = Open();
    ASSERT_EQ("9", Utf8(frame->DataVersion()));
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    ASSERT_EQ(1u, shown.texts.size());
    EXPECT_NE(std::string::npos, shown.texts[0].find("the new data version could not be stored"));
    EXPECT_EQ("Error!", shown.caption);
    EXPECT_EQ("9", Utf8(frame->DataVersion()));
    EXPECT_EQ(SecondProgramsFile(), frame->MercenaryModel()->Pools().MercenaryFileBytes());
}

// An export gives the lock back and Edit Mode goes on. A later export never
// writes over another program's work: neither while it holds the lock nor
// after it exported newer data.
TEST_F(EditModeTest, ALaterExportNeverOverwritesAnotherProgramsWork)
{
    LevyscopeFrame* frame = Open();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), wxExpectModal<wxMessageDialog>(wxID_OK));
    ASSERT_EQ((Rows{{"", "2"}}), LockRow());
    ASSERT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));
    const Rows mercenaries = Select("SELECT * FROM mercenaries"), pools = Select("SELECT * FROM Pools");
    frame->MercenaryModel()->Mercenaries()[0]->SetUniversalValues(MercValues{7, 777, 0.5f, 0.75f, 7, 1});

    struct Case {
        const char* user;
        const char* version;
        const char* message;
    };
    const Case cases[] = {
        {"someone", "2", "Current User: someone"},
        {"", "3", "Another program exported newer mercenary data (version 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetLockRow(c.user, c.version);
        ShownMessage shown;
        wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
        ASSERT_EQ(1u, shown.texts.size());
        EXPECT_EQ(0u, shown.texts[0].rfind(c.message, 0)) << shown.texts[0];
        EXPECT_EQ((Rows{{c.user, c.version}}), LockRow());
        EXPECT_EQ(mercenaries, Select("SELECT * FROM mercenaries"));
        EXPECT_EQ(pools, Select("SELECT * FROM Pools"));
        EXPECT_EQ("2", Utf8(frame->DataVersion()));
    }
}

// Closing while this program holds the lock asks to export, also after the
// unit "ALL" took Edit Mode away without giving the lock back; a failed
// export asks whether to close anyway.
TEST_F(EditModeTest, ClosingWhileHoldingTheLockAsksToExport)
{
    for (const bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu ? "Exit" : "close box");
        SetLockRow("", "1");
        LevyscopeFrame* frame = Open();
        const auto close = [&] { CloseFrame(frame, viaMenu); };
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        ChooseEntry(frame->FactionCombo(), frame->FactionCombo()->GetString(0));
        ChooseEntry(frame->UnitCombo(), wxS("ALL"));
        ASSERT_FALSE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));
        ASSERT_TRUE(frame->HoldsLock());

        // An export the tables refuse: staying keeps the lock and the changes.
        const Rows mercenaries = Select("SELECT * FROM mercenaries");
        frame->MercenaryModel()->Pools().Pools()[0]->SetName(wxS("EDU"));
        ShownMessage shown;
        wxTEST_DIALOG(close(), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_OK),
                      AnswerMessage(&shown, wxID_NO));
        ASSERT_EQ(3u, shown.texts.size());
        EXPECT_EQ(kExportQuestion, shown.texts[0]);
        EXPECT_EQ(0u, shown.texts[1].rfind("Error Exporting Mercenary Data\n", 0));
        EXPECT_NE(std::string::npos, shown.texts[2].find("Close anyway?"));
        EXPECT_EQ("Warning!", shown.caption);
        EXPECT_FALSE(wxTopLevelWindows.empty());
        EXPECT_EQ((Rows{{"tester", "1"}}), LockRow());

        // Closing anyway gives the changes and the lock up.
        wxTEST_DIALOG(close(), wxExpectModal<wxMessageDialog>(wxID_YES), wxExpectModal<wxMessageDialog>(wxID_OK),
                      wxExpectModal<wxMessageDialog>(wxID_YES));
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ((Rows{{"", "1"}}), LockRow());
        EXPECT_EQ(mercenaries, Select("SELECT * FROM mercenaries"));

        // Answering "no" to the export gives the lock back and closes.
        frame = Open();
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        wxTEST_DIALOG(close(), wxExpectModal<wxMessageDialog>(wxID_NO));
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ((Rows{{"", "1"}}), LockRow());
    }
}

// An export gives the lock back while Edit Mode goes on: what is changed
// after it must still be asked about when the window closes. Answering "no"
// then has no lock to give back, and leaves the lock another program took in
// the meantime alone (naming it would be an unexpected message).
TEST_F(EditModeTest, ClosingAfterAnExportInEditModeStillAsksToExport)
{
    for (const bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu ? "Exit" : "close box");
        ReloadDemo();
        LevyscopeFrame* frame = nullptr;
        const auto close = [&] { CloseFrame(frame, viaMenu); };
        const auto openAndExport = [&] {
            frame = Open();
            SendCheckMenu(frame, F::ID_EDIT_MODE, true);
            wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), wxExpectModal<wxMessageDialog>(wxID_OK));
            ASSERT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));
            ASSERT_FALSE(frame->HoldsLock());
        };

        openAndExport();
        ASSERT_EQ((Rows{{"", "2"}}), LockRow());
        frame->MercenaryModel()->Mercenaries()[0]->SetUniversalValues(MercValues{8, 888, 0.5f, 0.75f, 8, 1});
        const std::string edited = frame->MercenaryModel()->Pools().MercenaryFileBytes();
        ShownMessage shown;
        wxTEST_DIALOG(close(), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_OK));
        EXPECT_EQ((std::vector<std::string>{kExportQuestion, "Data Exported Sucessfully."}), shown.texts);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ((Rows{{"", "3"}}), LockRow());
        EXPECT_EQ(edited, SecondProgramsFile());

        openAndExport();
        ASSERT_EQ((Rows{{"", "4"}}), LockRow());
        SetLockRow("someone", "4");
        shown = ShownMessage();
        wxTEST_DIALOG(close(), AnswerMessage(&shown, wxID_NO));
        EXPECT_EQ((std::vector<std::string>{kExportQuestion}), shown.texts);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ((Rows{{"someone", "4"}}), LockRow());
    }
}

// Choosing the unit "ALL" unchecks Edit Mode but leaves the editors
// editable; after an export gave the lock back, what is edited then must
// still be asked about at closing.
TEST_F(EditModeTest, ClosingWithEditableEditorsAfterTheUnitAllAsksToExport)
{
    LevyscopeFrame* frame = Open();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), wxExpectModal<wxMessageDialog>(wxID_OK));
    ChooseEntry(frame->FactionCombo(), frame->FactionCombo()->GetString(0));
    ChooseEntry(frame->UnitCombo(), wxS("ALL"));
    ASSERT_FALSE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));
    ASSERT_FALSE(frame->HoldsLock());
    ASSERT_FALSE(frame->MercenaryEditorWindow()->IsReadOnly());

    frame->MercenaryModel()->Mercenaries()[0]->SetUniversalValues(MercValues{8, 888, 0.5f, 0.75f, 8, 1});
    const std::string edited = frame->MercenaryModel()->Pools().MercenaryFileBytes();
    ShownMessage shown;
    wxTEST_DIALOG(CloseFrame(frame, false), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_OK));
    EXPECT_EQ((std::vector<std::string>{kExportQuestion, "Data Exported Sucessfully."}), shown.texts);
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ((Rows{{"", "3"}}), LockRow());
    EXPECT_EQ(edited, SecondProgramsFile());
}

// Changed units are asked about before the mercenary data: Yes writes
// "export.txt" and closing goes on to the mercenary question, No goes on
// as well, and a failed write keeps the window before the mercenary data
// are asked about, the lock still held.
TEST_F(EditModeTest, ClosingAsksAboutChangedUnitsBeforeTheMercenaryData)
{
    const std::string unitQuestion =
        "There are unit changes that were not exported. Export them to export.txt before closing? Otherwise they "
        "are lost.";
    const std::string exportFile = folder_ / "export.txt";
    for (const bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu ? "Exit" : "close box");
        LevyscopeFrame* frame = nullptr;
        const auto openAndAddUnit = [&] {
            frame = Open();
            SendCheckMenu(frame, F::ID_EDIT_MODE, true);
            ChooseEntry(frame->FactionCombo(), frame->FactionCombo()->GetString(0));
            SendCheckMenu(frame, F::ID_ADD_NEW_UNIT, true);
            frame->NewUnitNameText()->ChangeValue(wxS("Pikemen"));
            guitest::SendCommand(frame->AddUnitButton(), wxEVT_BUTTON);
            ASSERT_TRUE(frame->HoldsLock());
        };

        openAndAddUnit();
        ShownMessage shown;
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_NO));
        EXPECT_EQ((std::vector<std::string>{unitQuestion, kExportQuestion}), shown.texts);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_NE(std::string::npos, TempDir::ReadFile(exportFile).find("\tPikemen\t"));
        EXPECT_EQ((Rows{{"", "1"}}), LockRow());
        std::filesystem::remove(exportFile);

        openAndAddUnit();
        shown = ShownMessage();
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_NO), AnswerMessage(&shown, wxID_NO));
        EXPECT_EQ((std::vector<std::string>{unitQuestion, kExportQuestion}), shown.texts);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_FALSE(std::filesystem::exists(exportFile));
        EXPECT_EQ((Rows{{"", "1"}}), LockRow());

        std::filesystem::create_directory(exportFile);
        openAndAddUnit();
        shown = ShownMessage();
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_OK));
        EXPECT_EQ((std::vector<std::string>{unitQuestion, "ERROR! Couldnt write file."}), shown.texts);
        EXPECT_FALSE(wxTopLevelWindows.empty());
        EXPECT_EQ((Rows{{"tester", "1"}}), LockRow());
        guitest::DestroyTopLevelWindows();
        std::filesystem::remove(exportFile);
        SetLockRow("", "1");
    }
}

TEST_F(EditModeTest, AValueStillBeingTypedGoesWithTheExport)
{
    LevyscopeFrame* frame = Open();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    SendMenu(frame, F::ID_MERCENARY_DETAILS);
    MercenaryEditor* editor = frame->MercenaryEditorWindow();
    const Mercenary* first = frame->MercenaryModel()->Mercenaries()[0].get();
    editor->RefreshGrid(first->Name());
    // The base row's cost typed, Enter not yet pressed.
    editortest::StartTypingIntoGridCell(editor, 0, 3, wxS("4321"));
    ASSERT_TRUE(editor->Grid()->IsCellEditControlEnabled());

    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(4321, first->UniversalValues().cost);
    EXPECT_EQ(frame->MercenaryModel()->Pools().MercenaryFileBytes(), SecondProgramsFile());
    EXPECT_EQ((Rows{{"", "2"}}), LockRow());
}

// A later export takes the lock again before it writes (so that no other
// program can take it and export in between), and gives it back with the
// new version; a failed one keeps it for the unsaved changes. Every change
// of the row is logged by the server.
TEST_F(EditModeTest, ALaterExportTakesTheLockAgain)
{
    LevyscopeFrame* frame = Open();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), wxExpectModal<wxMessageDialog>(wxID_OK));
    ASSERT_EQ((Rows{{"", "2"}}), LockRow());
    Exec("CREATE TABLE lockLog (n INT AUTO_INCREMENT PRIMARY KEY, `user` VARCHAR(64), `version` VARCHAR(32)); "
         "CREATE TRIGGER logLock AFTER UPDATE ON versionControl FOR EACH ROW INSERT INTO lockLog (`user`, "
         "`version`) VALUES (NEW.`user`, NEW.`version`)");
    const auto log = [this] { return Select("SELECT `user`, `version` FROM lockLog ORDER BY n"); };

    frame->MercenaryModel()->Mercenaries()[0]->SetUniversalValues(MercValues{6, 666, 0.5f, 0.75f, 6, 1});
    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"Data Exported Sucessfully."}), shown.texts);
    EXPECT_EQ((Rows{{"tester", "2"}, {"", "3"}}), log());
    EXPECT_EQ((Rows{{"", "3"}}), LockRow());
    EXPECT_EQ("3", Utf8(frame->DataVersion()));
    EXPECT_FALSE(frame->HoldsLock());
    EXPECT_EQ(SecondProgramsFile(), frame->MercenaryModel()->Pools().MercenaryFileBytes());

    const Rows mercenaries = Select("SELECT * FROM mercenaries");
    frame->MercenaryModel()->Pools().Pools()[0]->SetName(wxS("data"));
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ((Rows{{"tester", "3"}}), LockRow());
    EXPECT_TRUE(frame->HoldsLock());
    EXPECT_EQ(mercenaries, Select("SELECT * FROM mercenaries"));
}

// A remoteUser the table's single-byte text cannot hold would be stored as
// another name ("?-editor"), which no program could ever free: it is refused
// before anything is written.
TEST_F(EditModeTest, ALockNameTheTableCannotStoreIsRefused)
{
    LevyscopeFrame* frame = Open(wxString::FromUTF8("\xC5\x81-editor"));
    ShownMessage shown;
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, true), ExpectMessage(&shown));
    ASSERT_EQ(1u, shown.texts.size());
    EXPECT_EQ(0u, shown.texts[0].rfind("The setting remoteUser (\"\xC5\x81-editor\") holds characters the "
                                       "database cannot store",
                                       0))
        << shown.texts[0];
    EXPECT_EQ("Error!", shown.caption);
    EXPECT_TRUE(shown.style & wxICON_ERROR);
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));
    EXPECT_FALSE(frame->Map()->EditMode());
    EXPECT_FALSE(frame->HoldsLock());
    EXPECT_EQ((Rows{{"", "1"}}), LockRow());

    // Nothing is held, so closing asks nothing.
    SendMenu(frame, F::ID_EXIT);
    EXPECT_TRUE(wxTopLevelWindows.empty());
    EXPECT_EQ((Rows{{"", "1"}}), LockRow());
}

TEST_F(EditModeTest, GenerateMercenaryFileWritesTheModelsFile)
{
    LevyscopeFrame* frame = Open();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    SendMenu(frame, F::ID_GENERATE_MERCENARY_FILE);
    EXPECT_EQ(frame->MercenaryModel()->Pools().MercenaryFileBytes(),
              TempDir::ReadFile(folder_ / "descr_mercenaries.txt"));

    std::filesystem::remove(folder_ / "descr_mercenaries.txt");
    std::filesystem::create_directory(folder_ / "descr_mercenaries.txt");
    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_GENERATE_MERCENARY_FILE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"Couldn't save file."}), shown.texts);
    EXPECT_EQ("Error!", shown.caption);
    EXPECT_TRUE(shown.style & wxICON_ERROR);

    // Linked into the game's data folder: the link stays and the game's copy
    // is the new one.
    std::filesystem::remove(folder_ / "descr_mercenaries.txt");
    std::filesystem::create_directories(folder_ / "game/data");
    TempDir::WriteFile(folder_ / "game/data/descr_mercenaries.txt", "old file");
    std::filesystem::create_symlink("game/data/descr_mercenaries.txt", folder_ / "descr_mercenaries.txt");
    SendMenu(frame, F::ID_GENERATE_MERCENARY_FILE);
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "descr_mercenaries.txt"));
    EXPECT_EQ("game/data/descr_mercenaries.txt", std::filesystem::read_symlink(folder_ / "descr_mercenaries.txt"));
    EXPECT_EQ(frame->MercenaryModel()->Pools().MercenaryFileBytes(),
              TempDir::ReadFile(folder_ / "game/data/descr_mercenaries.txt"));
}

} // namespace
