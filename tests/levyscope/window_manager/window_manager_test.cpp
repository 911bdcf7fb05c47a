// Levyscope's windows on an X server of their own with a window manager
// (openbox) on it, as on every user's desktop: there the toolkit shows a
// top-level window only once the manager has said how wide its border is,
// lays the window out once at a placeholder size of a few pixels before
// that, and keeps the window's outer size, so the client area is the
// window's size less the border. The shared test main fails the running
// test on every critical message or warning of GTK.
#include <gtest/gtest.h>
#include <wx/menu.h>

#include "gui_test.h"
#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/app/gui/startup_windows.h"
#include "levyscope/data/user_interface.h"
#include "levyscope/ui/about_dialog.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "temp_dir.h"
#include "tests/levyscope/app/startup_test_support.h"
#include "tests/levyscope/frame/frame_fixtures.h"
#include "tests/levyscope/ui/dialog_fixtures.h"

namespace {

// Waits until the window manager has framed the shown window (its border
// is known: the client area is narrower than the window) and the toolkit
// has laid the window out at its size.
::testing::AssertionResult ComesUpFramed(const wxTopLevelWindow& window)
{
    const bool framed = guitest::WaitUntil(
        [&] { return window.IsShownOnScreen() && window.GetClientSize().x < window.GetSize().x; }, 10000);
    guitest::PumpFor(300);
    if (framed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << window.GetTitle().utf8_string()
                                         << "\" was not framed by a window manager";
}

class UnderWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override { frametest::CopyDemoData(folder_.path()); }
    void TearDown() override
    {
        SetCurrentUi(nullptr);
        wxTheApp->SetTopWindow(nullptr);
        guitest::DestroyTopLevelWindows();
    }

    TempDir folder_;
    dialogtest::WorkingFolder inFolder_{folder_.path()};
};

// Start-up builds the main window and shows it; GTK takes every size the
// window gives its controls, also at the placeholder size, and the window
// keeps the size and the layout it was given.
TEST_F(UnderWindowManagerTest, TheMainWindowComesUpWithoutAComplaintOfTheToolkit)
{
    startuptest::ConfigHome home;
    home.WriteSettings("uselocalfiles=true\n");
    ASSERT_TRUE(StartLevyscope(startuptest::Args({}), home.SettingsPathText(), &CreateMainFrame));
    auto* frame = dynamic_cast<LevyscopeFrame*>(wxTheApp->GetTopWindow());
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(ComesUpFramed(*frame));

    // The toolkit passes through the smallest width on the way to the
    // window's size; the map follows each client area.
    const auto laidOut = [frame] {
        const wxSize client = frame->GetClientSize();
        return frame->GetSize() == wxSize(LevyscopeFrame::kWidth, LevyscopeFrame::kHeight) &&
               frame->Map()->GetSize() == wxSize(client.x - 10, client.y - 60);
    };
    EXPECT_TRUE(guitest::WaitUntil(laidOut)) << "window " << frame->GetSize().x << " x " << frame->GetSize().y
                                             << ", client " << frame->GetClientSize().x << " x "
                                             << frame->GetClientSize().y << ", map " << frame->Map()->GetSize().x
                                             << " x " << frame->Map()->GetSize().y;
    EXPECT_EQ(wxPoint(8, 54), frame->Map()->GetPosition());
    EXPECT_TRUE(frame->GetMenuBar()->IsShown());
}

// The demo's "about.bmp" lies whole inside the About window's panel, which
// fills the window's client area (the window's size less the manager's
// border and title bar).
TEST_F(UnderWindowManagerTest, TheDemoAboutPictureFitsTheAboutWindow)
{
    auto* dialog = new AboutDialog(nullptr);
    dialog->Show();
    ASSERT_TRUE(ComesUpFramed(*dialog));

    const wxBitmap& picture = dialog->Panel()->Picture();
    ASSERT_TRUE(picture.IsOk());
    const wxSize panel = dialog->Panel()->GetClientSize();
    EXPECT_LE(picture.GetWidth(), panel.x) << "panel " << panel.x << " x " << panel.y;
    EXPECT_LE(picture.GetHeight(), panel.y) << "panel " << panel.x << " x " << panel.y;
}

} // namespace
