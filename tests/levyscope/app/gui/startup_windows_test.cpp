// The window side of start-up under Xvfb: the toolkit's message boxes as the
// model's user interface, a real frame made through the same template the
// main window uses, shown as the top window, and no window left when
// start-up fails.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/testing.h>

#include "gui_test.h"
#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/app/gui/startup_windows.h"
#include "levyscope/data/user_interface.h"
#include "tests/levyscope/app/startup_test_support.h"

namespace {

using namespace startuptest;

// What a message box showed.
struct ShownBox {
    // Filled in by ExpectMessageBox. It stays false when no box appeared, which is why tests
    // assert on it before reading the other fields.
    bool shown = false;
    wxString text;
    wxString caption;
    long style = 0;
};

// Used with wxTEST_DIALOG. When the code under test shows a modal wxMessageDialog, OnInvoked runs
// in place of the modal loop, copies the message, caption and style into the ShownBox, and answers
// wxID_OK as if the user had pressed it.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
public:
    explicit ExpectMessageBox(ShownBox* box) : box_(box) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        box_->shown = true;
        box_->text = dialog->GetMessage();
        box_->caption = dialog->GetCaption();
        box_->style = dialog->GetMessageDialogStyle();
        return wxID_OK;
    }

private:
    ShownBox* box_;
};

// How the test frame behaves and what it was told; one frame per test.
struct TestFrameLog {
    // The value CreateControlsAndLoad returns; false drives start-up down the failed-load path.
    bool loads = true;
    bool childProgress = false;      // a progress dialog of the frame left open
    bool parentlessProgress = false; // and one without parent
    int constructed = 0;
    int destroyed = 0;
    // Starts as the non-null value 1, so a test can tell that the constructor really stored
    // nullptr; the value is only compared, never used as a window.
    wxWindow* parent = reinterpret_cast<wxWindow*>(1);
    wxString remoteUser;
    bool editAllowed = true;
    bool localFiles = false;
    bool mercenarySystem = true;
    wxWindowID id = 0;
    wxString title;
    wxPoint position;
    wxSize size;
    long style = 0;
    std::vector<std::string> calls;
};
// Global because the frame is built inside start-up through MakeStartupFrame, and its constructor
// takes no log argument. SetUp resets it for each test.
TestFrameLog g_log;

// Stands in for the main window: the constructor and operations start-up
// needs, with the signatures the main window provides.
class TestMainFrame : public wxFrame {
public:
    // Forwards to wxFrame and records every argument, so tests can check exactly what start-up
    // passes to the main window's constructor.
    TestMainFrame(wxWindow* parent, const wxString& remoteUser, bool editAllowed, bool localFiles,
                  bool mercenarySystem, wxWindowID id, const wxString& title,
                  const wxPoint& position, const wxSize& size, long style)
        : wxFrame(parent, id, title, position, size, style, wxS("frame"))
    {
        ++g_log.constructed;
        g_log.parent = parent;
        g_log.remoteUser = remoteUser;
        g_log.editAllowed = editAllowed;
        g_log.localFiles = localFiles;
        g_log.mercenarySystem = mercenarySystem;
        g_log.id = id;
        g_log.title = title;
        g_log.position = position;
        g_log.size = size;
        g_log.style = style;
    }
    ~TestMainFrame() override { ++g_log.destroyed; }

    // Can leave progress dialogs open, one owned by the frame and one with no parent, to check
    // that a failed load also removes those windows. The dialogs are made with new and no pointer
    // is kept.
    bool CreateControlsAndLoad()
    {
        g_log.calls.push_back("CreateControlsAndLoad");
        if (g_log.childProgress)
            new wxProgressDialog(wxS("Performing some operation"), wxS("Loading data..."), 100,
                                 this, wxPD_APP_MODAL | wxPD_SMOOTH);
        if (g_log.parentlessProgress)
            new wxProgressDialog(wxS("Please Wait."), wxS("Loading..."), 100, nullptr,
                                 wxPD_APP_MODAL);
        return g_log.loads;
    }
    void SetReadOnly(bool readOnly) { g_log.calls.push_back(readOnly ? "SetReadOnly(true)" : "SetReadOnly(false)"); }
    void SaveAllData() { g_log.calls.push_back("SaveAllData"); }
    void SetHighlight(int red, int green, int blue, double transparency)
    {
        // %g prints a transparency of -1 as "-1", which gives entries such as
        // "SetHighlight(44,255,0,-1)".
        g_log.calls.push_back(wxString::Format(wxS("SetHighlight(%d,%d,%d,%g)"), red, green, blue,
                                               transparency)
                                  .utf8_string());
    }
};

class StartupWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = TestFrameLog(); }
    // Clears the current UI and the top window before destroying whatever top-level windows a test
    // left, so the next test starts with no windows.
    void TearDown() override
    {
        SetCurrentUi(nullptr);
        wxTheApp->SetTopWindow(nullptr);
        guitest::DestroyTopLevelWindows();
    }

    // Runs the full start-up with the settings path of the temporary home. The frame is made
    // through the same MakeStartupFrame template as the main window, with TestMainFrame as the
    // type.
    static bool Start(const ConfigHome& home, const std::vector<std::string>& arguments = {})
    {
        return StartLevyscope(Args(arguments), home.SettingsPathText(),
                              &MakeStartupFrame<TestMainFrame>);
    }
};

