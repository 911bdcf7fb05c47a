#pragma once
// What the script parser builds elements through. Each "Element" of a script
// becomes one CreateElement, which makes the element current, followed by
// the settings of its children, which land on that current element. The
// parser knows no windows: WxElementFactory (runcard/elements/windows) makes
// the toolkit's controls behind this interface.

#include "runcard/script/kinds.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class wxWindow;

namespace runcard {

// A colour as a script gives it: "R", "G", "B", each 0 to 255, opaque.
struct ElementColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    unsigned char alpha = 255;
};

inline bool operator==(const ElementColour& a, const ElementColour& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

} // namespace runcard

class ElementFactory {
public:
    // Makes and registers one element of the kind under the element named
    // by parentID ("NULL": none) and makes it current. False when nothing
    // was made that the element's settings could apply to: the parser then
    // skips the rest of that "Element".
    virtual bool CreateElement(const wxString& id, ElementType type, const wxString& parentID) = 0;
    // Position and size of the current window element: whole numbers of
    // pixels, or "%" and a whole number: percent of the parent's width (X,
    // Width) or height (Y, Height).
    virtual void SetLook(const wxString& x, const wxString& y, const wxString& width,
                         const wxString& height) = 0;
    virtual void SetLabelAndToolTip(const wxString& label, const wxString& toolTip) = 0;
    virtual void SetBackground(const runcard::ElementColour& colour) = 0;
    virtual void SetForeground(const runcard::ElementColour& colour) = 0;
    // A picture file for the current window element (a panel's background,
    // a frame's icon).
    virtual void SetImage(const wxString& fileName) = 0;
    // The command-line option that sets the current data element's value.
    virtual void SetCmdLine(const wxString& name) = 0;
    // Added one by one to the current data element.
    virtual void SetValues(const wxArrayString& values) = 0;
    // The window of the current window element, null without one.
    virtual wxWindow* GetCurrentWindow() const = 0;
    // The window of the first window element with the ID "MainFrame" when
    // that element is a frame; null otherwise.
    virtual wxWindow* GetMainFrame() const = 0;

protected:
    // Factories live as long as the program and are not deleted through
    // this interface.
    ~ElementFactory() = default;
};
