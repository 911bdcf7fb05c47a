#pragma once
// A script's check box: its value is "True" when ticked and "False"
// otherwise. The user's click fires its "SelectionChanged" trigger; changes
// by the program fire nothing.

#include "runcard/elements/windows/data_window_element.h"

#include <wx/checkbox.h>

class CheckBox : public DataWindowElement<wxCheckBox> {
public:
    CheckBox(wxWindow* parent, const wxString& id);

    // GUIInterface
    // The text beside the box.
    void SetElementLabel(const wxString& label) override;
    // A check box takes no validator.
    void SetElementValidator(const wxValidator& validator) override;

    // DataInterface: "True" (exactly) ticks the box, anything else clears it.
    void SelectValue(const wxString& value) override;
    void SetValue(const wxString& value) override;
    void AddValue(const wxString& value) override;
    wxString GetValue() override;
    // A list of one: "True" or "False".
    wxArrayString GetValues() const override;
    // Removes the tick.
    void ClearValues() override;

private:
    wxDECLARE_EVENT_TABLE();
};
