#pragma once
// "About": one picture, "about.bmp" from the working folder, painted at the
// top-left corner of the dialog's only child panel. Created once by the main
// window and shown modally; the close box hides it and ends the modal run.
// Without a readable picture the panel stays empty.

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/panel.h>

class wxDC;

class AboutPanel : public wxPanel {
public:
    AboutPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
               const wxString& name);
    ~AboutPanel() override;

    const wxBitmap& Picture() const { return picture_; }
    // Draws what the panel shows over its background: the picture at (0, 0).
    void Draw(wxDC& dc) const;

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap picture_;

    wxDECLARE_EVENT_TABLE();
};

class AboutDialog : public wxDialog {
public:
    enum { ID_PANEL = 1001 };
    static constexpr long kDefaultStyle = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU;

    AboutDialog(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxS("About"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = kDefaultStyle);
    ~AboutDialog() override;

    AboutPanel* Panel() const { return panel_; }

private:
    void OnClose(wxCloseEvent& event);

    AboutPanel* panel_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
