// A second offer of one mercenary in one pool, which table `mercenaries`
// cannot hold (a pool column holds one offer per mercenary): every way to
// export (the menu item, leaving Edit Mode, closing) names the offers it
// would leave out before it writes anything, and lets the user stop. Against
// the throwaway server loaded with the demo data (data version 1).
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include "edit_mode_fixture.h"
#include "frame_fixtures.h"
#include "gui_test.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/mercenary_model.h"
#include "levyscope/ui/main_frame.h"

using namespace frametest;
using F = LevyscopeFrame;

namespace {

const std::string kLeftOutStart =
    "Table mercenaries holds one offer per mercenary and pool: only the first of each is stored. ";
const std::string kCloseAnyway =
    "The mercenary data could not be exported. Close anyway? Your changes to them will be lost.";

class LeftOutOffersTest : public EditModeTest {
protected:
    // Opened in Edit Mode, with `count` further offers of the first
    // mercenary in the pool of its first offer, as right clicks on that pool
    // in the Mercenaries view add them; the last one's cost set to 99.
    LevyscopeFrame* OpenWithSecondOffers(int count = 1)
    {
        LevyscopeFrame* frame = Open();
        SendCheckMenu(frame, F::ID_EDIT_MODE, true);
        EXPECT_EQ((Rows{{"tester", "1"}}), LockRow());
        MercenaryList* model = frame->MercenaryModel();
        const Mercenary* mercenary = model->Mercenaries()[0].get();
        EXPECT_FALSE(mercenary->Entries().empty());
        mercenaryName_ = mercenary->Name();
        poolName_ = mercenary->Entries()[0]->PoolName();
        EXPECT_TRUE(model->Select(mercenaryName_));
        ids_.clear();
        for (int i = 0; i < count; ++i)
            ids_.push_back(model->AddSelectedToPool(poolName_));
        EXPECT_TRUE(model->SelectEntryOfSelected(ids_.back()));
        EXPECT_TRUE(model->SetSelectedEntryValues(MercValues{0, 99, 0, 0, 0, 0}));
        mercenaries_ = Select("SELECT * FROM mercenaries");
        pools_ = Select("SELECT * FROM Pools");
        return frame;
    }

    std::string Line(int32_t id) const
    {
        return "\nMercenary \"" + Utf8(mercenaryName_) + "\", pool \"" + Utf8(poolName_) + "\", entry " +
               std::to_string(id);
    }

    // The question names every second offer (up to ten, then their count).
    void ExpectQuestion(const std::string& text) const
    {
        EXPECT_EQ(0u, text.rfind(kLeftOutStart, 0)) << text;
        for (size_t i = 0; i < ids_.size(); ++i)
            EXPECT_EQ(i < 10, text.find(Line(ids_[i])) != std::string::npos) << i << "\n" << text;
        if (ids_.size() > 10)
            EXPECT_NE(std::string::npos, text.find("\n... and " + std::to_string(ids_.size() - 10) + " more."));
        EXPECT_NE(std::string::npos, text.find("Export anyway?"));
    }

    // Stopped: the tables and the lock row are as they were.
    void ExpectNothingWritten(const Rows& lock)
    {
        EXPECT_EQ(mercenaries_, Select("SELECT * FROM mercenaries"));
        EXPECT_EQ(pools_, Select("SELECT * FROM Pools"));
        EXPECT_EQ(lock, LockRow());
    }

    static std::string Done(const std::string& leftOut)
    {
        return "Data Exported Sucessfully.\n" + leftOut +
               " left out: table mercenaries holds one offer per mercenary and pool.";
    }

