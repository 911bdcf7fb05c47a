#pragma once
// An element that is a window. Conditions and actions reach windows only
// through this interface; the window element classes implement it on top of
// their toolkit control. Toolkit types appear by pointer or reference only,
// so window-free code can hold and call elements.

#include <cstddef>
#include <wx/string.h>

class wxColour;
class wxValidator;
class wxWindow;
class GraphicElementHandler;

class GUIInterface {
public:
    virtual ~GUIInterface();

    GUIInterface(const GUIInterface&) = delete;
    GUIInterface& operator=(const GUIInterface&) = delete;

    // Moves the element's window under another parent (toolkit reparent).
    virtual bool SetParentWindow(wxWindow* parent) = 0;
    // Position and size: each replaces one of x, y, width, height and sets
    // all four together with the toolkit's auto-size flag (-1 for a size
    // gives the best size, -1 for a position keeps the current one).
    virtual void SetX(int x) = 0;
    virtual wxString GetID() const = 0;
    virtual void SetID(const wxString& id) = 0;
    virtual void SetY(int y) = 0;
    virtual wxWindow* GetParentWindow() const = 0;
    virtual void SetHeight(int height) = 0;
    virtual void SetWidth(int width) = 0;
    // Label, title or window name, depending on the class.
    virtual void SetElementLabel(const wxString& label) = 0;
    virtual void SetToolTip(const wxString& tip) = 0;
    virtual void SetElementValidator(const wxValidator& validator) = 0;
    // Same name and signature as the toolkit window's, so one override in
    // an element class serves both.
    virtual bool SetBackgroundColour(const wxColour& colour) = 0;
    virtual void SetElementForegroundColour(const wxColour& colour) = 0;
    // A panel's background picture or a frame's icon; nothing for others.
    virtual void SetImage(const wxString& fileName) = 0;
    virtual bool IsElementShown() const = 0;
    virtual void SetElementShown(bool show) = 0;

protected:
    GUIInterface() = default;

    // Takes the element out of the registry that lists it. The destructor
    // does so in any case; a window element calls it first in its own
    // destructor, so that no lookup reaches a window being torn down.
    void LeaveGraphicElementHandler();

private:
    friend class GraphicElementHandler;
    GraphicElementHandler* registry_ = nullptr;
    size_t registryEntry_ = 0;
};
