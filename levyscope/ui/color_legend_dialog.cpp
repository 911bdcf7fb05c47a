#include "levyscope/ui/color_legend_dialog.h"

#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "levyscope/ui/dialog_support.h"
#include "levyscope/ui/dialog_icons.h"
#include "levyscope/ui/legend_strip.h"

wxBEGIN_EVENT_TABLE(ColorLegendDialog, wxDialog)
    EVT_PAINT(ColorLegendDialog::OnPaint)
    EVT_CLOSE(ColorLegendDialog::OnClose)
wxEND_EVENT_TABLE()

ColorLegendDialog::ColorLegendDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxS("dialog"))
{
    CreateControls();
}

ColorLegendDialog::~ColorLegendDialog() = default;

void ColorLegendDialog::CreateControls()
{
    backgroundPanel_ = new wxPanel(this, ID_BACKGROUND_PANEL, wxPoint(0, 0), wxSize(418, 179),
                                   wxNO_BORDER | wxTAB_TRAVERSAL, wxS("panel"));
    stripPanel_ = new wxPanel(backgroundPanel_, ID_STRIP_PANEL, wxPoint(35, 89), wxSize(347, 59),
                              wxSUNKEN_BORDER, wxS("panel"));
    // The toolkit lets a window be drawn on only from its own paint event, so
    // the strip paints itself; every pixel of it is a box.
    stripPanel_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    stripPanel_->Bind(wxEVT_PAINT, &ColorLegendDialog::OnStripPaint, this);
    legendText_ = new wxStaticText(
        this, ID_LEGEND_TEXT,
        wxS("Province colour legend. Red colour, province with one unit. Each next colour means one more "
            "unit in province then colour before. Most right colour represents province with nine or more "
            "units."),
        wxPoint(17, 21), wxDefaultSize, 0, wxS("WxStaticText1"));

    SetTitle(wxS("Color Legent"));
    SetIcon(ColorLegendIcon());
    SetSize(8, 8, 426, 213);
    Centre(wxBOTH);

    // The label breaks its lines only where told to: wrap it to the width it
    // is given.
    legendText_->Wrap(370);
    legendText_->SetSize(wxSize(370, 60));
    GrowToFitText(*legendText_);
}

void ColorLegendDialog::DrawStrip(wxDC& dc, const wxSize& size)
{
    const wxBrush previous = dc.GetBrush();
    for (int k = 1; k <= kLegendBoxCount; ++k) {
        const Colour colour = LegendBoxColour(k);
        const LegendBox box = LegendBoxAt(k, size.GetWidth(), size.GetHeight());
        dc.SetBrush(wxBrush(wxColour(colour.red, colour.green, colour.blue), wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(box.x, box.y, box.width, box.height);
    }
    dc.SetBrush(previous);
}

void ColorLegendDialog::OnPaint(wxPaintEvent&)
{
    // The dialog itself shows only its background; the boxes are painted by
    // the strip's own handler.
    wxPaintDC dc(this);
}

void ColorLegendDialog::OnStripPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(stripPanel_);
    DrawStrip(dc, stripPanel_->GetClientSize());
}

void ColorLegendDialog::OnClose(wxCloseEvent&)
{
    HideReusableDialog(*this);
}