    wxString mercenaryName_, poolName_;
    std::vector<int32_t> ids_;
    Rows mercenaries_, pools_;
};

TEST_F(LeftOutOffersTest, TheMenuItemAsksAndStoppingWritesNothing)
{
    LevyscopeFrame* frame = OpenWithSecondOffers();
    const std::string held = frame->MercenaryModel()->Pools().MercenaryFileBytes();

    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), AnswerMessage(&shown, wxID_NO));
    ASSERT_EQ(1u, shown.texts.size());
    ExpectQuestion(shown.texts[0]);
    EXPECT_NE(std::string::npos, shown.texts[0].find(" 1 offer would be left out"));
    EXPECT_EQ("Warning!", shown.caption);
    EXPECT_TRUE(shown.style & wxICON_WARNING);
    ExpectNothingWritten(Rows{{"tester", "1"}});
    EXPECT_TRUE(frame->HoldsLock());
    EXPECT_EQ("1", Utf8(frame->DataVersion()));
    EXPECT_EQ(held, frame->MercenaryModel()->Pools().MercenaryFileBytes());

    // Going on exports as before, and says what was left out: the tables
    // then hold the first offer only.
    shown = ShownMessage();
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), AnswerMessage(&shown, wxID_YES),
                  AnswerMessage(&shown, wxID_OK));
    ASSERT_EQ(2u, shown.texts.size());
    ExpectQuestion(shown.texts[0]);
    EXPECT_EQ(Done("1 offer"), shown.texts[1]);
    EXPECT_EQ("Done.", shown.caption);
    EXPECT_EQ((Rows{{"", "2"}}), LockRow());
    EXPECT_NE(held, SecondProgramsFile());

    // After that export the lock is free: stopping does not take it.
    mercenaries_ = Select("SELECT * FROM mercenaries");
    pools_ = Select("SELECT * FROM Pools");
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), wxExpectModal<wxMessageDialog>(wxID_NO));
    ExpectNothingWritten(Rows{{"", "2"}});
    EXPECT_FALSE(frame->HoldsLock());

    // Without the second offer nothing new is asked, and the whole model
    // reaches the tables.
    MercenaryList* model = frame->MercenaryModel();
    ASSERT_TRUE(model->DeleteEntryOfSelected(ids_[0]));
    shown = ShownMessage();
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), AnswerMessage(&shown, wxID_OK));
    EXPECT_EQ((std::vector<std::string>{"Data Exported Sucessfully."}), shown.texts);
    EXPECT_EQ((Rows{{"", "3"}}), LockRow());
    EXPECT_EQ(model->Pools().MercenaryFileBytes(), SecondProgramsFile());
}

// A long list is cut after ten offers, with the number of the others.
TEST_F(LeftOutOffersTest, ALongListIsCutWithTheCount)
{
    LevyscopeFrame* frame = OpenWithSecondOffers(13);
    ShownMessage shown;
    wxTEST_DIALOG(SendMenu(frame, F::ID_EXPORT_TO_DATABASE), AnswerMessage(&shown, wxID_YES),
                  AnswerMessage(&shown, wxID_OK));
    ASSERT_EQ(2u, shown.texts.size());
    ExpectQuestion(shown.texts[0]);
    EXPECT_NE(std::string::npos, shown.texts[0].find(" 13 offers would be left out"));
    EXPECT_EQ(Done("13 offers"), shown.texts[1]);
}

TEST_F(LeftOutOffersTest, LeavingEditModeAsksAndStoppingKeepsTheLock)
{
    LevyscopeFrame* frame = OpenWithSecondOffers();
    ShownMessage shown;
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), AnswerMessage(&shown, wxID_YES),
                  AnswerMessage(&shown, wxID_NO));
    ASSERT_EQ(2u, shown.texts.size());
    EXPECT_EQ(kExportQuestion, shown.texts[0]);
    ExpectQuestion(shown.texts[1]);
    ExpectNothingWritten(Rows{{"tester", "1"}});
    EXPECT_TRUE(frame->HoldsLock());
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(F::ID_EDIT_MODE));

    SendCheckMenu(frame, F::ID_EDIT_MODE, true);
    shown = ShownMessage();
    wxTEST_DIALOG(SendCheckMenu(frame, F::ID_EDIT_MODE, false), AnswerMessage(&shown, wxID_YES),
                  AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_OK));
    ASSERT_EQ(3u, shown.texts.size());
    ExpectQuestion(shown.texts[1]);
    EXPECT_EQ(Done("1 offer"), shown.texts[2]);
    EXPECT_EQ((Rows{{"", "2"}}), LockRow());
    EXPECT_FALSE(frame->HoldsLock());
}

// Stopping at closing is a failed export: "Close anyway?" follows, and
// staying keeps the tables, the lock and the data.
TEST_F(LeftOutOffersTest, ClosingAsksAndStoppingOffersToStay)
{
    for (const bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu ? "Exit" : "close box");
        ReloadDemo();
        LevyscopeFrame* frame = OpenWithSecondOffers();
        ShownMessage shown;
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_NO),
                      AnswerMessage(&shown, wxID_NO));
        ASSERT_EQ(3u, shown.texts.size());
        EXPECT_EQ(kExportQuestion, shown.texts[0]);
        ExpectQuestion(shown.texts[1]);
        EXPECT_EQ(kCloseAnyway, shown.texts[2]);
        EXPECT_FALSE(wxTopLevelWindows.empty());
        ExpectNothingWritten(Rows{{"tester", "1"}});
        EXPECT_TRUE(frame->HoldsLock());

        shown = ShownMessage();
        wxTEST_DIALOG(CloseFrame(frame, viaMenu), AnswerMessage(&shown, wxID_YES), AnswerMessage(&shown, wxID_YES),
                      AnswerMessage(&shown, wxID_OK));
        ASSERT_EQ(3u, shown.texts.size());
        ExpectQuestion(shown.texts[1]);
        EXPECT_EQ(Done("1 offer"), shown.texts[2]);
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ((Rows{{"", "2"}}), LockRow());
    }
}

} // namespace
