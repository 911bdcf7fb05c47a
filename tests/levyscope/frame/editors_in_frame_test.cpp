// The two mercenary editors as the main window owns them, over the demo data
// in the throwaway server: built with the mercenary data and rebuilt with
// them, switched between read-only and editable by Edit Mode, reached by the
// events of the protocol, and a whole editing cycle driven through the real
// menu events with the prompts answered.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>

#include "tests/levyscope/ui/editor_fixtures.h"
#include "edit_mode_fixture.h"
#include "frame_fixtures.h"
#include "gui_test.h"
#include "levyscope/mercenary/entry_clipboard.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/ui/editor_combo_box.h"
#include "levyscope/ui/editor_events.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/mercenary_editor.h"
#include "temp_dir.h"

using namespace frametest;
using F = LevyscopeFrame;

namespace {

constexpr int kCostColumn = kFirstValueColumn + 1;

// The lines of a game file in sorted order: a pool's unit lines follow its
// entries' order, which the pool editor's sorting changes and a reload from
// the tables does not keep.
std::vector<std::string> SortedLines(const std::string& file)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(file.substr(start, end - start));
    lines.push_back(file.substr(start));
    std::sort(lines.begin(), lines.end());
    return lines;
}

class EditorsInFrameTest : public OpenedFrameTest {
protected:
    // A pool that offers mercenaries.
    Pool* OfferingPool()
    {
        for (const auto& pool : model->Pools().Pools())
            if (!pool->Entries().empty())
                return pool.get();
        ADD_FAILURE() << "no pool offers a mercenary";
        return nullptr;
    }

    // Both editors showing an object, so that their cells can be looked at:
    // the pool, and the mercenary of its first row. Answers that row's entry
    // (the editor sorts the pool's entries into the order of its rows).
    PoolEntry* ShowInBothEditors(Pool* pool)
    {
        frame->PoolEditorWindow()->RefreshGrid(pool->Name());
        frame->MercenaryEditorWindow()->RefreshGrid(pool->Entries()[0]->MercenaryName());
        return pool->Entries()[0];
    }

    static bool ValueCellsEditable(MercenaryEditor* editor)
    {
        // The mercenary editor's row 0 is its base row; an entry row follows.
        const int row = editor->Mode() == EditorMode::Mercenary ? 1 : 0;
        return editor->Grid()->GetNumberRows() > row && !editor->Grid()->IsReadOnly(row, kCostColumn);
    }

};

TEST_F(EditorsInFrameTest, BothEditorsComeWithTheDataHiddenAndReadOnly)
{
    MercenaryEditor* mercenaries = frame->MercenaryEditorWindow();
    MercenaryEditor* pools = frame->PoolEditorWindow();
    EXPECT_EQ(EditorMode::Mercenary, mercenaries->Mode());
    EXPECT_EQ(EditorMode::Pools, pools->Mode());
    for (MercenaryEditor* editor : {mercenaries, pools}) {
        EXPECT_FALSE(editor->IsShown());
        EXPECT_TRUE(editor->IsReadOnly());
        EXPECT_EQ(frame, editor->GetParent());
    }
    EXPECT_EQ(model->Mercenaries().size(), mercenaries->Combo()->GetCount());
    EXPECT_EQ(model->Pools().Pools().size(), pools->Combo()->GetCount());

    SendMenu(frame, F::ID_MERCENARY_DETAILS);
    EXPECT_TRUE(mercenaries->IsShown());
    EXPECT_FALSE(pools->IsShown());
    SendMenu(frame, F::ID_POOL_DETAILS);
    EXPECT_TRUE(pools->IsShown());
}

// A newer version brings new editors over the new data; the copied pool
// entries, which pointed at the old data, are gone.
TEST_F(EditorsInFrameTest, ARebuildBringsNewEditorsAndEmptiesTheCopiedEntries)
{
    Pool* pool = OfferingPool();
    ASSERT_NE(nullptr, pool);
    EntryClipboard::Instance().Fill(pool->Entries(), {pool->Entries()[0]->Id()});
    ASSERT_EQ(1, EntryClipboard::Instance().Count());
    MarkModel(frame);
    frame->PoolEditorWindow()->RefillCombo();
    ASSERT_NE(wxNOT_FOUND, frame->PoolEditorWindow()->Combo()->FindString(wxS("Marked Pool"), true));

    SetLockRow("", "4");
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    ASSERT_FALSE(IsMarked(frame));
    EXPECT_EQ(0, EntryClipboard::Instance().Count());
    MercenaryEditor* pools = frame->PoolEditorWindow();
    ASSERT_NE(nullptr, pools);
    EXPECT_EQ(wxNOT_FOUND, pools->Combo()->FindString(wxS("Marked Pool"), true));
    EXPECT_EQ(frame->MercenaryModel()->Pools().Pools().size(), pools->Combo()->GetCount());
    // The new editors follow Edit Mode like the old ones.
    EXPECT_FALSE(pools->IsReadOnly());
    EXPECT_FALSE(frame->MercenaryEditorWindow()->IsReadOnly());
    EXPECT_FALSE(pools->IsShown());
}

