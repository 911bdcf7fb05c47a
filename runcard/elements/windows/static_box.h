#pragma once
// A script's "StaticBox": a labelled group box, labelled "StaticText" (as a
// static text is) until a "Label" replaces it. It may hold child windows,
// which are placed relative to the box.

#include "runcard/elements/windows/window_element.h"

#include <wx/statbox.h>

class StaticBox : public WindowElement<wxStaticBox> {
public:
    StaticBox(wxWindow* parent, const wxString& id);

    // The box's label.
    void SetElementLabel(const wxString& label) override;
};
