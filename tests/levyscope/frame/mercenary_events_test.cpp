// The main window's mercenary and pool views over the demo data: the combo
// boxes' lists, the command events of the protocol (the map's 2000, 2002
// and 2003, the editors' 0 to 3) with their effect on the views, the
// selections and the map, and the two distributions.
#include <algorithm>
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>

#include "edit_mode_fixture.h"
#include "frame_fixtures.h"
#include "gui_test.h"
#include "levyscope/data/byte_order.h"
#include "levyscope/mercenary/editor_grid.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/ui/editor_combo_box.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/mercenary_editor.h"

using namespace frametest;
using F = LevyscopeFrame;

namespace {

std::vector<unsigned char> Pixels(LevyscopeFrame* frame)
{
    const wxImage& image = frame->Map()->ShownImage();
    return std::vector<unsigned char>(image.GetData(), image.GetData() + size_t(image.GetWidth()) * image.GetHeight() * 3);
}

class MercenaryEventsTest : public OpenedFrameTest {
protected:
    // Whether the map shows what this highlighting gives (drawn here again
    // to compare; it then stays on the map).
    ::testing::AssertionResult MapShows(const HighlightList& highlights)
    {
        if (highlights.empty())
            return ::testing::AssertionFailure() << "nothing to draw: the comparison would prove nothing";
        const std::vector<unsigned char> shown = Pixels(frame);
        frame->Map()->HighlightProvinces(highlights);
        if (shown == Pixels(frame))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the map shows another picture";
    }

    // A point of the shown map inside the province.
    wxPoint PointOf(int32_t province)
    {
        const wxImage& image = frame->Map()->ShownImage();
        for (int y = 1; y < image.GetHeight(); y += 2)
            for (int x = 1; x < image.GetWidth(); x += 2)
                if (frame->Map()->ProvinceAt(unsigned(x), unsigned(y)) == province &&
                    frame->Map()->ProvinceAt(unsigned(x + 2), unsigned(y + 2)) == province)
                    return wxPoint(x, y);
        ADD_FAILURE() << "province " << province << " is not on the map";
        return wxPoint(0, 0);
    }

    // Whether the editor's grid has a row for the entry of this id.
    static bool ShowsEntry(MercenaryEditor* editor, int32_t id)
    {
        for (int row = 0; row < editor->Grid()->GetNumberRows(); ++row)
            if (EntryIdOfText(editor->Grid()->GetCellValue(row, 0)) == id)
                return true;
        return false;
    }

    Pool* PoolWithRegions(size_t which = 0)
    {
        for (const auto& pool : model->Pools().Pools())
            if (pool->RegionCount() > 0 && which-- == 0)
                return pool.get();
        ADD_FAILURE() << "too few pools with regions";
        return nullptr;
    }

};

// "All" is sorted among the mercenaries' names, by bytes: upper case first.
TEST_F(MercenaryEventsTest, ViewsListTheNamesSortedWithAllAmongThem)
{
    model->Mercenaries()[0]->SetName(wxS("Aardvark Riders"));
    model->Mercenaries()[1]->SetName(wxS("archers"));
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    EXPECT_TRUE(frame->MercenariesCombo()->IsShown());
    EXPECT_FALSE(frame->FactionCombo()->IsShown());
    std::vector<std::string> expected;
    for (const wxString& name : model->Names())
        expected.push_back(Utf8(name));
    expected.push_back("All");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, Items(frame->MercenariesCombo()));
    EXPECT_EQ("Aardvark Riders", expected[0]);
    EXPECT_EQ("All", expected[1]);
    EXPECT_EQ("archers", expected.back());
    EXPECT_EQ("", Utf8(frame->MercenariesCombo()->GetValue()));

