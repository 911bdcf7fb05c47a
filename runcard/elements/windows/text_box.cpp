/*
 * Maps a text box's script data calls onto the control's own text: set, append, read and clear.
 * Text-change events from any window id are routed to OnTextChanged, which fires the trigger.
 */
#include "runcard/elements/windows/text_box.h"

wxBEGIN_EVENT_TABLE(TextBox, wxTextCtrl)
    EVT_TEXT(wxID_ANY, TextBox::OnTextChanged)
wxEND_EVENT_TABLE()

TextBox::TextBox(wxWindow* parent, const wxString& id, long style)
    : DataWindowElement(id, parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style,
                        wxDefaultValidator, wxS("text"))
{
}

void TextBox::SetElementLabel(const wxString& label)
{
    SetName(label);
}

// Does nothing, so a script selection on a text box leaves its text as it is.
void TextBox::SelectValue(const wxString&) {}

void TextBox::SetValue(const wxString& value)
{
    // The toolkit's own, by its qualified name: this function overrides it.
    wxTextCtrl::SetValue(value);
}

void TextBox::AddValue(const wxString& value)
{
    AppendText(value);
}

wxString TextBox::GetValue()
{
    return wxTextCtrl::GetValue();
}

wxArrayString TextBox::GetValues() const
{
    wxArrayString values;
    values.Add(wxTextCtrl::GetValue());
    return values;
}

void TextBox::ClearValues()
{
    Clear();
}
