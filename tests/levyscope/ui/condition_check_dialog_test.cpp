// The condition check dialog under Xvfb: its rows in reverse order, sorting
// by column in byte order, "Fix Selected" flipping the units' flags, two
// dialogs sharing unit records, and the problems freed exactly once, after
// the rows that show them, however the dialog goes.
#include <functional>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>

#include "gui_test.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/ui/condition_check_dialog.h"

namespace {

// Every name these tests use is ASCII, so the ASCII conversion is enough.
wxString T(const char* text)
{
    return wxString::FromAscii(text);
}

// Each test gets a shown main frame to parent its dialogs. ConditionProblem::LiveCount is taken in
// SetUp and must be back to that baseline in TearDown, so every problem a test hands to a dialog
// must have been destroyed by then. The unit records live in catalog_, and problems point at them.
class ConditionCheckDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, T("main"));
        frame_->Show();
        // The baseline is taken before any problem is made in the test.
        baseline_ = ConditionProblem::LiveCount();
    }

    void TearDown() override
    {
        // frame_ is null when a test destroyed the frame itself. Destroying the frame takes its
        // child dialogs with it, and the pump lets delayed deletion finish before the count is
        // compared.
        if (frame_)
            frame_->Destroy();
        guitest::PumpEvents();
        EXPECT_EQ(baseline_, ConditionProblem::LiveCount());
    }

    ConditionCheckDialog* NewDialog()
    {
        // The dialog is parented to frame_, so it goes whenever the frame goes.
        auto* dialog = new ConditionCheckDialog(frame_, 1, T("Recruitment Check"));
        dialog->Show();
        guitest::PumpEvents();
        return dialog;
    }

    // The faction's list is made on first use, so several calls with the same faction share one
    // list. The returned reference is what problems later point at.
    UnitRecord& AddUnit(const char* faction, const char* name, std::vector<uint8_t> flags)
    {
        FactionUnitList* list = catalog_.FindFaction(T(faction));
        if (!list)
            list = &catalog_.AppendList(std::make_unique<FactionUnitList>(T(faction), faction));
        UnitRecord unit(T(name));
        unit.SetFlags(std::move(flags));
        return list->Append(unit);
    }

    // index is the flag position that "Fix Selected" toggles on the unit: index 0 flips
    // Flags()[0]. An index past the unit's flags changes nothing.
    static std::unique_ptr<ConditionProblem> Problem(UnitRecord& unit, const char* faction,
                                                     const char* province, int index)
    {
        return std::make_unique<ConditionProblem>(&unit, T(faction), T(province), index);
    }

    // This is the event a header click sends. The column is passed unchecked, so tests can send
    // out-of-range columns such as 3 and -1.
    static void ClickColumn(ConditionCheckDialog* dialog, int column)
    {
        wxListEvent event(wxEVT_LIST_COL_CLICK, ConditionCheckDialog::kListId);
        event.m_col = column;
        event.SetEventObject(dialog->ProblemList());
        dialog->ProblemList()->ProcessWindowEvent(event);
        guitest::PumpEvents();
    }

    static void PressFix(ConditionCheckDialog* dialog)
    {
        // The event goes through the button's own event processing, so it reaches the dialog's
        // handler the way a real press does.
        wxCommandEvent event(wxEVT_BUTTON, ConditionCheckDialog::kFixId);
        event.SetEventObject(dialog->FixButton());
        dialog->FixButton()->ProcessWindowEvent(event);
        guitest::PumpEvents();
    }

    // Only the selection state is set and no event is sent, so a later press sees these rows as
    // selected. Earlier selections are left in place.
    static void Select(ConditionCheckDialog* dialog, std::initializer_list<long> rows)
    {
        for (long row : rows)
            dialog->ProblemList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    // The rows from the top, each as its three column texts joined by "|".
    static std::vector<std::string> Rows(ConditionCheckDialog* dialog)
    {
        wxListCtrl* list = dialog->ProblemList();
        std::vector<std::string> rows;
        for (long row = 0; row < list->GetItemCount(); ++row) {
            std::string text;
            for (int column = 0; column < 3; ++column)
                text += (column ? "|" : "") + list->GetItemText(row, column).ToStdString();
            // The row's problem must be the one its texts show.
            const ConditionProblem* problem = dialog->ProblemAt(row);
            EXPECT_NE(nullptr, problem);
            if (problem) {
                EXPECT_EQ(problem->factionName + wxS("|") + problem->unit->Name() + wxS("|") +
                              problem->provinceName,
                          wxString::FromUTF8(text));
            }
            rows.push_back(text);
        }
        return rows;
    }

    static bool Painted(ConditionCheckDialog* dialog, long row)
    {
        // A row counts as painted only when its background is exactly FixedRowColour.
        return dialog->ProblemList()->GetItemBackgroundColour(row) ==
               ConditionCheckDialog::FixedRowColour();
    }

    wxFrame* frame_ = nullptr;
    UnitCatalog catalog_;
    long baseline_ = 0;
};