    model->Pools().Select(model->Pools().Pools()[1]->Name());
    SendCheckMenu(frame, F::ID_POOLS_VIEW, true);
    EXPECT_TRUE(frame->PoolsCombo()->IsShown());
    EXPECT_FALSE(frame->MercenariesCombo()->IsShown());
    std::vector<std::string> pools;
    for (const wxString& name : SortedInByteOrder(model->Pools().Names()))
        pools.push_back(Utf8(name));
    EXPECT_EQ(pools, Items(frame->PoolsCombo()));
    EXPECT_EQ(model->Pools().Pools()[1]->Name(), frame->PoolsCombo()->GetValue());
}

// A box refilled with the names it already lists shows no entry until one is
// chosen again: not the mercenary chosen before a view switch, nor the
// mercenary or pool chosen in the data held before a rebuild from a newer
// data version (the new data have nothing selected).
TEST_F(MercenaryEventsTest, ARefillWithTheSameNamesShowsNoOldChoice)
{
    const wxString mercenary = model->Mercenaries()[0]->Name();
    Pool* pool = PoolWithRegions(0);
    ASSERT_NE(nullptr, pool);
    const wxString poolName = pool->Name();

    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    ChooseEntry(frame->MercenariesCombo(), mercenary);
    SendCheckMenu(frame, F::ID_POOLS_VIEW, true);
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    EXPECT_EQ("", Utf8(frame->MercenariesCombo()->GetValue()));
    EXPECT_EQ(wxNOT_FOUND, frame->MercenariesCombo()->GetSelection());
    // "Type Distibution" from the menu then draws no mercenary.
    ASSERT_TRUE(MapShows(model->HighlightsOf(mercenary)));
    SendCheckMenu(frame, F::ID_TYPE_DISTRIBUTION, true);
    const std::vector<unsigned char> drawn = Pixels(frame);
    frame->Map()->ShowBaseMap();
    EXPECT_TRUE(Pixels(frame) == drawn) << "a mercenary is drawn";

    struct Case {
        int view;
        wxComboBox* combo;
        wxString name;
        std::string version;
    };
    const Case cases[] = {
        {F::ID_MERCENARIES_VIEW, frame->MercenariesCombo(), mercenary, "2"},
        {F::ID_POOLS_VIEW, frame->PoolsCombo(), poolName, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.name));
        SendCheckMenu(frame, c.view, true);
        ChooseEntry(c.combo, c.name);
        const std::vector<std::string> names = Items(c.combo);
        SetLockRow("", c.version);
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        ASSERT_EQ(c.version, Utf8(frame->DataVersion()));
        ASSERT_EQ(nullptr, frame->MercenaryModel()->Selected());
        ASSERT_EQ(nullptr, frame->MercenaryModel()->Pools().Selected());
        EXPECT_EQ(names, Items(c.combo));
        EXPECT_EQ("", Utf8(c.combo->GetValue()));
        EXPECT_EQ(wxNOT_FOUND, c.combo->GetSelection());
        wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_NO));
    }
}

TEST_F(MercenaryEventsTest, TheMercenaryComboDrawsTheDistributions)
{
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    ChooseEntry(frame->MercenariesCombo(), wxS("All"));
    EXPECT_EQ(nullptr, model->Selected());
    EXPECT_TRUE(MapShows(model->Pools().TypeDistribution()));

    SendCheckMenu(frame, F::ID_MAX_DISTRIBUTION, true);
    EXPECT_TRUE(MapShows(model->Pools().MaxDistribution()));

    // One mercenary while "Max Distribution" is checked: selected, nothing drawn.
    const wxString name = model->Mercenaries()[0]->Name();
    const std::vector<unsigned char> before = Pixels(frame);
    ChooseEntry(frame->MercenariesCombo(), name);
    ASSERT_NE(nullptr, model->Selected());
    EXPECT_EQ(name, model->Selected()->Name());
    EXPECT_EQ(before, Pixels(frame));

    // "Type Distibution" from the menu draws the mercenary the combo shows.
    SendCheckMenu(frame, F::ID_TYPE_DISTRIBUTION, true);
    EXPECT_TRUE(MapShows(model->HighlightsOf(name)));
    const wxString other = model->Mercenaries()[1]->Name();
    ChooseEntry(frame->MercenariesCombo(), other);
    EXPECT_TRUE(MapShows(model->HighlightsOf(other)));
}

