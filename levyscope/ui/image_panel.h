#pragma once
// A scrolled window that shows one picture at its top-left corner and pans
// it while the middle mouse button is held (half a scroll unit per pixel the
// mouse moves). The province data dialog shows unit cards in one.

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

class ImagePanel : public wxScrolledWindow {
public:
    ImagePanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL,
               const wxString& name = wxS("scrolledWindow"));
    ~ImagePanel() override;

    // Shows the picture, keeping the scroll position as far as the new
    // picture's scroll range allows.
    void SetImage(const wxImage& image);
    // The picture shown; not valid until the first SetImage.
    const wxBitmap& Bitmap() const { return bitmap_; }

    // Scroll units are this many pixels.
    static constexpr int kPixelsPerUnit = 10;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);

    wxBitmap bitmap_;
    // Where the mouse was at the last motion event, in window coordinates.
    wxPoint lastMotion_{0, 0};

    wxDECLARE_EVENT_TABLE();
};
