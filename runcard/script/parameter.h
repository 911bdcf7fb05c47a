#pragma once
// Parameters supply the texts that actions and conditions work on. Each is
// evaluated when the action or condition holding it runs, so an element
// value is read at that moment.
//   PredefinedData  a literal text ("Text"), with the script escapes replaced
//   DynamicData     the current value of a data element ("ElementValue")
//   RegistryData    a registry value or key test ("RegistryValue")

#include <wx/string.h>

class ActionHandler;
class ErrorInterface;

class Parameter {
public:
    virtual wxString GetValue(ActionHandler* handler) = 0;
    virtual void SetText(const wxString& text) = 0;
    virtual ~Parameter();

    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }
    const wxString& GetText() const { return m_text; }

protected:
    void Report(const wxString& message) const;

    ErrorInterface* m_errorInterface = nullptr;
    wxString m_text;
};

class PredefinedData : public Parameter {
public:
    wxString GetValue(ActionHandler* handler) override;
    // Stores the text with "$s", "$t" and "$n" replaced.
    void SetText(const wxString& text) override;
};

class DynamicData : public Parameter {
public:
    wxString GetValue(ActionHandler* handler) override;
    // Stores the data element's ID as it is.
    void SetText(const wxString& text) override;
};

class RegistryData : public DynamicData {
public:
    // "True"/"False" for a key path (ending in a backslash), the value's
    // data for a value path, "False" for anything that cannot be read.
    wxString GetValue(ActionHandler* handler) override;
};

namespace runcard {

// The script escapes of literal texts: every "$s" becomes a blank, then every
// "$t" a tab, then every "$n" a line feed.
wxString ReplaceEscapes(const wxString& text);

} // namespace runcard