TEST_F(ConditionCheckDialogTest, LayoutAndRowsInReverseOrder)
{
    ConditionCheckDialog* dialog = NewDialog();
    EXPECT_EQ(T("Recruitment Check"), dialog->GetTitle());
    EXPECT_EQ(wxSize(694, 334), dialog->GetSize());
    auto* panel = wxDynamicCast(wxWindow::FindWindowByName(T("panel"), dialog), wxPanel);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(dialog->GetClientSize(), panel->GetSize());
    EXPECT_EQ(dialog->ProblemList(), wxWindow::FindWindowByName(T("listCtrl"), dialog));
    EXPECT_EQ(dialog->FixButton(), wxWindow::FindWindowByName(T("FixSelectedBtn"), dialog));
    EXPECT_EQ(T("Fix Selected"), dialog->FixButton()->GetLabel());

    // Each column is checked for its label, its width and left alignment.
    wxListCtrl* list = dialog->ProblemList();
    ASSERT_EQ(3, list->GetColumnCount());
    const struct {
        const char* label;
        int width;
    } columns[] = {{"Faction", 150}, {"Unit", 350}, {"Province", 150}};
    for (int c = 0; c < 3; ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
        ASSERT_TRUE(list->GetColumn(c, column));
        EXPECT_EQ(T(columns[c].label), column.GetText());
        EXPECT_EQ(columns[c].width, column.GetWidth());
        EXPECT_EQ(wxLIST_FORMAT_LEFT, column.GetAlign());
    }

    // An empty check: the columns and no rows.
    dialog->Fill({});
    EXPECT_EQ(0, list->GetItemCount());

    UnitRecord& hastati = AddUnit("Rome", "Hastati", {1, 1, 1});
    UnitRecord& warband = AddUnit("Gaul", "Warband", {1});
    // Hastati appears twice with different flag indexes, and both problems point at the same
    // record.
    ConditionProblems problems;
    problems.push_back(Problem(hastati, "Rome", "Alba", 0));
    problems.push_back(Problem(hastati, "Rome", "Corsica", 2));
    problems.push_back(Problem(warband, "Gaul", "Alba", 0));
    // Fill takes ownership and lists the problems in reverse, so the last one pushed, Warband, is
    // the top row.
    dialog->Fill(std::move(problems));
    EXPECT_EQ((std::vector<std::string>{"Gaul|Warband|Alba", "Rome|Hastati|Corsica",
                                        "Rome|Hastati|Alba"}),
              Rows(dialog));
    EXPECT_EQ(3u, dialog->ProblemCount());
    // The dialog keeps all three problems alive while it shows them.
    EXPECT_EQ(baseline_ + 3, ConditionProblem::LiveCount());
}

