#pragma once
// A script's "Button": a push button, with an empty caption until a "Label"
// gives it one. A click fires its "ButtonPressed" trigger. Buttons are not
// listed among the window elements, so actions and conditions that look
// windows up by ID do not reach them.

#include "runcard/elements/trigger_interface.h"
#include "runcard/elements/windows/window_element.h"

#include <wx/button.h>

class Button : public TriggerInterface, public WindowElement<wxButton> {
public:
    Button(wxWindow* parent, const wxString& id);
    ~Button() override;

    // The caption.
    void SetElementLabel(const wxString& label) override;

private:
    // The click is not passed on to the parent windows.
    void OnClick(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
