#include "runcard/elements/windows/button.h"

#include "runcard/elements/windows/element_geometry.h"
#include "runcard/script/trigger_handler.h"

using runcard::GeometryValue;

wxBEGIN_EVENT_TABLE(Button, wxButton)
    EVT_BUTTON(wxID_ANY, Button::OnClick)
wxEND_EVENT_TABLE()

Button::Button(wxWindow* parent, const wxString& id)
    : wxButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
               wxDefaultValidator, wxS("button")),
      m_id(id)
{
}

Button::~Button()
{
    LeaveGraphicElementHandler();
    SetTriggerHandler(nullptr);
}

bool Button::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void Button::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x);
}

wxString Button::GetID() const
{
    return m_id;
}

void Button::SetID(const wxString& id)
{
    m_id = id;
}

void Button::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y);
}

wxWindow* Button::GetParentWindow() const
{
    return GetParent();
}

void Button::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height);
}

void Button::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width);
}

void Button::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void Button::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void Button::SetElementValidator(const wxValidator& validator)
{
    SetValidator(validator);
}

bool Button::SetBackgroundColour(const wxColour& colour)
{
    return wxButton::SetBackgroundColour(colour);
}

void Button::SetElementForegroundColour(const wxColour& colour)
{
    wxButton::SetForegroundColour(colour);
}

void Button::SetImage(const wxString&) {}

bool Button::IsElementShown() const
{
    return IsShown();
}

void Button::SetElementShown(bool show)
{
    wxWindow::Show(show);
}

void Button::OnClick(wxCommandEvent&)
{
    if (m_triggerHandler)
        m_triggerHandler->Fire(m_id, BUTTON_PRESSED);
}