TEST_F(ConditionCheckDialogTest, ColumnsSortInByteOrderAscendingThenDescending)
{
    // Four problems: P1 to P4 by faction / unit / province.
    const char* const rows[] = {
        "Rome|Rho|alpha", "Zeta|Rhodes|Zeta", "alpha|Archers|Rhodes", "Roma|archers|Rho",
    };
    ConditionProblems problems;
    const char* const fields[4][3] = {{"Rome", "Rho", "alpha"},
                                      {"Zeta", "Rhodes", "Zeta"},
                                      {"alpha", "Archers", "Rhodes"},
                                      {"Roma", "archers", "Rho"}};
    // Each row has its own faction list, since the four faction names differ. The index is only a
    // flag position and plays no part in sorting.
    for (int i = 0; i < 4; ++i) {
        UnitRecord& named = AddUnit(fields[i][0], fields[i][1], {1});
        problems.push_back(Problem(named, fields[i][0], fields[i][2], i));
    }
    ConditionCheckDialog* dialog = NewDialog();
    dialog->Fill(std::move(problems));
    const auto order = [&](std::vector<int> numbers) {
        std::vector<std::string> expected;
        for (int n : numbers)
            expected.push_back(rows[n - 1]);
        return expected;
    };
    // Before any click, the rows are in reverse fill order: P4 at the top.
    EXPECT_EQ(order({4, 3, 2, 1}), Rows(dialog));

    // Each column keeps its own direction: its first click sorts ascending and each further click
    // on it flips. Province is ascending after its first click, then descending when it is clicked
    // again after the Faction clicks. Comparison is by bytes: 'A' (0x41) < 'R' (0x52) < 'a'
    // (0x61), so "Archers" < "Rho" < "Rhodes" < "archers", and "Roma" < "Rome" because 'a' < 'e'.
    // Out-of-range columns change neither the order nor any column's direction.
    const struct {
        int column;
        std::vector<int> expected;
    } clicks[] = {
        // Upper case before lower case, a prefix before the longer name.
        {1, {3, 1, 2, 4}},   // Unit, ascending: Archers, Rho, Rhodes, archers
        {1, {4, 2, 1, 3}},   // Unit, descending
        {2, {4, 3, 2, 1}},   // Province, ascending: Rho, Rhodes, Zeta, alpha
        {0, {4, 1, 2, 3}},   // Faction, ascending: Roma, Rome, Zeta, alpha
        {0, {3, 2, 1, 4}},   // Faction, descending
        {3, {3, 2, 1, 4}},   // no such column: nothing
        {-1, {3, 2, 1, 4}},
        {2, {1, 2, 3, 4}},   // Province, descending now
        {1, {3, 1, 2, 4}},   // Unit, ascending again
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE("column " + std::to_string(click.column));
        ClickColumn(dialog, click.column);
        EXPECT_EQ(order(click.expected), Rows(dialog));
    }
}

TEST_F(ConditionCheckDialogTest, FixSelectedTogglesFlagsAndPaintsRows)
{
    // Hastati's third flag is 0, so a toggle there would show as a Yes in the export line.
    UnitRecord& hastati = AddUnit("Rome", "Hastati", {1, 1, 0});
    UnitRecord& warband = AddUnit("Gaul", "Warband", {1});
    ConditionProblems problems;
    problems.push_back(Problem(hastati, "Rome", "Alba", 0));
    problems.push_back(Problem(hastati, "Rome", "Britannia", 1));
    problems.push_back(Problem(warband, "Gaul", "Epirus", 5));  // beyond its flags
    ConditionCheckDialog* dialog = NewDialog();
    dialog->Fill(std::move(problems));
    // Rows from the top: Warband/Epirus, Hastati/Britannia, Hastati/Alba.

    PressFix(dialog);  // nothing selected
    EXPECT_FALSE(hastati.IsModified());
    EXPECT_FALSE(Painted(dialog, 0));

    // Row 0 is Warband/Epirus, whose index 5 lies past its single flag, and row 2 is Hastati/Alba,
    // index 0. Row 1, Hastati/Britannia, stays unselected.
    Select(dialog, {0, 2});
    const struct {
        std::vector<uint8_t> hastati;
        const char* exported;
    } presses[] = {
        {{0, 1, 0}, "Rome\tHastati\tNo\tYes\tNo\t\n"},
        {{1, 1, 0}, "Rome\tHastati\tYes\tYes\tNo\t\n"},  // a toggle: the second press restores
    };
    // Each press toggles Hastati's flag 0: 1 becomes 0, then 0 becomes 1. The export line spells
    // the three flags as Yes/No in order, followed by a tab.
    for (const auto& press : presses) {
        PressFix(dialog);
        EXPECT_EQ(press.hastati, std::vector<uint8_t>(hastati.Flags(), hastati.Flags() + 3));
        // The record stays marked modified after the second press, even though its flags are back
        // to where they started.
        EXPECT_TRUE(hastati.IsModified());
        // Warband's one flag and its modified mark are untouched, because its problem's index is
        // out of range.
        EXPECT_EQ(1, warband.FlagAt(0));
        EXPECT_FALSE(warband.IsModified());
        EXPECT_EQ(T(press.exported), catalog_.ExportText());
        // The selected rows are painted, even the one that flipped nothing;
        // the rows stay.
        EXPECT_TRUE(Painted(dialog, 0));
        EXPECT_FALSE(Painted(dialog, 1));
        EXPECT_TRUE(Painted(dialog, 2));
        EXPECT_EQ(3, dialog->ProblemList()->GetItemCount());
    }
    EXPECT_EQ(wxColour(49, 112, 179), ConditionCheckDialog::FixedRowColour());
}

