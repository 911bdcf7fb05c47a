// The example script of examples/runcard, read and worked as a user would:
// every button pressed through its toolkit event, message boxes answered.
#include "expect_message_box.h"
#include "file_test_helpers.h"
#include "runcard/app/wx_message_box.h"
#include "runcard/elements/windows/frame.h"
#include "window_script_fixture.h"

#include <filesystem>

// Runs the example script against real windows. The fixture's actions get a toolkit message box
// interface, so the script's "MessageBox" actions open modal boxes. Press finds a button under
// MainFrame by its label and sends it a button command event. PressExpectingBox wraps a press in
// wxTEST_DIALOG, so the box that press opens is answered and its message returned. The single test
// walks the card from empty to saved, cleared, reloaded, backed up and closed, in that order, and
// each step relies on the files the earlier steps left in the temporary folder.
class ExampleTest : public WindowScriptTest {
protected:
    ExampleTest() { actions.SetMessageBoxInterface(&box); }

    void Press(const char* label)
    {
        // The search runs only under MainFrame, so a button with the same label in another window
        // is never picked; the label is converted from UTF-8 first.
        wxWindow* button = wxWindow::FindWindowByLabel(wxString::FromUTF8(label), Window<Frame>("MainFrame"));
        ASSERT_NE(nullptr, button) << label;
        guitest::SendCommand(button, wxEVT_BUTTON);
    }
    wxString PressExpectingBox(const char* label)
    {
        ShownBox shown;
        // wxTEST_DIALOG fails the test if the press opens no message box or opens some other modal
        // dialog instead.
        wxTEST_DIALOG(Press(label), ExpectMessageBox(&shown));
        return shown.message;
    }

    WxMessageBoxInterface box;
};

TEST_F(ExampleTest, TheContactCardSavesLoadsAndBacksUpItsFields)
{
    // The script reads and writes card.dat relative to the working directory, so the whole test
    // runs with the temporary folder as its working directory.
    ScopedCwd cwd(dir.path());
    ASSERT_TRUE(parser.Parse(wxS(RUNCARD_EXAMPLE_SCRIPT)));
    ASSERT_EQ(Lines{}, sink.lines);
    triggers.Fire(wxS("MainFrame"), PROGRAM_STARTS);
    Window<Frame>("MainFrame")->Show();
    guitest::PumpEvents();

    EXPECT_EQ(wxS("Please fill in a name first."), PressExpectingBox("Save"));
    EXPECT_FALSE(std::filesystem::exists("card.dat"));

    Data("Name")->SetValue(wxS("Ada"));
    EXPECT_EQ(wxS("Hello, Ada!"), ValueOf("Greeting"));
    Data("Mail")->SetValue(wxS("ada@example.org"));
    Data("Country")->SetValue(wxS("poland"));
    Data("News")->SetValue(wxS("True"));
    Data("Notes")->SetValue(wxS("first\nsecond"));
    EXPECT_EQ(wxS("The card is saved."), PressExpectingBox("Save"));
    ASSERT_TRUE(std::filesystem::exists("card.dat"));

    Press("Clear");
    EXPECT_EQ(wxS(""), ValueOf("Name"));
    EXPECT_EQ(wxS("False"), ValueOf("News"));
    EXPECT_EQ(wxS(""), ValueOf("Notes"));

    Press("Load");
    EXPECT_EQ(wxS("Ada"), ValueOf("Name"));
    EXPECT_EQ(wxS("Hello, Ada!"), ValueOf("Greeting"));
    EXPECT_EQ(wxS("ada@example.org"), ValueOf("Mail"));
    EXPECT_EQ(wxS("Poland"), ValueOf("Country"));
    EXPECT_EQ(wxS("True"), ValueOf("News"));
    EXPECT_EQ(wxS("first\nsecond"), ValueOf("Notes"));

    Press("Back up");
    // The backup is polled for rather than checked at once: first until the file exists, then
    // until its contents equal card.dat, with up to ten seconds for each.
    ASSERT_TRUE(guitest::WaitUntil([] { return std::filesystem::exists("card-backup.dat"); }, 10000));
    EXPECT_TRUE(guitest::WaitUntil(
        [] { return TempDir::ReadFile("card-backup.dat") == TempDir::ReadFile("card.dat"); }, 10000));

    // Closing saves the card as it is then.
    Data("Mail")->SetValue(wxS("new@example.org"));
    Press("Close");
    EXPECT_TRUE(guitest::WaitUntil([&] { return windows.FindByID(wxS("MainFrame")) == nullptr; }));
    EXPECT_NE(std::string::npos, TempDir::ReadFile("card.dat").find("new@example.org"));
    EXPECT_EQ(Lines{}, sink.lines);
}
