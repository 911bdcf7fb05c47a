#include "runcard/elements/windows/panel.h"

#include "runcard/elements/windows/element_geometry.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/image.h>

using runcard::GeometryValue;

wxBEGIN_EVENT_TABLE(Panel, MyPanel)
    EVT_PAINT(Panel::OnPaint)
wxEND_EVENT_TABLE()

Panel::Panel(wxWindow* parent, const wxString& id)
    : MyPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("panel")),
      m_id(id)
{
}

Panel::~Panel()
{
    LeaveGraphicElementHandler();
    delete m_background;
}

bool Panel::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void Panel::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x, runcard::GetAvailableSize(this));
}

wxString Panel::GetID() const
{
    return m_id;
}

void Panel::SetID(const wxString& id)
{
    m_id = id;
}

void Panel::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y, runcard::GetAvailableSize(this));
}

wxWindow* Panel::GetParentWindow() const
{
    return GetParent();
}

void Panel::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height, runcard::GetAvailableSize(this));
}

void Panel::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width, runcard::GetAvailableSize(this));
}

void Panel::SetElementLabel(const wxString& label)
{
    SetName(label);
}

void Panel::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void Panel::SetElementValidator(const wxValidator& validator)
{
    SetValidator(validator);
}

bool Panel::SetBackgroundColour(const wxColour& colour)
{
    return MyPanel::SetBackgroundColour(colour);
}

void Panel::SetElementForegroundColour(const wxColour& colour)
{
    SetForegroundColour(colour);
}

void Panel::SetImage(const wxString& fileName)
{
    wxImage image;
    if (!image.LoadFile(fileName, wxBITMAP_TYPE_ANY))
        return;
    delete m_background;
    m_background = new wxBitmap(image);
}

bool Panel::IsElementShown() const
{
    return IsShown();
}

void Panel::SetElementShown(bool show)
{
    wxWindow::Show(show);
}

void Panel::DrawBackground(wxDC& dc) const
{
    const wxSize size = GetSize();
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
