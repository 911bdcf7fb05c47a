// The About dialog as a real window: its panel, the picture "about.bmp" from
// the working folder drawn at the panel's top-left corner (or nothing when
// the file is missing), and its close box ending a real modal run.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/timer.h>

#include "dialog_fixtures.h"
#include "gui_test.h"
#include "levyscope/ui/about_dialog.h"
#include "temp_dir.h"

using namespace dialogtest;

namespace {

// A picture with a marked corner, so that where it was drawn shows.
wxImage AboutPicture(int width, int height)
{
    wxImage image = SolidImage(width, height, wxColour(30, 90, 200));
    image.SetRGB(0, 0, 250, 10, 10);
    image.SetRGB(width - 1, height - 1, 10, 250, 10);
    return image;
}

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Paints the panel's content over a grey picture of the panel's size.
wxImage PaintPanel(const AboutPanel& panel)
{
    wxBitmap canvas(panel.GetClientSize());
    wxMemoryDC dc(canvas);
    dc.SetBackground(wxBrush(wxColour(128, 128, 128)));
    dc.Clear();
    panel.Draw(dc);
    dc.SelectObject(wxNullBitmap);
    return canvas.ConvertToImage();
}

// Shows the dialog modally for real and ends the run with the close box
// from inside it; a timer ends a run the close box failed to end.
int ShowModalAndCloseByCloseBox(AboutDialog& dialog, bool& wasModal)
{
    guitest::RealModalRuns realRun;
    wxTimer rescue;
    rescue.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ADD_FAILURE() << "the close box did not end the modal run";
        dialog.EndModal(wxID_ABORT);
    });
    rescue.StartOnce(5000);
    dialog.CallAfter([&] {
        wasModal = dialog.IsModal() && dialog.IsShown();
        // Sent straight from the modal run's own loop (the harness's pump
        // drives the outer loop, which is not running now).
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog.GetId());
        close.SetEventObject(&dialog);
        close.SetCanVeto(true);
        dialog.ProcessWindowEvent(close);
    });
    const int answer = dialog.ShowModal();
    rescue.Stop();
    return answer;
}

TEST(AboutDialog, ControlsAndPanel)
{
    TempDir folder;
    const WorkingFolder inFolder(folder.path());
    auto* dialog = new AboutDialog(nullptr);
    EXPECT_EQ("About", dialog->GetTitle().utf8_string());
    EXPECT_EQ(1, dialog->GetId());
    EXPECT_EQ(wxSize(389, 434), dialog->GetSize());
    EXPECT_TRUE(dialog->GetIcon().IsOk());
    for (long flag : {wxCAPTION, wxCLOSE_BOX, wxSYSTEM_MENU})
        EXPECT_TRUE(dialog->HasFlag(flag)) << std::hex << flag;
    EXPECT_FALSE(dialog->IsShown());

    AboutPanel* panel = dialog->Panel();
    ASSERT_EQ(1u, dialog->GetChildren().size());
    EXPECT_EQ(panel, dialog->GetChildren().front());
    EXPECT_EQ(AboutDialog::ID_PANEL, panel->GetId());
    EXPECT_EQ("panel", panel->GetName().utf8_string());
    EXPECT_EQ(wxPoint(0, 0), panel->GetPosition());
    EXPECT_TRUE(panel->HasFlag(wxTAB_TRAVERSAL));

    // As the only child it fills the client area once the dialog is laid out.
    dialog->Show();
    guitest::PumpEvents();
    EXPECT_EQ(dialog->GetClientSize(), panel->GetSize());
    dialog->Destroy();
    guitest::PumpEvents();
}

// The picture is drawn at (0, 0) without scaling: a small one leaves the
// rest of the panel as it was, a large one is cut at the panel's edges.
TEST(AboutDialog, PictureIsDrawnAtTheTopLeftCorner)
{
    const wxSize pictures[] = {{30, 20}, {600, 700}};
    for (const wxSize& size : pictures) {
        SCOPED_TRACE(testing::Message() << size.GetWidth() << " x " << size.GetHeight());
        TempDir folder;
        const wxImage picture = AboutPicture(size.GetWidth(), size.GetHeight());
        WritePicture(folder / "about.bmp", picture, wxBITMAP_TYPE_BMP);
        const WorkingFolder inFolder(folder.path());

        auto* dialog = new AboutDialog(nullptr);
        dialog->Show();
        guitest::PumpEvents();
        const AboutPanel& panel = *dialog->Panel();
        ASSERT_TRUE(panel.Picture().IsOk());
        EXPECT_EQ(size, panel.Picture().GetSize());

        const wxImage painted = PaintPanel(panel);
        const int width = painted.GetWidth();
        const int height = painted.GetHeight();
        EXPECT_EQ(wxColour(250, 10, 10), Pixel(painted, 0, 0));
        if (size.GetWidth() < width) {
            EXPECT_EQ(wxColour(10, 250, 10), Pixel(painted, size.GetWidth() - 1, size.GetHeight() - 1));
            EXPECT_EQ(wxColour(128, 128, 128), Pixel(painted, size.GetWidth(), 0));
            EXPECT_EQ(wxColour(128, 128, 128), Pixel(painted, 0, size.GetHeight()));
            EXPECT_EQ(wxColour(128, 128, 128), Pixel(painted, width - 1, height - 1));
        } else {
            EXPECT_EQ(Pixel(picture, width - 1, height - 1), Pixel(painted, width - 1, height - 1));
        }
        dialog->Destroy();
        guitest::PumpEvents();
    }
}

// With or without the picture, the modal dialog opens, its close box ends
// the modal run and hides it, and the same dialog opens again.
TEST(AboutDialog, CloseBoxEndsTheModalRunTwiceInARow)
{
    for (bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "with about.bmp" : "without about.bmp");
        TempDir folder;
        if (withPicture)
            WritePicture(folder / "about.bmp", AboutPicture(40, 30), wxBITMAP_TYPE_BMP);
        const WorkingFolder inFolder(folder.path());

        auto* dialog = new AboutDialog(nullptr);
        EXPECT_EQ(withPicture, dialog->Panel()->Picture().IsOk());
        if (!withPicture) {
            const wxImage painted = PaintPanel(*dialog->Panel());
            EXPECT_EQ(wxColour(128, 128, 128), Pixel(painted, 0, 0));
        }
        for (int round = 1; round <= 2; ++round) {
            bool wasModal = false;
            EXPECT_EQ(wxID_CANCEL, ShowModalAndCloseByCloseBox(*dialog, wasModal)) << "round " << round;
            EXPECT_TRUE(wasModal) << "round " << round;
            EXPECT_FALSE(dialog->IsShown());
            EXPECT_FALSE(dialog->IsModal());
            EXPECT_FALSE(dialog->IsBeingDeleted());
        }
        dialog->Destroy();
        guitest::PumpEvents();
    }
}

} // namespace
