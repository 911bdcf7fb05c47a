#pragma once
// A script's combo box, editable or read-only ("ReadOnlyComboBox"). Its
// values are the items of its list; its value is the text it shows (for a
// read-only box, the selected item). Picking an item fires its
// "SelectionChanged" trigger, every change of the shown text its
// "TextChanged" trigger; which of the two the toolkit raises first for one
// pick is the toolkit's matter.

#include "runcard/elements/data_interface.h"
#include "runcard/elements/gui_interface.h"
#include "runcard/elements/trigger_interface.h"

#include <wx/combobox.h>

class ComboBox : public GUIInterface, public DataInterface, public TriggerInterface, public wxComboBox {
public:
    ComboBox(wxWindow* parent, const wxString& id, long style);
    ~ComboBox() override;

    // GUIInterface
    bool SetParentWindow(wxWindow* parent) override;
    void SetX(int x) override;
    // The one ID of both interfaces.
    wxString GetID() const override;
    void SetID(const wxString& id) override;
    void SetY(int y) override;
    wxWindow* GetParentWindow() const override;
    void SetHeight(int height) override;
    void SetWidth(int width) override;
    // The window name; nothing visible changes.
    void SetElementLabel(const wxString& label) override;
    void SetToolTip(const wxString& tip) override;
    void SetElementValidator(const wxValidator& validator) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    void SetElementForegroundColour(const wxColour& colour) override;
    // Takes no picture.
    void SetImage(const wxString& fileName) override;
    bool IsElementShown() const override;
    void SetElementShown(bool show) override;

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
    // Each fires the element's trigger for its event and nothing else; the
    // event is not passed on to the parent windows.
    void OnSelectionChanged(wxCommandEvent& event);
    void OnTextChanged(wxCommandEvent& event);

    wxString m_id;

    wxDECLARE_EVENT_TABLE();
};
