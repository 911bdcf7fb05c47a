#pragma once
// The registry of GUI elements (the elements with a window, buttons aside),
// in registration order. It does not own them: windows belong to their
// parents. An element leaves the registry when it is destroyed, so closing a
// frame leaves no entry behind for it or its children.

#include "runcard/elements/element_index.h"

#include <wx/string.h>

class ErrorInterface;
class GUIInterface;

class GraphicElementHandler {
public:
    GraphicElementHandler() = default;
    ~GraphicElementHandler();
    GraphicElementHandler(const GraphicElementHandler&) = delete;
    GraphicElementHandler& operator=(const GraphicElementHandler&) = delete;

    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }

    // Appends an element under its current ID (set the ID first). An element
    // is listed in one registry at a time; a second add is refused.
    bool AddElement(GUIInterface* element);
    // Done by the element's destructor.
    void RemoveElement(GUIInterface* element);

    // The first registered element with exactly this ID, or null (silently).
    GUIInterface* FindByID(const wxString& id) const;

private:
    runcard::ElementIndex<GUIInterface> m_elements;
    ErrorInterface* m_errorInterface = nullptr;
};
