#pragma once
// A script's "StaticText": a fixed text, "StaticText" until a "Label"
// replaces it. A new label gives it the best size for the text; a "Look",
// applied after the label, then sets the size it states.

#include "runcard/elements/gui_interface.h"

#include <wx/stattext.h>

class StaticText : public GUIInterface, public wxStaticText {
public:
    StaticText(wxWindow* parent, const wxString& id);
    ~StaticText() override;

    bool SetParentWindow(wxWindow* parent) override;
    void SetX(int x) override;
    wxString GetID() const override;
    void SetID(const wxString& id) override;
    void SetY(int y) override;
    wxWindow* GetParentWindow() const override;
    void SetHeight(int height) override;
    void SetWidth(int width) override;
    // The shown text.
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
    wxString m_id;
};