// Edit Mode makes both editors editable and leaving it read-only, and both
// show their cells anew each time.
TEST_F(EditorsInFrameTest, EditModeSwitchesAndRefreshesBothEditors)
{
    Pool* pool = OfferingPool();
    ASSERT_NE(nullptr, pool);
    ShowInBothEditors(pool);
    MercenaryEditor* mercenaries = frame->MercenaryEditorWindow();
    MercenaryEditor* pools = frame->PoolEditorWindow();
    EXPECT_FALSE(ValueCellsEditable(mercenaries));
    EXPECT_FALSE(ValueCellsEditable(pools));

    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    EXPECT_FALSE(mercenaries->IsReadOnly());
    EXPECT_FALSE(pools->IsReadOnly());
    EXPECT_TRUE(ValueCellsEditable(mercenaries));
    EXPECT_TRUE(ValueCellsEditable(pools));

    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_TRUE(mercenaries->IsReadOnly());
    EXPECT_TRUE(pools->IsReadOnly());
    EXPECT_FALSE(ValueCellsEditable(mercenaries));
    EXPECT_FALSE(ValueCellsEditable(pools));

    // Read-only editing (the lock elsewhere) still edits in both editors.
    SetLockRow("someone", "1");
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, true), wxExpectModal<wxMessageDialog>(wxID_OK),
                  wxExpectModal<wxMessageDialog>(wxID_YES));
    ASSERT_TRUE(frame->IsReadOnly());
    EXPECT_TRUE(ValueCellsEditable(mercenaries));
    EXPECT_TRUE(ValueCellsEditable(pools));
}

// Ids 4 and 5 refresh the other editor, 6 and 7 refill the main window's
// combo boxes, and the map's and combo boxes' ids show their object in the
// editor that belongs to it.
TEST_F(EditorsInFrameTest, EditorEventsReachTheOtherEditorAndTheComboBoxes)
{
    Pool* pool = OfferingPool();
    ASSERT_NE(nullptr, pool);
    PoolEntry* entry = ShowInBothEditors(pool);
    Mercenary* mercenary = entry->GetMercenary();
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    MercenaryEditor* mercenaries = frame->MercenaryEditorWindow();
    MercenaryEditor* pools = frame->PoolEditorWindow();

    // A cost typed in the pool editor (id 5) shows in the mercenary editor.
    editortest::TypeIntoGridCell(pools, 0, kCostColumn, wxS("77"));
    EXPECT_EQ(77, entry->Values().cost);
    bool found = false;
    for (int row = 1; row < mercenaries->Grid()->GetNumberRows(); ++row)
        if (mercenaries->Grid()->GetCellValue(row, kNameColumn) == pool->Name()) {
            found = true;
            EXPECT_EQ("77", Utf8(mercenaries->Grid()->GetCellValue(row, kCostColumn)));
        }
    EXPECT_TRUE(found);

    // And one typed in the mercenary editor (id 4) in the pool editor.
    for (int row = 1; row < mercenaries->Grid()->GetNumberRows(); ++row)
        if (mercenaries->Grid()->GetCellValue(row, kNameColumn) == pool->Name())
            editortest::TypeIntoGridCell(mercenaries, row, kCostColumn, wxS("88"));
    EXPECT_EQ(88, entry->Values().cost);
    EXPECT_EQ("88", Utf8(pools->Grid()->GetCellValue(0, kCostColumn)));

    // 6 and 7: the names the main window lists.
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    mercenary->SetName(wxS("Renamed Riders"));
    SendEvent(EVT_EDITOR_CHANGED, EDITOR_MERCENARY_NAMES_CHANGED);
    EXPECT_NE(wxNOT_FOUND, frame->MercenariesCombo()->FindString(wxS("Renamed Riders"), true));
    SendCheckMenu(frame, F::ID_POOLS_VIEW, true);
    pool->SetName(wxS("Renamed Pool"));
    SendEvent(EVT_EDITOR_CHANGED, EDITOR_POOL_NAMES_CHANGED);
    EXPECT_NE(wxNOT_FOUND, frame->PoolsCombo()->FindString(wxS("Renamed Pool"), true));

    // The map's and the combo boxes' choices show in the editors.
    pools->RefreshGrid(wxString());
    mercenaries->RefreshGrid(wxString());
    for (int id : {kPoolsComboId, kMapPoolChosenId, static_cast<int>(EDITOR_OPEN_POOL)}) {
        pools->RefreshGrid(wxString());
        SendEvent(wxEVT_COMBOBOX, id, pool->Name());
        EXPECT_EQ(pool, pools->ShownPool()) << id;
    }
    for (int id : {kMercenariesComboId, static_cast<int>(EDITOR_OPEN_MERCENARY)}) {
        mercenaries->RefreshGrid(wxString());
        SendEvent(wxEVT_COMBOBOX, id, mercenary->Name());
        EXPECT_EQ(mercenary, mercenaries->ShownMercenary()) << id;
    }
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_NO));
}

