// RuncardFrame under Xvfb: how it is built, and closing it by the user's
// close event, by "CloseFrame" and by DoClose: "FrameCloses" fires first,
// the frame and its children then go, and their registry entries with them.
#include "gui_test.h"
#include "runcard/elements/windows/runcard_frame.h"
#include "runcard/app/wx_error_interface.h"
#include "runcard/elements/simple_string.h"
#include "script_fixture.h"

#include <functional>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/statusbr.h>

namespace {

// A frame element as the script's window elements make one: the element
// interface on a RuncardFrame.
class TestFrame : public GUIInterface, public RuncardFrame {
public:
    // The script ID is stored as the frame ID as well as used as the title, because GetID returns
    // the frame ID and the registry finds the frame under that ID.
    explicit TestFrame(const wxString& id) : RuncardFrame(nullptr, wxID_ANY, id) { SetFrameID(id); }
    // Leaving the element handler as the frame is destroyed is what the close tests rely on when
    // they expect the frame's registry entry to be gone.
    ~TestFrame() override { LeaveGraphicElementHandler(); }

    // The position, size, image and validator setters do nothing, because these tests place and
    // decorate nothing.
    bool SetParentWindow(wxWindow* parent) override { return Reparent(parent); }
    void SetX(int) override {}
    wxString GetID() const override { return GetFrameID(); }
    void SetID(const wxString& id) override { SetFrameID(id); }
    void SetY(int) override {}
    wxWindow* GetParentWindow() const override { return GetParent(); }
    void SetHeight(int) override {}
    void SetWidth(int) override {}
    void SetElementLabel(const wxString& label) override { SetLabel(label); }
    void SetToolTip(const wxString& tip) override { wxWindow::SetToolTip(tip); }
    void SetElementValidator(const wxValidator&) override {}
    bool SetBackgroundColour(const wxColour& colour) override { return RuncardFrame::SetBackgroundColour(colour); }
    void SetElementForegroundColour(const wxColour& colour) override { SetForegroundColour(colour); }
    void SetImage(const wxString&) override {}
    bool IsElementShown() const override { return IsShown(); }
    void SetElementShown(bool show) override { wxWindow::Show(show); }
};

// A child window element.
class TestPanel : public GUIInterface, public wxPanel {
public:
    TestPanel(wxWindow* parent, const wxString& id) : wxPanel(parent), m_id(id) {}
    ~TestPanel() override { LeaveGraphicElementHandler(); }

    bool SetParentWindow(wxWindow* parent) override { return Reparent(parent); }
    void SetX(int) override {}
    wxString GetID() const override { return m_id; }
    void SetID(const wxString& id) override { m_id = id; }
    void SetY(int) override {}
    wxWindow* GetParentWindow() const override { return GetParent(); }
    void SetHeight(int) override {}
    void SetWidth(int) override {}
    // A panel shows no label, so the element label is kept as the window's name.
    void SetElementLabel(const wxString& label) override { SetName(label); }
    void SetToolTip(const wxString& tip) override { wxWindow::SetToolTip(tip); }
    void SetElementValidator(const wxValidator&) override {}
    bool SetBackgroundColour(const wxColour& colour) override { return wxPanel::SetBackgroundColour(colour); }
    void SetElementForegroundColour(const wxColour& colour) override { SetForegroundColour(colour); }
    void SetImage(const wxString&) override {}
    bool IsElementShown() const override { return IsShown(); }
    void SetElementShown(bool show) override { wxWindow::Show(show); }

private:
    wxString m_id;
};

// A destroyed top-level window leaves the toolkit's top-level list, so this tells whether a
// deferred destroy has happened. The pointer is only compared, never dereferenced, so it may
// already dangle.
bool IsTopLevel(wxWindow* window)
{
    return wxTopLevelWindows.Find(window) != nullptr;
}

} // namespace

