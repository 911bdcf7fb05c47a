#pragma once
// A script's "Panel": a container that may hold child windows, with an
// optional background picture drawn at its top-left corner, never scaled or
// tiled; the rest of the panel is filled with its background colour.
//
// Its position and size setters keep the available size (its parent's
// virtual size) for the values a call does not set, so every change also
// stretches the panel over its parent's area.

#include "runcard/elements/windows/window_element.h"

#include <wx/panel.h>

class wxBitmap;
class wxDC;

// The toolkit panel under a Panel element, a class of its own.
class MyPanel : public wxPanel {
public:
    MyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
            const wxString& name)
        : wxPanel(parent, id, pos, size, style, name)
    {
    }
};

class Panel : public WindowElement<MyPanel> {
public:
    Panel(wxWindow* parent, const wxString& id);
    ~Panel() override;

    // The window name; nothing visible changes.
    void SetElementLabel(const wxString& label) override;
    // The background picture, from an image file of any format the toolkit
    // reads; a file that cannot be read keeps the previous picture. It shows
    // from the next paint on.
    void SetImage(const wxString& fileName) override;

    // What a paint of the panel draws: the picture with its mask at (0, 0),
    // then the background colour right of it and below it.
    void DrawBackground(wxDC& dc) const;
    const wxBitmap* GetBackgroundPicture() const { return m_background; }

protected:
    // The available size.
    wxSize KeptSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap* m_background = nullptr;

    wxDECLARE_EVENT_TABLE();
};
