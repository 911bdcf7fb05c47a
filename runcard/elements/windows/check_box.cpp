/*
 * Maps the toolkit check box to a text value of "True" or "False" and routes its checkbox event to
 * the SelectionChanged trigger.
 */
#include "runcard/elements/windows/check_box.h"

wxBEGIN_EVENT_TABLE(CheckBox, wxCheckBox)
    EVT_CHECKBOX(wxID_ANY, CheckBox::OnSelectionChanged)
wxEND_EVENT_TABLE()

CheckBox::CheckBox(wxWindow* parent, const wxString& id)
    : DataWindowElement(id, parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                        wxDefaultValidator, wxS("check"))
{
}

void CheckBox::SetElementLabel(const wxString& label)
{
    SetLabel(label);
}

void CheckBox::SetElementValidator(const wxValidator&) {}

void CheckBox::SelectValue(const wxString& value)
{
    SetValue(value);
}

void CheckBox::SetValue(const wxString& value)
{
    // The match is exact and case-sensitive, so "true" or "1" leaves the box unticked. The
    // toolkit's bool setter is called by its qualified name because this override hides it.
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
    // Calls the toolkit's setter directly instead of going through the string path.
    wxCheckBox::SetValue(false);
}
