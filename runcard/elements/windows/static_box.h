#pragma once
// A script's "StaticBox": a labelled group box, labelled "StaticText" (as a
// static text is) until a "Label" replaces it. It may hold child windows,
// which are placed relative to the box.

#include "runcard/elements/gui_interface.h"

#include <wx/statbox.h>

class StaticBox : public GUIInterface, public wxStaticBox {
public:
    StaticBox(wxWindow* parent, const wxString& id);
    ~StaticBox() override;

    bool SetParentWindow(wxWindow* parent) override;
    void SetX(int x) override;
    wxString GetID() const override;
    void SetID(const wxString& id) override;
    void SetY(int y) override;
    wxWindow* GetParentWindow() const override;
    void SetHeight(int height) override;
    void SetWidth(int width) override;
    // The box's label.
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
