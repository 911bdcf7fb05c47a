#include "runcard/elements/windows/static_text.h"

#include "runcard/elements/windows/element_geometry.h"

using runcard::GeometryValue;

StaticText::StaticText(wxWindow* parent, const wxString& id)
    : wxStaticText(parent, wxID_ANY, wxS("StaticText"), wxDefaultPosition, wxDefaultSize, 0,
                   wxS("staticText")),
      m_id(id)
{
}

StaticText::~StaticText()
{
    LeaveGraphicElementHandler();
}

bool StaticText::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void StaticText::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x);
}

wxString StaticText::GetID() const
{
    return m_id;
}

void StaticText::SetID(const wxString& id)
{
    m_id = id;
}

void StaticText::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y);
}

wxWindow* StaticText::GetParentWindow() const
{
    return GetParent();
}

void StaticText::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height);
}

void StaticText::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width);
}

void StaticText::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void StaticText::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void StaticText::SetElementValidator(const wxValidator& validator)
{
    SetValidator(validator);
}

bool StaticText::SetBackgroundColour(const wxColour& colour)
{
    return wxStaticText::SetBackgroundColour(colour);
}

void StaticText::SetElementForegroundColour(const wxColour& colour)
{
    wxStaticText::SetForegroundColour(colour);
}

void StaticText::SetImage(const wxString&) {}

bool StaticText::IsElementShown() const
{
    return IsShown();
}

void StaticText::SetElementShown(bool show)
{
    wxWindow::Show(show);
}
