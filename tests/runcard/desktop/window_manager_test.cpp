// Runcard's windows under a window manager (openbox, on an X server of this
// program's own): there a frame's decorations take part of its size, and
// GTK shows a new top-level window only once the manager has told the size
// of its decorations. The test main fails a test on every message of GTK.
#include "file_test_helpers.h"
#include "runcard/app/start_up.h"
#include "runcard/elements/windows/frame.h"
#include "window_script_fixture.h"

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>

namespace {

// Until GTK has shown the frame with its decorations and the window
// manager's answers have come in.
void WaitUntilShownOnScreen(wxWindow* frame)
{
    ASSERT_TRUE(guitest::WaitUntil([frame] { return frame->IsShownOnScreen(); }));
    guitest::PumpFor(500);
}

} // namespace

TEST(ErrorLogWindow, ShowsUnderAWindowManagerWithoutAComplaintOfGtk)
{
    KeepingLog previous;
    wxLog* outer = wxLog::SetActiveTarget(&previous);
    wxLogWindow* window = runcard::CreateErrorLogWindow();
    WaitUntilShownOnScreen(window->GetFrame());
    delete window;
    wxLog::SetActiveTarget(outer);
}

class ExampleLayoutTest : public WindowScriptTest {
protected:
    // A child window's place on the screen, from its position in its
    // parent's client area (GTK reports a static box's client origin as
    // the box's own place).
    static wxRect ScreenRect(const wxWindow* window)
    {
        return wxRect(window->GetParent()->ClientToScreen(window->GetPosition()), window->GetSize());
    }

    // The part of a window that its children show in, on the screen: a
    // frame's or panel's client area, a static box's inside of its border
    // and below its label.
    static wxRect InnerArea(const wxWindow* window)
    {
        if (const auto* box = dynamic_cast<const wxStaticBox*>(window)) {
            int top = 0;
            int other = 0;
            box->GetBordersForSizer(&top, &other);
            const wxRect area = ScreenRect(box);
            return wxRect(area.x + other, area.y + top, area.width - 2 * other, area.height - top - other);
        }
        return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
    }

    void ExpectInside(const wxWindow* parent, const wxRect& statusBar)
    {
        for (const wxWindow* child : parent->GetChildren()) {
            if (dynamic_cast<const wxStatusBar*>(child))
                continue;
            SCOPED_TRACE((child->GetName() + wxS(" \"") + child->GetLabel() + wxS("\"")).utf8_string());
            const wxRect rect = ScreenRect(child);
            const wxRect area = InnerArea(parent);
            EXPECT_TRUE(area.Contains(rect)) << "at " << rect.x << "," << rect.y << " size " << rect.width << "x"
                                             << rect.height << ", in " << area.x << "," << area.y << " size "
                                             << area.width << "x" << area.height;
            EXPECT_FALSE(statusBar.Intersects(rect));
            ExpectInside(child, statusBar);
        }
    }
};

// Every control of the example card shows whole: inside its parent's
// client area (a static box's below its label), clear of the status bar.
TEST_F(ExampleLayoutTest, EveryControlOfTheExampleShowsWhole)
{
    ScopedCwd cwd(dir.path());
    ASSERT_TRUE(parser.Parse(wxS(RUNCARD_EXAMPLE_SCRIPT)));
    ASSERT_EQ(Lines{}, sink.lines);
    Frame* frame = Window<Frame>("MainFrame");
    ASSERT_NE(nullptr, frame);
    frame->Show();
    WaitUntilShownOnScreen(frame);
    ASSERT_NE(nullptr, frame->GetStatusBar());
    ExpectInside(frame, frame->GetStatusBar()->GetScreenRect());
}

// A frame fits its only child to its client area. Under a window manager
// the toolkit lays a new frame out once at a placeholder size of 2 x 1
// pixels; a control squeezed into that draws a complaint from GTK. Each
// kind runs in a process of its own: the toolkit waits for the manager only
// for the first frame of a kind that a process shows.
class OnlyChildTest : public WindowScriptTest, public testing::WithParamInterface<const char*> {};

TEST_P(OnlyChildTest, FillsItsFrameWithoutAComplaintOfGtk)
{
    ASSERT_TRUE(ParseRoot(std::string("<Element><ID>MainFrame</ID><Type>Frame</Type><Parent>NULL</Parent>"
                                      "<Look><X>100</X><Y>100</Y><Width>300</Width><Height>200</Height></Look>"
                                      "</Element><Element><ID>Child</ID><Type>") +
                          GetParam() +
                          "</Type><Parent>MainFrame</Parent>"
                          "<Look><X>10</X><Y>10</Y><Width>100</Width><Height>30</Height></Look></Element>"));
    ASSERT_EQ(Lines{}, sink.lines);
    Frame* frame = Window<Frame>("MainFrame");
    ASSERT_NE(nullptr, frame);
    frame->Show();
    WaitUntilShownOnScreen(frame);
    wxWindow* child = nullptr;
    for (wxWindow* window : frame->GetChildren()) {
        if (!dynamic_cast<wxStatusBar*>(window))
            child = window;
    }
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(frame->GetClientSize(), child->GetSize());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OnlyChildTest,
                         testing::Values("TextBox", "MultilineTextBox", "ReadOnlyTextBox", "ComboBox",
                                         "ReadOnlyComboBox", "CheckBox", "Button", "StaticText", "Panel",
                                         "StaticBox"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