class FrameTest : public ScriptTest {
protected:
    // Log is registered as a data element so the Mark actions can append to it, which lets each
    // test read which triggers ran and in what order.
    FrameTest()
    {
        log.SetID(wxS("Log"));
        data.AddElement(&log);
    }
    // Destroys any frames a failed test left open, so the next test starts with no top-level
    // windows.
    ~FrameTest() override { guitest::DestroyTopLevelWindows(); }

    TestFrame* MakeFrame(const wxString& id)
    {
        // Each frame gets the fixture's trigger handler, so closing it fires FRAME_CLOSES
        // triggers. It is shown and pumped before return so that the trigger's visibility
        // condition holds.
        auto* frame = new TestFrame(id);
        frame->SetTriggerHandler(&triggers);
        windows.AddElement(frame);
        frame->Show();
        guitest::PumpEvents();
        return frame;
    }
    // Builds an AddData action that appends the given text to Log.
    Action* Mark(const wxString& mark) { return Make(ADD_DATA, {Text(wxS("Log")), Text(mark)}); }

    SimpleString log;
};

TEST_F(FrameTest, FrameIsBuiltWithAStatusBarAndNoTriggerHandler)
{
    // Built directly rather than through MakeFrame: it has no trigger handler and no frame ID, and
    // it is not registered.
    auto* frame = new RuncardFrame(nullptr, wxID_ANY, wxS("Title"));
    EXPECT_EQ(wxS("frame"), frame->GetName());
    EXPECT_EQ(wxS("Title"), frame->GetTitle());
    EXPECT_EQ(nullptr, frame->GetTriggerHandler());
    EXPECT_EQ(wxS(""), frame->GetFrameID());
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(1002, bar->GetId());
    EXPECT_EQ(wxS("statusBar"), bar->GetName());
    EXPECT_EQ(1, bar->GetFieldsCount());
    EXPECT_TRUE(bar->HasFlag(wxSTB_SIZEGRIP));
    // Without a trigger handler a close fires nothing and still destroys.
    frame->Close();
    // The toolkit defers the destruction of a top-level window, so the test waits for the frame to
    // leave the top-level list.
    EXPECT_TRUE(guitest::WaitUntil([&] { return !IsTopLevel(frame); }));
}

TEST_F(FrameTest, EveryWayOfClosingFiresFrameClosesThenDestroysTheFrameWithItsChildren)
{
    const struct {
        const char* name;
        std::function<void(TestFrame*)> close;
    } cases[] = {
        {"close event", [](TestFrame* frame) { frame->Close(); }},
        {"CloseFrame action", [&](TestFrame*) { Make(CLOSE_FRAME, {Text(wxS("Main"))})->Execute(&actions); }},
        {"DoClose", [](TestFrame* frame) { frame->DoClose(); }},
    };
    // "FrameCloses" sees the frame still shown and registered.
    MakeTrigger(wxS("Main"), FRAME_CLOSES, {Condition(ELEMENT_VISIBLE, false, {Text(wxS("Main"))})},
                {Mark(wxS("closing;"))});
    // Log is emptied for each case, so each way of closing must add exactly one "closing;". The
    // second frame, Other, shows that only the closed frame and its own child leave the registry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.SetValue(wxString());
        TestFrame* frame = MakeFrame(wxS("Main"));
        auto* panel = new TestPanel(frame, wxS("Inside"));
        windows.AddElement(panel);
        TestFrame* other = MakeFrame(wxS("Other"));

        c.close(frame);
        // The mark is already present when the close call returns, so the trigger has run before
        // the deferred destruction, while the frame is still visible.
        EXPECT_EQ(wxS("closing;"), log.GetValue());
        EXPECT_TRUE(guitest::WaitUntil([&] { return !IsTopLevel(frame); }));
        EXPECT_EQ(nullptr, windows.FindByID(wxS("Main")));
        EXPECT_EQ(nullptr, windows.FindByID(wxS("Inside")));
        EXPECT_EQ(other, windows.FindByID(wxS("Other")));
        EXPECT_TRUE(IsTopLevel(other));
        // Other is destroyed by hand so that the next case can register a fresh frame under the
        // same ID.
        other->Destroy();
        guitest::PumpEvents();
    }
    EXPECT_EQ(Lines{}, sink.lines);
}

