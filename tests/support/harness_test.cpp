// The shared window-test harness itself: a real frame, a button driven by
// its event, a timer, and a message box answered through wx/testing.h.
#include <dlfcn.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include "gui_test.h"

TEST(Harness, ButtonEventReachesHandler)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness");
    auto* button = new wxButton(frame, wxID_ANY, "press");
    int presses = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++presses; });
    frame->Show();
    guitest::SendCommand(button, wxEVT_BUTTON);
    EXPECT_EQ(1, presses);
    frame->Destroy();
    guitest::PumpEvents();
}

TEST(Harness, TimersFireWhilePumping)
{
    wxTimer timer;
    bool fired = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
    timer.StartOnce(50);
    EXPECT_TRUE(guitest::WaitUntil([&] { return fired; }, 3000));
}

TEST(Harness, ExpectedMessageBoxIsAnswered)
{
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox("Continue?", "Message", wxYES_NO),
                  wxExpectModal<wxMessageDialog>(wxNO).Describe("the question"));
    EXPECT_EQ(wxNO, answer);
}

// The transient parent is read from GTK: a dialog made with a parent is
// transient for it, one made without is transient for no window.
TEST(Harness, TransientParentIsReadFromTheRealWindows)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness");
    auto* child = new wxDialog(frame, wxID_ANY, "child");
    auto* orphan = new wxDialog(nullptr, wxID_ANY, "orphan");
    frame->Show();
    child->Show();
    orphan->Show();
    guitest::PumpEvents();
    EXPECT_EQ(static_cast<wxWindow*>(frame), guitest::TransientParent(*child));
    EXPECT_EQ(nullptr, guitest::TransientParent(*orphan));
    EXPECT_EQ(nullptr, guitest::TransientParent(*frame));
    orphan->Destroy();
    frame->Destroy();
    guitest::PumpEvents();
}

// A size GTK refuses is reported by GTK as a critical message and GTK goes
// on; the harness fails the running test on it.
TEST(Harness, ACriticalMessageOfGtkFailsTheTest)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness");
    using SetSizeRequest = void (*)(void*, int, int);
    const auto setSizeRequest =
        reinterpret_cast<SetSizeRequest>(dlsym(RTLD_DEFAULT, "gtk_widget_set_size_request"));
    ASSERT_NE(nullptr, setSizeRequest);
    EXPECT_NONFATAL_FAILURE(setSizeRequest(frame->GetHandle(), 10, -50), "height >= -1");
    frame->Destroy();
    guitest::PumpEvents();
}

// GDK warns of a window it cannot make as a structured message, which
// passes by the handlers of g_log; the harness fails the test on it too.
TEST(Harness, AWarningOfGdkFailsTheTest)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness", wxPoint(0, 0), wxSize(40000, 100));
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        frame->Show();
        guitest::PumpEvents();
    }
    ASSERT_GE(failures.size(), 1);
    for (int i = 0; i < failures.size(); ++i) {
        const std::string message = failures.GetTestPartResult(i).message();
        EXPECT_NE(std::string::npos,
                  message.find("Gdk-WARNING: Native Windows wider or taller than 32767 pixels are not supported"))
            << message;
    }
    frame->Destroy();
    guitest::PumpEvents();
}