TEST_F(MercenaryEventsTest, ThePoolComboAndTheMapsClicksSelectAndDrawPools)
{
    Pool* first = PoolWithRegions(0);
    Pool* second = PoolWithRegions(1);
    ASSERT_TRUE(first && second);
    SendCheckMenu(frame, F::ID_POOLS_VIEW, true);
    ChooseEntry(frame->PoolsCombo(), second->Name());
    EXPECT_EQ(second, model->Pools().Selected());
    EXPECT_TRUE(MapShows(model->Pools().PoolHighlights()));

    // A left click in the mercenary view picks the province's pool and
    // switches to the pool view (event 2003).
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    const int32_t province = first->RegionsRef()[0];
    const wxPoint point = PointOf(province);
    ClickMap(frame, point.x, point.y);
    EXPECT_EQ(first, model->Pools().Selected());
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_POOLS_VIEW));
    EXPECT_TRUE(frame->PoolsCombo()->IsShown());
    EXPECT_EQ(first->Name(), frame->PoolsCombo()->GetValue());
    EXPECT_EQ("Pool Selected: " + Utf8(first->Name()), StatusField(frame, 1));
    EXPECT_TRUE(MapShows(model->Pools().PoolHighlights()));

    // In Edit Mode a right click in the pool view moves a province of the
    // second pool into the selected one (event 2002) and draws the pools.
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    const int32_t moved = second->RegionsRef()[0];
    const wxPoint target = PointOf(moved);
    ClickMap(frame, target.x, target.y, true);
    EXPECT_TRUE(first->HasRegion(moved));
    EXPECT_FALSE(second->HasRegion(moved));
    EXPECT_TRUE(MapShows(model->Pools().PoolHighlights()));

    // A right click in the mercenary view offers the selected mercenary in
    // the clicked province's pool (event 2000) and draws its pools.
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    Mercenary* mercenary = model->Mercenaries()[0].get();
    ChooseEntry(frame->MercenariesCombo(), mercenary->Name());
    const size_t entries = mercenary->Entries().size();
    ClickMap(frame, point.x, point.y, true);
    ASSERT_EQ(entries + 1, mercenary->Entries().size());
    EXPECT_EQ(first, mercenary->Entries().back()->GetPool());
    EXPECT_TRUE(MapShows(model->HighlightsOf(mercenary->Name())));
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_NO));
}

// A right click in the mercenary view offers the mercenary in the clicked
// province's pool (event 2000): both open editors show the new offer, each
// from its side. A pool editor that shows another pool keeps its rows, and
// the clicked province's pool stays the selected one.
TEST_F(MercenaryEventsTest, AnOfferAddedOnTheMapShowsInBothEditors)
{
    Pool* clicked = PoolWithRegions(0);
    Pool* other = PoolWithRegions(1);
    ASSERT_TRUE(clicked && other);
    Mercenary* mercenary = model->Mercenaries()[0].get();
    MercenaryEditor* pools = frame->PoolEditorWindow();
    MercenaryEditor* mercenaries = frame->MercenaryEditorWindow();
    SendMenu(frame, F::ID_POOL_DETAILS);
    SendMenu(frame, F::ID_MERCENARY_DETAILS);
    SendCheckMenu(frame, F::ID_EDIT_MODE, true);

    struct Case {
        Pool* shown; // in the pool editor
        bool showsTheOffer;
    };
    for (const Case& c : {Case{clicked, true}, Case{other, false}}) {
        SCOPED_TRACE(Utf8(c.shown->Name()));
        ChooseEntry(pools->Combo(), c.shown->Name());
        SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
        ChooseEntry(frame->MercenariesCombo(), mercenary->Name());
        const int poolRows = pools->Grid()->GetNumberRows();
        const int mercenaryRows = mercenaries->Grid()->GetNumberRows();

        const wxPoint point = PointOf(clicked->RegionsRef()[0]);
        ClickMap(frame, point.x, point.y, true);
        ASSERT_EQ(clicked, mercenary->Entries().back()->GetPool());
        const int32_t offer = mercenary->Entries().back()->Id();
        EXPECT_EQ(mercenaryRows + 1, mercenaries->Grid()->GetNumberRows());
        EXPECT_TRUE(ShowsEntry(mercenaries, offer));
        EXPECT_EQ(c.shown->Name(), pools->ComboText());
        EXPECT_EQ(poolRows + (c.showsTheOffer ? 1 : 0), pools->Grid()->GetNumberRows());
        EXPECT_EQ(c.showsTheOffer, ShowsEntry(pools, offer));
        EXPECT_EQ(clicked, model->Pools().Selected());
    }
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), wxExpectModal<wxMessageDialog>(wxID_NO));
}

