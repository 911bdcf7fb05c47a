#include "runcard/elements/windows/check_box.h"

#include "runcard/elements/windows/element_geometry.h"
#include "runcard/script/trigger_handler.h"

using runcard::GeometryValue;

wxBEGIN_EVENT_TABLE(CheckBox, wxCheckBox)
    EVT_CHECKBOX(wxID_ANY, CheckBox::OnSelectionChanged)
wxEND_EVENT_TABLE()

CheckBox::CheckBox(wxWindow* parent, const wxString& id)
    : wxCheckBox(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                 wxDefaultValidator, wxS("check")),
      m_id(id)
{
}

CheckBox::~CheckBox()
{
    LeaveGraphicElementHandler();
    LeaveDataHandler();
    SetTriggerHandler(nullptr);
}

bool CheckBox::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void CheckBox::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x);
}

wxString CheckBox::GetID() const
{
    return m_id;
}

void CheckBox::SetID(const wxString& id)
{
    m_id = id;
}

void CheckBox::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y);
}

wxWindow* CheckBox::GetParentWindow() const
{
    return GetParent();
}

void CheckBox::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height);
}

void CheckBox::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width);
}

void CheckBox::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void CheckBox::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void CheckBox::SetElementValidator(const wxValidator&) {}

bool CheckBox::SetBackgroundColour(const wxColour& colour)
{
    return wxCheckBox::SetBackgroundColour(colour);
}

void CheckBox::SetElementForegroundColour(const wxColour& colour)
{
    wxCheckBox::SetForegroundColour(colour);
}

void CheckBox::SetImage(const wxString&) {}

bool CheckBox::IsElementShown() const
{
    return IsShown();
}

void CheckBox::SetElementShown(bool show)
{
    wxWindow::Show(show);
}

void CheckBox::SelectValue(const wxString& value)
{
    SetValue(value);
}

void CheckBox::SetValue(const wxString& value)
{
    wxCheckBox::SetValue(value == wxS("True"));
}

void CheckBox::AddValue(const wxString& value)
{
    SetValue(value);
}

wxString CheckBox::GetValue()
{
    return IsChecked() ? wxString(wxS("True")) : wxString(wxS("False"));
}

wxArrayString CheckBox::GetValues() const
{
    wxArrayString values;
    values.Add(IsChecked() ? wxString(wxS("True")) : wxString(wxS("False")));
    return values;
}

void CheckBox::ClearValues()
{
    wxCheckBox::SetValue(false);
}

void CheckBox::OnSelectionChanged(wxCommandEvent&)
{
    if (m_triggerHandler)
        m_triggerHandler->Fire(m_id, SELECTION_CHANGED);
}
