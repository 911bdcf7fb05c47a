#pragma once
// A script's check box: its value is "True" when ticked and "False"
// otherwise. The user's click fires its "SelectionChanged" trigger; changes
// by the program fire nothing.

#include "runcard/elements/data_interface.h"
#include "runcard/elements/gui_interface.h"
#include "runcard/elements/trigger_interface.h"

#include <wx/checkbox.h>

class CheckBox : public GUIInterface, public DataInterface, public TriggerInterface, public wxCheckBox {
public:
    CheckBox(wxWindow* parent, const wxString& id);
    ~CheckBox() override;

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
    // The text beside the box.
    void SetElementLabel(const wxString& label) override;
    void SetToolTip(const wxString& tip) override;
    // A check box takes no validator.
    void SetElementValidator(const wxValidator& validator) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    void SetElementForegroundColour(const wxColour& colour) override;
    // Takes no picture.
    void SetImage(const wxString& fileName) override;
    bool IsElementShown() const override;
    void SetElementShown(bool show) override;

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
    // Each fires the element's trigger for its event and nothing else; the
    // event is not passed on to the parent windows.
    void OnSelectionChanged(wxCommandEvent& event);

    wxString m_id;

    wxDECLARE_EVENT_TABLE();
};
