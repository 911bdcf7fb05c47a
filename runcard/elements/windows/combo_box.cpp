/*
 * Wraps the toolkit combo box as a value element. Its list items are the values and its shown text
 * is the value. The combobox and text events fire the SelectionChanged and TextChanged triggers.
 */
#include "runcard/elements/windows/combo_box.h"

wxBEGIN_EVENT_TABLE(ComboBox, wxComboBox)
    EVT_COMBOBOX(wxID_ANY, ComboBox::OnSelectionChanged)
    EVT_TEXT(wxID_ANY, ComboBox::OnTextChanged)
wxEND_EVENT_TABLE()

ComboBox::ComboBox(wxWindow* parent, const wxString& id, long style)
    : DataWindowElement(id, parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                        style, wxDefaultValidator, wxS("comboBox"))
{
}

void ComboBox::SetElementLabel(const wxString& label)
{
    SetName(label);
}

void ComboBox::SelectValue(const wxString& value)
{
    SetValue(value);
}

void ComboBox::SetValue(const wxString& value)
{
    // A read-only box shows only list items, so the value must pick one: "apple" selects an item
    // "Apple", because case is ignored, while an absent value keeps the current selection.
    if (HasFlag(wxCB_READONLY)) {
        const int item = FindString(value, false);
        if (item != wxNOT_FOUND)
            SetSelection(item);
        return;
    }
    // The toolkit's own, by its qualified name: this function overrides it.
    wxComboBox::SetValue(value);
}

void ComboBox::AddValue(const wxString& value)
{
    Append(value);
}

wxString ComboBox::GetValue()
{
    return wxComboBox::GetValue();
}

wxArrayString ComboBox::GetValues() const
{
    return GetStrings();
}

void ComboBox::ClearValues()
{
    Clear();
}
