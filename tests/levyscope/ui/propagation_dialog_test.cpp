// The propagation dialog under Xvfb over a real unit catalog: what it lists,
// that "Propagate" gives the checked factions the unit with shared flags,
// that both its button and its close box end a real modal run, and that a
// new fill starts unchecked.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "gui_test.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/ui/propagation_dialog.h"

namespace {

wxString T(const char* text)
{
    return wxString::FromAscii(text);
}

std::vector<std::string> Entries(const wxCheckListBox& list)
{
    std::vector<std::string> entries;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetString(i).ToStdString());
    return entries;
}

// Lists: Rome (current, Hastati selected), gaul, Egypt, Rome again, Gaul,
// and Gaul once more under the same name.
class PropagationDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Rome", "gaul", "Egypt", "Rome", "Gaul", "Gaul"})
            catalog_.AppendList(std::make_unique<FactionUnitList>(T(name), "t"));
        UnitRecord hastati(T("Hastati"));
        hastati.SetFlags({1, 0, 1});
        hastati.SetEdu(300);
        source_ = &catalog_.List(0).Append(hastati);
        UnitRecord gaulish(T("Hastati"));
        gaulish.SetFlags({0, 0, 0});
        catalog_.List(4).Append(gaulish);
        catalog_.Regenerate(T("Rome"), T("Hastati"), T("ALL"), T("ALL"), false);

        frame_ = new wxFrame(nullptr, wxID_ANY, T("main"));
        dialog_ = new PropagationDialog(frame_, 1, T("Unit propagation"));
        guitest::PumpEvents();
    }

    void TearDown() override
    {
        frame_->Destroy();
        guitest::PumpEvents();
    }

    wxCheckListBox& List() { return *dialog_->FactionList(); }

    void Check(const char* name)
    {
        const int index = List().FindString(T(name), true);
        ASSERT_NE(wxNOT_FOUND, index) << name;
        List().Check(static_cast<unsigned>(index));
    }

    void PressPropagate()
    {
        wxCommandEvent event(wxEVT_BUTTON, PropagationDialog::kPropagateId);
        event.SetEventObject(dialog_->PropagateButton());
        dialog_->PropagateButton()->ProcessWindowEvent(event);
    }

    // Shows the dialog modally for real; the action runs inside the modal
    // run and must end it. A timer ends a run the dialog failed to end, so
    // the test fails instead of hanging.
    int RunModal(std::function<void()> action)
    {
        guitest::RealModalRuns realRun;
        wxTimer rescue;
        rescue.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ADD_FAILURE() << "the dialog did not end its modal run";
            dialog_->EndModal(wxID_ABORT);
        });
        rescue.StartOnce(5000);
        dialog_->CallAfter([this, action] {
            EXPECT_TRUE(dialog_->IsModal());
            action();
        });
        const int answer = dialog_->ShowModal();
        rescue.Stop();
        return answer;
    }

    UnitCatalog catalog_;
    UnitRecord* source_ = nullptr;
    wxFrame* frame_ = nullptr;
    PropagationDialog* dialog_ = nullptr;
};

TEST_F(PropagationDialogTest, ListsEveryOtherFactionUncheckedInByteOrder)
{
    EXPECT_EQ(T("Unit propagation"), dialog_->GetTitle());
    EXPECT_EQ(wxSize(283, 456), dialog_->GetSize());
    EXPECT_EQ(dialog_->FactionList(), wxWindow::FindWindowByName(T("FactionList"), dialog_));
    EXPECT_EQ(dialog_->PropagateButton(), wxWindow::FindWindowByName(T("Propagate"), dialog_));
    EXPECT_EQ(T("Propagate"), dialog_->PropagateButton()->GetLabel());
    EXPECT_EQ(0u, List().GetCount());

    dialog_->Fill(catalog_);
    // Every list but those named like the current faction, once per list,
    // in byte order (upper case before lower case).
    const std::vector<std::string> entries = Entries(List());
    EXPECT_EQ((std::vector<std::string>{"Egypt", "Gaul", "Gaul", "gaul"}), entries);
    for (unsigned i = 0; i < List().GetCount(); ++i)
        EXPECT_FALSE(List().IsChecked(i));
    // Filled in another order, the list shows the same order.
    UnitCatalog reversed;
    for (const char* name : {"Gaul", "Gaul", "Rome", "Egypt", "gaul"})
        reversed.AppendList(std::make_unique<FactionUnitList>(T(name), "t"));
    reversed.SelectFaction(T("Rome"));
    dialog_->Fill(reversed);
    EXPECT_EQ(entries, Entries(List()));
}

