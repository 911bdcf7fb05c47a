#pragma once
// A script's "Button": a push button, with an empty caption until a "Label"
// gives it one. A click fires its "ButtonPressed" trigger. Buttons are not
// listed among the window elements, so actions and conditions that look
// windows up by ID do not reach them.

#include "runcard/elements/gui_interface.h"
#include "runcard/elements/trigger_interface.h"

#include <wx/button.h>

class Button : public GUIInterface, public TriggerInterface, public wxButton {
public:
    Button(wxWindow* parent, const wxString& id);
    ~Button() override;

    bool SetParentWindow(wxWindow* parent) override;
    void SetX(int x) override;
    wxString GetID() const override;
    void SetID(const wxString& id) override;
    void SetY(int y) override;
    wxWindow* GetParentWindow() const override;
    void SetHeight(int height) override;
    void SetWidth(int width) override;
    // The caption.
    void SetElementLabel(const wxString& label) override;
    void SetToolTip(const wxString& tip) override;
    void SetElementValidator(const wxValidator& validator) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    void SetElementForegroundColour(const wxColour& colour) override;
    // Takes no picture.
    void SetImage(const wxString& fileName) override;
    bool IsElementShown() const override;
    void SetElementShown(bool show) override;

private:
    // The click is not passed on to the parent windows.
    void OnClick(wxCommandEvent& event);

    wxString m_id;

    wxDECLARE_EVENT_TABLE();
};
