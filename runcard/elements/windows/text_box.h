#pragma once
// A script's text box in its four kinds: one line or multi-line ("Multiline"),
// editable or read-only ("ReadOnly"); read-only boxes still take values from
// the program. Its value is its whole text. Every change of the text, by the
// user or by the program (set, add, clear: one notification each, also when
// a set gives the same text), fires its "TextChanged" trigger.

#include "runcard/elements/windows/data_window_element.h"

#include <wx/textctrl.h>

class TextBox : public DataWindowElement<wxTextCtrl> {
public:
    TextBox(wxWindow* parent, const wxString& id, long style);

    // GUIInterface
    // The window name; nothing visible changes.
    void SetElementLabel(const wxString& label) override;

    // DataInterface
    // A text box has nothing to select from.
    void SelectValue(const wxString& value) override;
    // Also the control's own set-value, so a call through the toolkit comes
    // here too.
    void SetValue(const wxString& value) override;
    // Appends to the text, with no separator.
    void AddValue(const wxString& value) override;
    wxString GetValue() override;
    // A list of one: the whole text.
    wxArrayString GetValues() const override;
    // Empties the text.
    void ClearValues() override;

private:
    wxDECLARE_EVENT_TABLE();
};
