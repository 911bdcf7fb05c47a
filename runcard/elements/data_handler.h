#pragma once
// The registry of data elements, in registration order. It does not own the
// elements: windows own theirs, window-less values live for the whole run.
// An element leaves the registry when it is destroyed, so a lookup never
// answers an element whose window is gone.

#include "runcard/elements/element_index.h"

#include <wx/string.h>

class DataInterface;
class ErrorInterface;

class DataHandler {
public:
    DataHandler() = default;
    ~DataHandler();
    DataHandler(const DataHandler&) = delete;
    DataHandler& operator=(const DataHandler&) = delete;

    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }

    // Appends an element under its current ID (set the ID first). An element
    // is listed in one registry at a time; a second add is refused.
    bool AddElement(DataInterface* element);
    // Done by the element's destructor; afterwards it is neither found nor walked.
    void RemoveElement(DataInterface* element);

    // One walk at a time: First starts it, Next goes on, both skip removed
    // elements and answer null at the end.
    DataInterface* First();
    DataInterface* Next();

    // The first registered element with exactly this ID, or null (silently).
    DataInterface* FindByID(const wxString& id) const;
    // Sets the value of the first element with this command-line name;
    // false when there is none.
    bool SetValueByCmdLine(const wxString& name, const wxString& value);

private:
    unsigned m_cursor = 0;
    runcard::ElementIndex<DataInterface> m_elements;
    ErrorInterface* m_errorInterface = nullptr;
};