TEST_F(StartupWindowsTest, LocalStartShowsTheFrameAsTopWindow)
{
    ConfigHome home;
    // The highlight expected below is 44,255,0,-1, so red=300 from the settings does not reach the
    // frame while transparency -1 does.
    home.WriteSettings("uselocalfiles=true\nremoteUser=anna\nred=300\ntransparency=-1\n");

    ASSERT_TRUE(Start(home, {"-local"}));

    ASSERT_EQ(1, g_log.constructed);
    EXPECT_EQ(nullptr, g_log.parent);
    EXPECT_EQ("anna", Utf8(g_log.remoteUser));
    // Local mode allows no editing; with no mercenarysystem key the frame also gets false for that
    // flag.
    EXPECT_FALSE(g_log.editAllowed);
    EXPECT_TRUE(g_log.localFiles);
    EXPECT_FALSE(g_log.mercenarySystem);
    EXPECT_EQ(1, g_log.id);
    EXPECT_EQ("levyscope", Utf8(g_log.title));
    EXPECT_EQ(wxDefaultPosition, g_log.position);
    EXPECT_EQ(wxDefaultSize, g_log.size);
    EXPECT_EQ(wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                  wxRESIZE_BORDER,
              g_log.style);
    // SetReadOnly(true) comes from the -local switch and falls between the load and the highlight.
    EXPECT_EQ((std::vector<std::string>{"CreateControlsAndLoad", "SetReadOnly(true)",
                                        "SetHighlight(44,255,0,-1)"}),
              g_log.calls);

    wxWindow* top = wxTheApp->GetTopWindow();
    ASSERT_NE(nullptr, dynamic_cast<TestMainFrame*>(top));
    EXPECT_TRUE(top->IsShown());
}

TEST_F(StartupWindowsTest, FailedLoadLeavesNoWindow)
{
    struct Case {
        const char* name;
        bool childProgress;
        bool parentlessProgress;
    };
    const Case cases[] = {
        {"frame only", false, false},
        {"progress dialog of the frame left open", true, false},
        {"progress dialogs with and without parent left open", true, true},
    };
    // Each case runs a whole start-up, so the log is reset inside the loop rather than in SetUp.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log = TestFrameLog();
        g_log.loads = false;
        g_log.childProgress = c.childProgress;
        g_log.parentlessProgress = c.parentlessProgress;
        ConfigHome home;
        home.WriteSettings("uselocalfiles=true\n");

        EXPECT_FALSE(Start(home));

        // Gone before start-up answered, not at some later idle time.
        EXPECT_EQ(1, g_log.constructed);
        EXPECT_EQ(1, g_log.destroyed);
        // The progress dialogs must be gone as well; the empty wxTopLevelWindows list shows that
        // nothing was left for delayed deletion.
        EXPECT_TRUE(wxTopLevelWindows.empty());
        // Handles any queued events before the next case starts.
        guitest::PumpEvents();
    }
}

TEST_F(StartupWindowsTest, MissingConnectionKeysShowAnErrorBox)
{
    ConfigHome home;
    // -edit leaves local mode, so all four connection keys are needed. Only host is given, so the
    // error box appears before any frame is made.
    home.WriteSettings("uselocalfiles=true\nhost=127.0.0.1\n");
    ShownBox box;
    bool started = true;
    // wxTEST_DIALOG runs Start while ExpectMessageBox answers the box. started begins as true so
    // that the next check really sees Start return false.
    wxTEST_DIALOG(started = Start(home, {"-edit"}), ExpectMessageBox(&box));
    EXPECT_FALSE(started);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ("Connection informations are missing.\n Please fill in missing data or run program "
              "in different mode.",
              Utf8(box.text));
    EXPECT_EQ("ERROR!", Utf8(box.caption));
    EXPECT_TRUE(box.style & wxICON_ERROR);
    EXPECT_EQ(0, g_log.constructed);
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST_F(StartupWindowsTest, FailedConnectionShowsAPlainBox)
{
    // Needs a real server address from the environment. UnreachableHost derives from it a host
    // that does not answer.
    const char* server = std::getenv("LEVYSCOPE_TEST_DB_HOST");
    ASSERT_TRUE(server && *server) << "run through scripts/test (LEVYSCOPE_TEST_DB_HOST)";
    ConfigHome home;
    home.WriteSettings("host=" + UnreachableHost(server) + "\ndatabase=d\nuser=u\npwd=p\n");
    ShownBox box;
    bool started = true;
    wxTEST_DIALOG(started = Start(home), ExpectMessageBox(&box));
    EXPECT_FALSE(started);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ("Couldnt Establish connection with database.", Utf8(box.text));
    EXPECT_EQ("ERROR!", Utf8(box.caption));
    // A failed connection shows a plain box with neither an error nor a warning icon, unlike the
    // box for missing keys.
    EXPECT_FALSE(box.style & (wxICON_ERROR | wxICON_WARNING));
    EXPECT_EQ(0, g_log.constructed);
}

} // namespace
