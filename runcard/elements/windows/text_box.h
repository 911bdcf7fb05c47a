#pragma once
// A script's text box in its four kinds: one line or multi-line ("Multiline"),
// editable or read-only ("ReadOnly"); read-only boxes still take values from
// the program. Its value is its whole text. Every change of the text, by the
// user or by the program (set, add, clear: one notification each, also when
// a set gives the same text), fires its "TextChanged" trigger.

#include "runcard/elements/data_interface.h"
#include "runcard/elements/gui_interface.h"
#include "runcard/elements/trigger_interface.h"

#include <wx/textctrl.h>

class TextBox : public GUIInterface, public DataInterface, public TriggerInterface, public wxTextCtrl {
public:
    TextBox(wxWindow* parent, const wxString& id, long style);
    ~TextBox() override;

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
    // Each fires the element's trigger for its event and nothing else; the
    // event is not passed on to the parent windows.
    void OnTextChanged(wxCommandEvent& event);

    wxString m_id;

    wxDECLARE_EVENT_TABLE();
};
