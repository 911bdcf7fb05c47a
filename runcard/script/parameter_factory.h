#pragma once
// Makes the parameters the parser reads from "Text", "ElementValue" and
// "RegistryValue" children.

#include "runcard/script/kinds.h"

#include <wx/string.h>

class DataHandler;
class ErrorInterface;
class Parameter;

class ParameterFactory {
public:
    virtual ~ParameterFactory();

    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }
    void SetDataHandler(DataHandler* dataHandler) { m_dataHandler = dataHandler; }

    // A new parameter (the caller takes it), or null after a report: an
    // element value must name a data element that exists now.
    virtual Parameter* CreateParameter(const wxString& text, ParameterType type);

private:
    void Report(const wxString& message) const;

    ErrorInterface* m_errorInterface = nullptr;
    DataHandler* m_dataHandler = nullptr;
};
