#pragma once
// A script's combo box, editable or read-only ("ReadOnlyComboBox"). Its
// values are the items of its list; its value is the text it shows (for a
// read-only box, the selected item). Picking an item fires its
// "SelectionChanged" trigger, every change of the shown text its
// "TextChanged" trigger; which of the two the toolkit raises first for one
// pick is the toolkit's matter.

#include "runcard/elements/windows/data_window_element.h"

#include <wx/combobox.h>

class ComboBox : public DataWindowElement<wxComboBox> {
public:
    ComboBox(wxWindow* parent, const wxString& id, long style);

    // GUIInterface
    // The window name; nothing visible changes.
    void SetElementLabel(const wxString& label) override;

    // DataInterface
    // Same as SetValue.
    void SelectValue(const wxString& value) override;
    // Editable: the shown text becomes the value, the list stays. Read-only:
    // the first item equal to the value, ignoring case, becomes the
    // selection; without one nothing changes. Also the control's own
    // set-value, so a call through the toolkit comes here too.
    void SetValue(const wxString& value) override;
    // Appends an item.
    void AddValue(const wxString& value) override;
    wxString GetValue() override;
    // Every item, in list order.
    wxArrayString GetValues() const override;
    // Removes every item and empties the shown text.
    void ClearValues() override;

private:
    wxDECLARE_EVENT_TABLE();
};
