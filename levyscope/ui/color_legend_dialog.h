#pragma once
// "Color Legent": explains the colours of the map's "ALL" colouring (each
// province coloured by how many filtered units can be recruited there) with
// a sentence and a strip of nine coloured boxes. Created once by the main
// window, shown modeless and kept on top; the close box only hides it.

#include <wx/dialog.h>

class wxDC;
class wxPanel;
class wxStaticText;

class ColorLegendDialog : public wxDialog {
public:
    enum { ID_BACKGROUND_PANEL = 1002, ID_LEGEND_TEXT = 1003, ID_STRIP_PANEL = 1005 };
    static constexpr long kDefaultStyle = wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER;

    ColorLegendDialog(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxS("Color Legent"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = kDefaultStyle);
    ~ColorLegendDialog() override;

    // Paints the nine boxes over a strip of the given size: filled with the
    // box colours, outlined with the context's current pen.
    static void DrawStrip(wxDC& dc, const wxSize& size);

    wxPanel* StripPanel() const { return stripPanel_; }
    wxStaticText* LegendText() const { return legendText_; }

private:
    void CreateControls();
    void OnPaint(wxPaintEvent& event);
    void OnStripPaint(wxPaintEvent& event);
    void OnClose(wxCloseEvent& event);

    wxStaticText* legendText_ = nullptr;
    wxPanel* stripPanel_ = nullptr;
    wxPanel* backgroundPanel_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
