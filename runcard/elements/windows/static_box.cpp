#include "runcard/elements/windows/static_box.h"

#include "runcard/elements/windows/element_geometry.h"

using runcard::GeometryValue;

StaticBox::StaticBox(wxWindow* parent, const wxString& id)
    : wxStaticBox(parent, wxID_ANY, wxS("StaticText"), wxDefaultPosition, wxDefaultSize, 0,
                  wxS("groupBox")),
      m_id(id)
{
}

StaticBox::~StaticBox()
{
    LeaveGraphicElementHandler();
}

bool StaticBox::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void StaticBox::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x);
}

wxString StaticBox::GetID() const
{
    return m_id;
}

void StaticBox::SetID(const wxString& id)
{
    m_id = id;
}

void StaticBox::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y);
}

wxWindow* StaticBox::GetParentWindow() const
{
    return GetParent();
}

void StaticBox::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height);
}

void StaticBox::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width);
}

void StaticBox::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void StaticBox::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void StaticBox::SetElementValidator(const wxValidator& validator)
{
    SetValidator(validator);
}

bool StaticBox::SetBackgroundColour(const wxColour& colour)
{
    return wxStaticBox::SetBackgroundColour(colour);
}

void StaticBox::SetElementForegroundColour(const wxColour& colour)
{
    wxStaticBox::SetForegroundColour(colour);
}

void StaticBox::SetImage(const wxString&) {}

bool StaticBox::IsElementShown() const
{
    return IsShown();
}

void StaticBox::SetElementShown(bool show)
{
    wxWindow::Show(show);
}
