#pragma once
// What every window element does the same way on top of its toolkit control:
// the element is both a GUIInterface and the control itself (Control is
// wxButton, wxTextCtrl, RuncardFrame, ...), keeps its ID, moves, sizes,
// shows and colours the control, and leaves the window registry when it is
// destroyed. An element class derives from WindowElement<its control> and
// adds only what is its own: where the label goes, a picture, values and
// events.

#include "runcard/elements/gui_interface.h"
#include "runcard/elements/windows/element_geometry.h"

#include <utility>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

template <class Control>
class WindowElement : public GUIInterface, public Control {
public:
    // The control is made with the given arguments, exactly as its own
    // constructor takes them.
    template <class... ControlArgs>
    explicit WindowElement(const wxString& id, ControlArgs&&... controlArgs)
        : Control(std::forward<ControlArgs>(controlArgs)...), m_id(id)
    {
    }

    // Runs before the control's destructor, so no registry lookup reaches
    // a window that is being torn down.
    ~WindowElement() override { LeaveGraphicElementHandler(); }

    bool SetParentWindow(wxWindow* parent) override { return this->Reparent(parent); }
    void SetX(int x) override { SetGeometry(runcard::GeometryValue::X, x); }
    wxString GetID() const override { return m_id; }
    void SetID(const wxString& id) override { m_id = id; }
    void SetY(int y) override { SetGeometry(runcard::GeometryValue::Y, y); }
    wxWindow* GetParentWindow() const override { return this->GetParent(); }
    void SetHeight(int height) override { SetGeometry(runcard::GeometryValue::Height, height); }
    void SetWidth(int width) override { SetGeometry(runcard::GeometryValue::Width, width); }
    void SetToolTip(const wxString& tip) override { runcard::SetElementToolTip(this, tip); }
    void SetElementValidator(const wxValidator& validator) override { this->SetValidator(validator); }
    // Overrides the interface's and the toolkit window's function alike.
    bool SetBackgroundColour(const wxColour& colour) override { return Control::SetBackgroundColour(colour); }
    void SetElementForegroundColour(const wxColour& colour) override { Control::SetForegroundColour(colour); }
    // Most elements take no picture.
    void SetImage(const wxString&) override {}
    bool IsElementShown() const override { return this->IsShown(); }
    void SetElementShown(bool show) override { this->wxWindow::Show(show); }

protected:
    // The size that the position and size setters keep for the values a
    // call does not set: the window's own full size unless the element
    // keeps another.
    virtual wxSize KeptSize() const { return this->GetSize(); }

private:
    void SetGeometry(runcard::GeometryValue which, int value)
    {
        runcard::SetElementGeometry(this, which, value, KeptSize());
    }

    wxString m_id;
};
