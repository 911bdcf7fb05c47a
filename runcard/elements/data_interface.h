#pragma once
// An element that holds a value: text boxes, combo boxes, check boxes and the
// window-less string. Parameters, actions and the element data file reach
// values only through this interface.

#include <cstddef>
#include <wx/arrstr.h>
#include <wx/string.h>

class DataHandler;

class DataInterface {
public:
    DataInterface(const DataInterface&) = delete;
    DataInterface& operator=(const DataInterface&) = delete;

    virtual void SelectValue(const wxString& value) = 0;
    // Same name and signature as the toolkit's text entries' set-value, so
    // one override in a text or combo box element serves both.
    virtual void SetValue(const wxString& value) = 0;
    // For an element that is also a GUI element, the same ID.
    virtual wxString GetID() const = 0;
    virtual void SetID(const wxString& id) = 0;
    // The name of the command-line option that sets the value.
    virtual void SetCmdLine(const wxString& name);
    virtual wxString GetCmdLine() const;
    virtual void AddValue(const wxString& value) = 0;
    // Not const: a check box's toolkit GetValue() const answers a bool, and a
    // different signature keeps the two apart.
    virtual wxString GetValue() = 0;
    // The values as the element data file keeps them.
    virtual wxArrayString GetValues() const = 0;
    virtual void ClearValues() = 0;

protected:
    DataInterface() = default;
    // Not virtual: an element is never destroyed through this interface.
    ~DataInterface();

    // Takes the element out of the registry that lists it (see
    // GUIInterface::LeaveGraphicElementHandler).
    void LeaveDataHandler();

    wxString m_cmdLine;

private:
    friend class DataHandler;
    DataHandler* registry_ = nullptr;
    size_t registryEntry_ = 0;
};
