// The colour legend as a real window: its controls and window hints, the
// strip's boxes painted into a picture and read back pixel by pixel, and the
// close box that only hides it.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "dialog_fixtures.h"
#include "gui_test.h"
#include "levyscope/ui/color_legend_dialog.h"

using namespace dialogtest;

namespace {

const char kLegendText[] =
    "Province colour legend. Red colour, province with one unit. Each next colour means one more unit in "
    "province then colour before. Most right colour represents province with nine or more units.";

class ColorLegendDialogTest : public ::testing::Test {
protected:
    void SetUp() override { dialog = new ColorLegendDialog(nullptr); }
    void TearDown() override
    {
        dialog->Destroy();
        guitest::PumpEvents();
    }
    ColorLegendDialog* dialog = nullptr;
};

TEST_F(ColorLegendDialogTest, ControlsAndWindowHints)
{
    EXPECT_EQ("Color Legent", dialog->GetTitle().utf8_string());
    EXPECT_EQ("dialog", dialog->GetName().utf8_string());
    EXPECT_EQ(wxSize(426, 213), dialog->GetSize());
    EXPECT_TRUE(dialog->GetIcon().IsOk());
    EXPECT_FALSE(dialog->IsShown());
    // There is no window manager under the test display, so the hints are
    // checked as the style the window was made with.
    for (long flag : {wxCAPTION, wxSTAY_ON_TOP, wxCLOSE_BOX, wxSYSTEM_MENU, wxRESIZE_BORDER})
        EXPECT_TRUE(dialog->HasFlag(flag)) << std::hex << flag;

    auto* background = wxDynamicCast(ChildById(*dialog, ColorLegendDialog::ID_BACKGROUND_PANEL), wxPanel);
    ASSERT_NE(nullptr, background);
    EXPECT_EQ("panel", background->GetName().utf8_string());
    EXPECT_EQ(wxPoint(0, 0), background->GetPosition());
    EXPECT_EQ(wxSize(418, 179), background->GetSize());
    EXPECT_TRUE(background->HasFlag(wxTAB_TRAVERSAL));

    wxPanel* strip = dialog->StripPanel();
    EXPECT_EQ(background, strip->GetParent());
    EXPECT_EQ(ColorLegendDialog::ID_STRIP_PANEL, strip->GetId());
    EXPECT_EQ("panel", strip->GetName().utf8_string());
    EXPECT_EQ(wxPoint(35, 89), strip->GetPosition());
    EXPECT_EQ(wxSize(347, 59), strip->GetSize());
    EXPECT_TRUE(strip->HasFlag(wxSUNKEN_BORDER));

    wxStaticText* text = dialog->LegendText();
    EXPECT_EQ(dialog, text->GetParent());
    EXPECT_EQ(ColorLegendDialog::ID_LEGEND_TEXT, text->GetId());
    EXPECT_EQ("WxStaticText1", text->GetName().utf8_string());
    EXPECT_EQ(wxPoint(17, 21), text->GetPosition());
    // 370 x 60, or taller where the theme's font needs it for the wrapped
    // text.
    wxSize grown(370, 60);
    grown.IncTo(text->GetBestSize());
    EXPECT_EQ(grown, text->GetSize());
    EXPECT_EQ(370, text->GetSize().GetWidth());
    // Wrapped to its width: line breaks stand where blanks stood.
    wxString label = text->GetLabel();
    EXPECT_TRUE(label.Contains(wxS("\n")));
    label.Replace(wxS("\n"), wxS(" "));
    EXPECT_EQ(kLegendText, label.utf8_string());
}

// Boxes one ninth plus one pixel wide, each filled with its colour and
// outlined with the default (black) pen; the ninth is cut at the edge.
TEST_F(ColorLegendDialogTest, StripPaintsNineBoxesInTheMapsCountColours)
{
    const wxColour expected[9] = {
        {255, 60, 0},  {255, 120, 0}, {255, 180, 0}, {255, 240, 0}, {175, 255, 0},
        {135, 255, 0}, {95, 255, 0},  {55, 255, 0},  {15, 255, 0},
    };
    const wxSize sizes[] = {{345, 57}, {dialog->StripPanel()->GetClientSize()}, {100, 20}};
    for (const wxSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.GetWidth() << " x " << size.GetHeight());
        wxBitmap picture(size);
        {
            wxMemoryDC dc(picture);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            ColorLegendDialog::DrawStrip(dc, size);
            dc.SelectObject(wxNullBitmap);
        }
        const wxImage image = picture.ConvertToImage();
        const int box = size.GetWidth() / 9 + 1;
        const int middle = size.GetHeight() / 2;
        auto pixel = [&](int x, int y) {
            return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        };
        for (int k = 1; k <= 9; ++k) {
            const int left = (k - 1) * box;
            EXPECT_EQ(*wxBLACK, pixel(left, middle)) << "outline of box " << k;
            EXPECT_EQ(*wxBLACK, pixel(left + 1, 0)) << "top outline of box " << k;
            EXPECT_EQ(expected[k - 1], pixel(left + 1, middle)) << "box " << k;
            if (k < 9) {
                EXPECT_EQ(expected[k - 1], pixel(left + box - 2, middle)) << "box " << k;
            }
        }
        // The ninth box reaches beyond the edge: its fill is the last column.
        EXPECT_EQ(expected[8], pixel(size.GetWidth() - 1, middle));
    }
}

TEST_F(ColorLegendDialogTest, CloseBoxHidesAndTheSameDialogShowsAgainInPlace)
{
    dialog->Show();
    guitest::PumpEvents();
    dialog->Move(100, 120);
    guitest::PumpEvents();
    const wxPoint where = dialog->GetPosition();

    SendCloseBox(*dialog);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->IsBeingDeleted());
    EXPECT_TRUE(wxTopLevelWindows.Find(dialog));

    dialog->Show();
    guitest::PumpEvents();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(where, dialog->GetPosition());
}

} // namespace