TEST_F(ConditionCheckDialogTest, TwoDialogsShareTheUnitRecords)
{
    // One record with flag 1 set to 1 is shared by both dialogs' problems.
    UnitRecord& hastati = AddUnit("Rome", "Hastati", {0, 1});
    ConditionCheckDialog* first = NewDialog();
    ConditionCheckDialog* second = NewDialog();
    for (ConditionCheckDialog* dialog : {first, second}) {
        ConditionProblems problems;
        problems.push_back(Problem(hastati, "Rome", "Britannia", 1));
        dialog->Fill(std::move(problems));
    }
    // Each dialog owns its own problem object, so two are alive.
    EXPECT_EQ(baseline_ + 2, ConditionProblem::LiveCount());
    Select(first, {0});
    PressFix(first);
    // Both presses act on the same record, so the second dialog's press undoes the first: 1 to 0,
    // then back to 1.
    EXPECT_EQ(0, hastati.FlagAt(1));
    Select(second, {0});
    PressFix(second);
    EXPECT_EQ(1, hastati.FlagAt(1));

    // Closing one leaves the other's rows and records.
    first->Close();
    guitest::PumpEvents();
    // Closing the first dialog frees only its own problem.
    EXPECT_EQ(baseline_ + 1, ConditionProblem::LiveCount());
    // The second dialog's problem still points at the catalog's record.
    EXPECT_EQ(&hastati, second->ProblemAt(0)->unit);
}

TEST_F(ConditionCheckDialogTest, ProblemsAreFreedOnceAfterTheirRowsWhicheverWayTheDialogGoes)
{
    const struct {
        const char* what;
        // The frame pointer is passed by reference, so the last way can null frame_. The next
        // iteration and TearDown then know the frame is gone.
        std::function<void(wxFrame*&, ConditionCheckDialog*)> end;
    } ways[] = {
        {"close box", [](wxFrame*&, ConditionCheckDialog* d) { d->Close(); }},
        {"destroyed by the program", [](wxFrame*&, ConditionCheckDialog* d) { d->Destroy(); }},
        {"main window closed while open",
         [](wxFrame*& frame, ConditionCheckDialog*) {
             frame->Destroy();
             frame = nullptr;
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // Only the "main window closed" way destroys the frame. Since it runs last, this rebuild
        // happens only if the order changes.
        if (!frame_) {
            frame_ = new wxFrame(nullptr, wxID_ANY, T("main"));
            frame_->Show();
        }
        // Each iteration appends another "Hastati" to the Rome list, and the problems point only
        // at this iteration's record.
        UnitRecord& unit = AddUnit("Rome", "Hastati", {1, 1, 1});
        ConditionCheckDialog* dialog = NewDialog();
        ConditionProblems problems;
        for (int p = 0; p < 3; ++p)
            problems.push_back(Problem(unit, "Rome", "Somewhere", p));
        dialog->Fill(std::move(problems));

        // A refill drops the earlier problems, after their rows.
        ConditionProblems replacement;
        for (int p = 0; p < 2; ++p)
            replacement.push_back(Problem(unit, "Rome", "Elsewhere", p));
        std::vector<long> aliveWhenCleared;
        // The handler records how many problems are alive at the moment the list drops all its
        // rows. Skip lets the list's own handling go on.
        dialog->ProblemList()->Bind(wxEVT_LIST_DELETE_ALL_ITEMS, [&](wxListEvent& event) {
            aliveWhenCleared.push_back(ConditionProblem::LiveCount());
            event.Skip();
        });
        dialog->Fill(std::move(replacement));
        // A refill clears the rows exactly once.
        ASSERT_EQ(1u, aliveWhenCleared.size());
        // Three old and two new problems are alive when the rows go (3 + 2 = 5), so the old ones
        // are freed only after their rows.
        EXPECT_EQ(baseline_ + 5, aliveWhenCleared[0]);
        // After the refill, only the two replacements remain.
        EXPECT_EQ(baseline_ + 2, ConditionProblem::LiveCount());

        way.end(frame_, dialog);
        // Destruction may be delayed to idle time, so the test waits until the dialog has left the
        // top-level window list.
        EXPECT_TRUE(guitest::WaitUntil([&] { return !wxTopLevelWindows.Find(dialog); }));
        // Tearing the dialog down clears its rows once more. At that moment both remaining
        // problems are still alive, and afterwards the count is back at the baseline.
        ASSERT_EQ(2u, aliveWhenCleared.size());
        EXPECT_EQ(baseline_ + 2, aliveWhenCleared[1]);
        EXPECT_EQ(baseline_, ConditionProblem::LiveCount());
    }
}

} // namespace
