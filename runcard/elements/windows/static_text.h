#pragma once
// A script's "StaticText": a fixed text, "StaticText" until a "Label"
// replaces it. A new label gives it the best size for the text; a "Look",
// applied after the label, then sets the size it states.

#include "runcard/elements/windows/window_element.h"

#include <wx/stattext.h>

class StaticText : public WindowElement<wxStaticText> {
public:
    StaticText(wxWindow* parent, const wxString& id);

    // The shown text.
    void SetElementLabel(const wxString& label) override;
};