// The whole cycle a user goes through, by the menus and the editor's own
// controls: the tables, the data version and a second program then agree.
TEST_F(EditorsInFrameTest, AnEditingCycleThroughTheMenus)
{
    Pool* pool = OfferingPool();
    ASSERT_NE(nullptr, pool);
    const wxString poolName = pool->Name();

    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    ASSERT_TRUE(frame->HoldsLock());
    SendMenu(frame, F::ID_POOL_DETAILS);
    MercenaryEditor* pools = frame->PoolEditorWindow();
    ASSERT_TRUE(pools->IsShown());

    // The pool chosen in the editor's combo box (its event 0 reaches the
    // main window), then a cost typed into the grid.
    const int index = pools->Combo()->FindString(poolName, true);
    ASSERT_NE(wxNOT_FOUND, index);
    pools->Combo()->SetSelection(index);
    guitest::SendCommand(pools->Combo(), wxEVT_COMBOBOX, index, poolName);
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_POOLS_VIEW));
    EXPECT_EQ(poolName, frame->PoolsCombo()->GetValue());
    ASSERT_EQ(pool, pools->ShownPool());
    // The grid's first row (the editor sorted the entries into row order).
    PoolEntry* entry = pool->Entries()[0];
    const wxString mercenaryName = entry->MercenaryName();
    editortest::TypeIntoGridCell(pools, 0, kCostColumn, wxS("123"));
    ASSERT_EQ(123, entry->Values().cost);
    const int realCost = entry->RealValues().cost;

    SendMenu(frame, F::ID_GENERATE_MERCENARY_FILE);
    const std::string file = TempDir::ReadFile(folder_ / "descr_mercenaries.txt");
    EXPECT_EQ(model->Pools().MercenaryFileBytes(), file);
    EXPECT_NE(std::string::npos, file.find(" cost " + std::to_string(realCost) + " replenish "));

    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), ExpectMessage(&shown));
    EXPECT_EQ((std::vector<std::string>{"Data Exported Sucessfully."}), shown.texts);
    EXPECT_EQ((Rows{{"", "2"}}), LockRow());
    EXPECT_EQ("2", Utf8(frame->DataVersion()));

    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ((Rows{{"", "2"}}), LockRow());
    EXPECT_EQ(SortedLines(file), SortedLines(SecondProgramsFile()));

    // A second program started now holds the new data.
    LevyscopeFrame* second = Open(wxS("second"));
    ASSERT_NE(nullptr, second->MercenaryModel());
    EXPECT_EQ("2", Utf8(second->DataVersion()));
    EXPECT_EQ(SortedLines(file), SortedLines(second->MercenaryModel()->Pools().MercenaryFileBytes()));
    const Pool* copy = second->MercenaryModel()->Pools().Find(poolName);
    ASSERT_NE(nullptr, copy);
    bool found = false;
    for (const PoolEntry* e : copy->Entries())
        if (e->MercenaryName() == mercenaryName) {
            found = true;
            EXPECT_EQ(123, e->Values().cost);
        }
    EXPECT_TRUE(found);
}

} // namespace
