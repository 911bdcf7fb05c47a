// The position and size rule of window elements on real controls.
#include "gui_test.h"
#include "runcard/elements/windows/element_geometry.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

using runcard::GeometryValue;

// Fixture with a shown 400 by 300 frame and a button at 5, 5 sized 30 by 20; events are pumped so
// that the windows have their sizes before each test.
class GeometryTest : public ::testing::Test {
protected:
    GeometryTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("geometry"), wxPoint(50, 50), wxSize(400, 300));
        button = new wxButton(frame, wxID_ANY, wxS("A caption of some width"), wxPoint(5, 5), wxSize(30, 20));
        frame->Show();
        guitest::PumpEvents();
    }
    // Destroys the frame, and with it the button, after each test.
    ~GeometryTest() override { guitest::DestroyTopLevelWindows(); }

    wxFrame* frame;
    wxButton* button;
};

// Each call sets one of the four values; the final rectangle shows that no call undid the ones
// before it.
TEST_F(GeometryTest, EachSetterReplacesOneValueAndKeepsTheOthers)
{
    runcard::SetElementGeometry(button, GeometryValue::X, 40);
    runcard::SetElementGeometry(button, GeometryValue::Y, 30);
    runcard::SetElementGeometry(button, GeometryValue::Height, 35);
    runcard::SetElementGeometry(button, GeometryValue::Width, 120);
    EXPECT_EQ(wxRect(40, 30, 120, 35), button->GetRect());
}

TEST_F(GeometryTest, MinusOneGivesTheBestSizeOrKeepsThePosition)
{
    runcard::SetElementGeometry(button, GeometryValue::Width, 300);
    runcard::SetElementGeometry(button, GeometryValue::X, 25);
    // -1 as a width asks for the control's best size.
    runcard::SetElementGeometry(button, GeometryValue::Width, -1);
    EXPECT_EQ(button->GetBestSize().GetWidth(), button->GetSize().GetWidth());
    // -1 as a position keeps the current one, the 25 set above.
    runcard::SetElementGeometry(button, GeometryValue::X, -1);
    EXPECT_EQ(25, button->GetPosition().x);
}

TEST_F(GeometryTest, APanelKeepsItsParentsAvailableSize)
{
    auto* panel = new wxPanel(frame);
    int width = 0, height = 0;
    // The available size of a panel is its parent's client size; a null out pointer skips that
    // value.
    runcard::GetAvailableSize(panel, &width, &height);
    EXPECT_EQ(frame->GetClientSize(), wxSize(width, height));
    // A virtual size wider than the client area raises the available width to 900, while its
    // height of 10, below the client height, leaves the client height.
    frame->SetVirtualSize(900, 10);
    runcard::GetAvailableSize(panel, &width, nullptr);
    runcard::GetAvailableSize(panel, nullptr, &height);
    EXPECT_EQ(900, width);
    EXPECT_EQ(frame->GetClientSize().GetHeight(), height);

    // Setting X with the available size passed moves the panel and also gives it the full
    // available width, 900, and the client height.
    runcard::SetElementGeometry(panel, GeometryValue::X, 7, wxSize(width, height));
    EXPECT_EQ(wxRect(7, 0, 900, height), panel->GetRect());
}
