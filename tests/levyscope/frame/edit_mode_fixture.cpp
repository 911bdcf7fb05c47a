/*
 * Fixture helpers for the Edit Mode tests. Each test gets a database reloaded with the demo data
 * and a temporary folder with the demo pictures, and opens main windows over them with Open.
 * LockRow and SetLockRow read and overwrite the versionControl row directly, acting as another
 * program would. SecondProgramsFile rebuilds the mercenary data from the tables apart from any
 * frame. MarkModel and IsMarked tag the first pool in memory to show whether a frame rebuilt its
 * data.
 */
#include "edit_mode_fixture.h"

#include <filesystem>

#include "gui_test.h"
#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/main_frame.h"

namespace frametest {

namespace {

const wxString kMark = wxS("Marked Pool");

} // namespace

void CloseFrame(LevyscopeFrame* frame, bool viaMenu)
{
    if (viaMenu) {
        SendMenu(frame, LevyscopeFrame::ID_EXIT);
        return;
    }
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, frame->GetId());
    event.SetEventObject(frame);
    // The close can be vetoed, so the frame may refuse to close, for example when closing anyway
    // is declined.
    event.SetCanVeto(true);
    frame->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void EditModeTest::SetUp()
{
    DatabaseTest::SetUp();
    ReloadDemo();
    // The pictures of the demo data, without its local data files.
    CopyDemoData(folder_.path());
    std::filesystem::remove_all(folder_ / "Data");
}

void EditModeTest::TearDown()
{
    guitest::DestroyTopLevelWindows();
    DatabaseTest::TearDown();
}

void EditModeTest::ReloadDemo()
{
    // Every table the server lists is dropped, so tables a test added do not outlive it.
    for (const auto& row : Select("SHOW TABLES"))
        Exec("DROP TABLE `" + row[0] + "`");
    Exec(DemoSql());
}

LevyscopeFrame* EditModeTest::Open(const wxString& remoteUser, ShownMessage* shown)
{
    LevyscopeFrame* frame = MakeFrame(true, false, true, remoteUser);
    bool loaded = false;
    if (shown) {
        // The load's messages must appear or the test fails; without `shown`, any dialog fails it.
        wxTEST_DIALOG(loaded = frame->CreateControlsAndLoad(), ExpectMessage(shown));
    } else {
        loaded = frame->CreateControlsAndLoad();
    }
    EXPECT_TRUE(loaded);
    frame->Show();
    guitest::PumpEvents();
    return frame;
}

Rows EditModeTest::LockRow()
{
    return Select("SELECT * FROM versionControl");
}

void EditModeTest::SetLockRow(const std::string& user, const std::string& version)
{
    // Without a WHERE clause every row is set, and the values go straight into the SQL, so they
    // must hold no single quote.
    Exec("UPDATE versionControl SET `user`='" + user + "', `version`='" + version + "'");
}

std::string EditModeTest::SecondProgramsFile()
{
    ProvinceList provinces;
    UnitNameList unitNames;
    EXPECT_TRUE(provinces.LoadFromDatabase());
    EXPECT_TRUE(unitNames.LoadFromDatabase());
    const auto model = LoadMercenaryModel(provinces, &unitNames);
    EXPECT_NE(nullptr, model);
    // An empty string on failure makes the comparison fail instead of dereferencing null.
    return model ? model->Pools().MercenaryFileBytes() : std::string();
}

void EditModeTest::MarkModel(LevyscopeFrame* frame)
{
    ASSERT_NE(nullptr, frame->MercenaryModel());
    // This needs at least one pool, and the new name lasts only until the frame rebuilds its data.
    frame->MercenaryModel()->Pools().Pools()[0]->SetName(kMark);
}

bool EditModeTest::IsMarked(LevyscopeFrame* frame)
{
    return frame->MercenaryModel() && frame->MercenaryModel()->Pools().Pools()[0]->Name() == kMark;
}

void OpenedFrameTest::SetUp()
{
    EditModeTest::SetUp();
    frame = Open();
    ASSERT_NE(nullptr, frame->MercenaryModel());
    ASSERT_NE(nullptr, frame->MercenaryEditorWindow());
    ASSERT_NE(nullptr, frame->PoolEditorWindow());
    model = frame->MercenaryModel();
}

void OpenedFrameTest::SendEvent(wxEventType type, int id, const wxString& name)
{
    wxCommandEvent event(type, id);
    event.SetString(name);
    frame->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

} // namespace frametest
