/*
 * Keeps the picture as a screen-depth bitmap and draws it at the scrolled origin on paint. Mouse
 * motion with the middle button down pans it. SetImage rebuilds the scroll range whenever the
 * picture changes.
 */
#include "levyscope/ui/image_panel.h"

#include <wx/dcclient.h>

#include "levyscope/ui/middle_drag.h"

wxBEGIN_EVENT_TABLE(ImagePanel, wxScrolledWindow)
    EVT_PAINT(ImagePanel::OnPaint)
    EVT_MOTION(ImagePanel::OnMotion)
wxEND_EVENT_TABLE()

ImagePanel::ImagePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style, name)
{
}

ImagePanel::~ImagePanel() = default;

void ImagePanel::SetImage(const wxImage& image)
{
    if (!image.IsOk())
        return;
    int unitsX = 0;
    int unitsY = 0;
    GetViewStart(&unitsX, &unitsY);
    int pixelsPerUnitX = 0;
    int pixelsPerUnitY = 0;
    GetScrollPixelsPerUnit(&pixelsPerUnitX, &pixelsPerUnitY);
    // The view start is in scroll units. In pixels it can carry over: view start 7 at 10 pixels
    // per unit gives 70, which becomes unit 7 again.
    const int scrolledX = unitsX * pixelsPerUnitX;
    const int scrolledY = unitsY * pixelsPerUnitY;

    bitmap_ = wxBitmap(image, wxBITMAP_SCREEN_DEPTH);
    // Ranges are whole units, so a picture 205 pixels wide gets 20 units, a 200-pixel range.
    SetScrollbars(kPixelsPerUnit, kPixelsPerUnit, bitmap_.GetWidth() / kPixelsPerUnit,
                  bitmap_.GetHeight() / kPixelsPerUnit, scrolledX / kPixelsPerUnit,
                  scrolledY / kPixelsPerUnit);
    Refresh();
}

void ImagePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!bitmap_.IsOk())
        return;
    DoPrepareDC(dc);
    dc.DrawBitmap(bitmap_, 0, 0, false);
}

void ImagePanel::OnMotion(wxMouseEvent& event)
{
    const wxPoint position = event.GetPosition();
    if (event.MiddleIsDown())
        PanByMouseTravel(*this, lastMotion_, position);
    // Recorded on every motion, pressed or not, so a pan starts from the last position instead of
    // jumping.
    lastMotion_ = position;
}