TEST_F(FrameTest, CloseGoesAheadWhenTheTriggersConditionsFail)
{
    MakeTrigger(wxS("Main"), FRAME_CLOSES, {Condition(COMPARE_VALUE, false, {Text(wxS("a")), Text(wxS("b"))})},
                {Mark(wxS("never"))});
    TestFrame* frame = MakeFrame(wxS("Main"));
    // A vetoable close event is sent directly to the frame, so the test can read back afterwards
    // whether anything vetoed it.
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, frame->GetId());
    event.SetEventObject(frame);
    event.SetCanVeto(true);
    frame->ProcessWindowEvent(event);
    // Because the trigger's condition (comparing "a" with "b") fails, its action does not run, and
    // the close still goes ahead with Log left empty.
    EXPECT_FALSE(event.GetVeto());
    EXPECT_TRUE(guitest::WaitUntil([&] { return !IsTopLevel(frame); }));
    EXPECT_EQ(wxS(""), log.GetValue());
}

TEST_F(FrameTest, AFrameThatIsClosingNeitherFiresNorClosesAgain)
{
    // The trigger closes its own frame, and the frame is closed twice more
    // before the toolkit gets to destroy it.
    MakeTrigger(wxS("Main"), FRAME_CLOSES, {},
                {Mark(wxS("x")), Make(CLOSE_FRAME, {Text(wxS("Main"))}), Mark(wxS("y"))});
    TestFrame* frame = MakeFrame(wxS("Main"));
    // The first close marks the frame as closing. The CloseFrame inside the trigger and the two
    // later closes all find the frame already closing, so the trigger runs once and Log reads
    // "xy".
    frame->Close();
    EXPECT_TRUE(frame->IsClosing());
    Make(CLOSE_FRAME, {Text(wxS("Main"))})->Execute(&actions);
    frame->DoClose();
    EXPECT_EQ(wxS("xy"), log.GetValue());
    EXPECT_TRUE(guitest::WaitUntil([&] { return !IsTopLevel(frame); }));
    EXPECT_EQ(Lines{}, sink.lines);

    // Once it is gone, its ID names nothing.
    Make(CLOSE_FRAME, {Text(wxS("Main"))})->Execute(&actions);
    // Once the frame is destroyed, the registry no longer holds "Main", so CloseFrame reports
    // through the error sink instead of closing anything.
    EXPECT_EQ(Lines{"Execute CloseFrame: Cant find Element: Main"}, sink.lines);
}

namespace {

// A wxLog target that keeps the level and text of each record instead of showing them.
class CapturingLog : public wxLog {
public:
    std::vector<std::pair<wxLogLevel, wxString>> records;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        records.emplace_back(level, message);
    }
};

} // namespace

TEST(WxErrorInterface, ReportsArePlainInformationLines)
{
    CapturingLog capture;
    // SetActiveTarget returns the previous target. It is restored before any assertion, since a
    // failing ASSERT returns at once and would otherwise leave the stack-allocated capture as the
    // active target.
    wxLog* previous = wxLog::SetActiveTarget(&capture);
    WxErrorInterface sink;
    // The text contains printf-style markers and a "%", and the test expects them logged
    // unchanged, so a report must not be treated as a format string.
    sink.Report(wxS("100% done, %s %d left"));
    sink.Report(wxS("second"));
    wxLog::SetActiveTarget(previous);
    ASSERT_EQ(2u, capture.records.size());
    // Each report is logged at wxLOG_Message, the plain information level.
    EXPECT_EQ(wxLOG_Message, capture.records[0].first);
    EXPECT_EQ(wxS("100% done, %s %d left"), capture.records[0].second);
    EXPECT_EQ(wxS("second"), capture.records[1].second);
}