// The editors' choices (ids 0 to 3), as the frame receives them.
TEST_F(MercenaryEventsTest, TheEditorsChoicesSwitchViewsAndDraw)
{
    Mercenary* mercenary = model->Mercenaries()[0].get();
    Pool* pool = PoolWithRegions(0);
    ASSERT_NE(nullptr, pool);

    // 1: a mercenary chosen in the mercenary editor.
    SendEvent(wxEVT_COMBOBOX, EDITOR_MERCENARY_CHOSEN, mercenary->Name());
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_MERCENARIES_VIEW));
    EXPECT_EQ(mercenary, model->Selected());
    EXPECT_EQ(mercenary->Name(), frame->MercenariesCombo()->GetValue());
    EXPECT_TRUE(MapShows(model->HighlightsOf(mercenary->Name())));

    // 0: a pool chosen in the pool editor (which has selected it).
    model->Pools().Select(pool->Name());
    SendEvent(wxEVT_COMBOBOX, EDITOR_POOL_CHOSEN, pool->Name());
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_POOLS_VIEW));
    EXPECT_EQ(pool->Name(), frame->PoolsCombo()->GetValue());
    EXPECT_TRUE(MapShows(model->Pools().PoolHighlights()));

    // 2: a pool opened from the mercenary editor: the view stays, the
    // selected mercenary is drawn with that pool in white.
    mercenary->SelectEntry(mercenary->Entries()[0]->Id());
    SendCheckMenu(frame, F::ID_MERCENARIES_VIEW, true);
    const wxString entryPool = mercenary->Entries()[0]->PoolName();
    SendEvent(wxEVT_COMBOBOX, EDITOR_OPEN_POOL, entryPool);
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_MERCENARIES_VIEW));
    EXPECT_EQ(entryPool, frame->PoolsCombo()->GetValue());
    EXPECT_EQ(entryPool, model->Pools().Selected()->Name());
    EXPECT_TRUE(MapShows(model->SelectedHighlights()));

    // 3: a mercenary opened from the pool editor: the pool's selected entry
    // drawn.
    SendCheckMenu(frame, F::ID_POOLS_VIEW, true);
    Pool* selected = model->Pools().Selected();
    selected->SelectEntry(selected->Entries()[0]->Id());
    const wxString entryMercenary = selected->Entries()[0]->MercenaryName();
    SendEvent(wxEVT_COMBOBOX, EDITOR_OPEN_MERCENARY, entryMercenary);
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(F::ID_MERCENARIES_VIEW));
    EXPECT_EQ(entryMercenary, model->Selected()->Name());
    EXPECT_EQ(entryMercenary, frame->MercenariesCombo()->GetValue());
    EXPECT_TRUE(MapShows(model->Pools().SelectedEntryHighlights()));
}

} // namespace