TEST_F(PropagationDialogTest, PropagateGivesTheCheckedFactionsTheUnitAndEndsTheModalRun)
{
    dialog_->Fill(catalog_);
    Check("Egypt");
    Check("Gaul");
    const int answer = RunModal([this] { PressPropagate(); });
    EXPECT_EQ(wxID_OK, answer);
    EXPECT_FALSE(dialog_->IsShown());

    // Egypt gets a copy; the first list named Gaul has its Hastati replaced.
    const UnitRecord* egypt = catalog_.FindUnit(T("Egypt"), T("Hastati"));
    ASSERT_NE(nullptr, egypt);
    EXPECT_EQ(1u, catalog_.List(2).Count());
    const UnitRecord& gaul = catalog_.List(4).At(0);
    EXPECT_EQ(1u, catalog_.List(4).Count());
    for (const UnitRecord* copy : {egypt, &gaul}) {
        EXPECT_TRUE(copy->SharesFlagsWith(*source_));
        EXPECT_EQ(300, copy->Edu());
        EXPECT_TRUE(copy->IsModified());
    }
    // Not checked: "gaul" (another name) and the second Gaul list. The
    // current faction and its namesake get nothing.
    EXPECT_EQ(0u, catalog_.List(1).Count());
    EXPECT_EQ(0u, catalog_.List(5).Count());
    EXPECT_EQ(1u, catalog_.List(0).Count());
    EXPECT_EQ(0u, catalog_.List(3).Count());

    // A flag changed through the source shows in the copies.
    source_->ToggleFlag(1);
    EXPECT_EQ(1, egypt->FlagAt(1));
    EXPECT_EQ(1, gaul.FlagAt(1));

    // The next fill starts unchecked.
    dialog_->Fill(catalog_);
    EXPECT_EQ(4u, List().GetCount());
    for (unsigned i = 0; i < List().GetCount(); ++i)
        EXPECT_FALSE(List().IsChecked(i));
}

TEST_F(PropagationDialogTest, CloseBoxEndsTheModalRunAndChangesNothing)
{
    dialog_->Fill(catalog_);
    Check("Egypt");
    Check("gaul");
    const int answer = RunModal([this] { dialog_->Close(); });
    EXPECT_EQ(wxID_CANCEL, answer);
    EXPECT_FALSE(dialog_->IsShown());
    // Hidden, not destroyed: the main window shows it again next time.
    guitest::PumpEvents();
    EXPECT_TRUE(wxTopLevelWindows.Find(dialog_));
    EXPECT_TRUE(catalog_.ExportText().empty());
    EXPECT_EQ(0u, catalog_.List(2).Count());
    EXPECT_EQ(0u, catalog_.List(1).Count());
    // The check marks stay until the next fill.
    EXPECT_TRUE(List().IsChecked(static_cast<unsigned>(List().FindString(T("Egypt"), true))));
}

TEST_F(PropagationDialogTest, WithoutAModalRunTheButtonHidesTheDialog)
{
    dialog_->Fill(catalog_);
    Check("Egypt");
    dialog_->Show();
    guitest::PumpEvents();
    PressPropagate();
    guitest::PumpEvents();
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_NE(nullptr, catalog_.FindUnit(T("Egypt"), T("Hastati")));

    // Nothing checked: nothing propagated, the dialog still goes away.
    dialog_->Fill(catalog_);
    dialog_->Show();
    PressPropagate();
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(1u, catalog_.List(2).Count());
    EXPECT_EQ(0u, catalog_.List(1).Count());
}

} // namespace
