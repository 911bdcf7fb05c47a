/*
 * Paints a Panel element's background on each paint event. A picture loaded from any image format
 * the toolkit reads is drawn at the top-left corner, and the strips it leaves uncovered are filled
 * with the background colour. The panel owns one bitmap at a time: SetImage replaces it and the
 * destructor frees it. KeptSize gives the position and size setters the parent's available size
 * rather than the panel's own.
 */
#include "runcard/elements/windows/panel.h"

#include "runcard/elements/windows/element_geometry.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/image.h>

wxBEGIN_EVENT_TABLE(Panel, MyPanel)
    EVT_PAINT(Panel::OnPaint)
wxEND_EVENT_TABLE()

Panel::Panel(wxWindow* parent, const wxString& id)
    : WindowElement(id, parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("panel"))
{
}

Panel::~Panel()
{
    delete m_background;
}

void Panel::SetElementLabel(const wxString& label)
{
    SetName(label);
}

void Panel::SetImage(const wxString& fileName)
{
    wxImage image;
    if (!image.LoadFile(fileName, wxBITMAP_TYPE_ANY))
        return;
    // The panel owns the bitmap, so the previous one is freed here before it is replaced.
    delete m_background;
    m_background = new wxBitmap(image);
}

wxSize Panel::KeptSize() const
{
    return runcard::GetAvailableSize(this);
}

void Panel::DrawBackground(wxDC& dc) const
{
    const wxSize size = GetSize();
    // These stay zero when there is no usable picture, and each strip then spans the whole panel.
    // Example: a 300 x 200 panel with a 100 x 50 picture fills (100, 0, 200, 200) on the right and
    // (0, 50, 300, 150) below. The two strips overlap at the lower right, which is painted twice
    // in the same colour.
    int pictureWidth = 0;
    int pictureHeight = 0;
    if (m_background && m_background->IsOk()) {
        dc.DrawBitmap(*m_background, 0, 0, true);
        pictureWidth = m_background->GetWidth();
        pictureHeight = m_background->GetHeight();
    }
    // The strips are filled by the brush alone: the toolkit's drawing blends
    // a pen's outline into the last row and column of a rectangle.
    dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (size.GetWidth() > pictureWidth)
        dc.DrawRectangle(pictureWidth, 0, size.GetWidth() - pictureWidth, size.GetHeight());
    if (size.GetHeight() > pictureHeight)
        dc.DrawRectangle(0, pictureHeight, size.GetWidth(), size.GetHeight() - pictureHeight);
}

void Panel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawBackground(dc);
}
