/*
 * Turns a parser's text and kind code into a new parameter that carries the factory's error
 * interface, or into null after a report.
 */
#include "runcard/script/parameter_factory.h"

#include "runcard/app/error_interface.h"
#include "runcard/elements/data_handler.h"
#include "runcard/script/parameter.h"

ParameterFactory::~ParameterFactory() = default;

void ParameterFactory::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

Parameter* ParameterFactory::CreateParameter(const wxString& text, ParameterType type)
{
    Parameter* parameter = nullptr;
    switch (type) {
    case TEXT:
        parameter = new PredefinedData;
        break;
    case ELEMENT_VALUE:
        if (!m_dataHandler) {
            Report(wxS("ParameterFactory: DataHandler not set."));
        } else if (!m_dataHandler->FindByID(text)) {
            Report(wxS("ParameterFactory: Cant find Element: ") + text);
            return nullptr;
        }
        parameter = new DynamicData;
        break;
    case REGISTRY_VALUE:
        parameter = new RegistryData;
        break;
    // Codes outside the list reach here, such as type 5, because the enum's underlying int allows
    // any value.
    default:
        Report(wxS("Unknown Parameter Type"));
        return nullptr;
    }
    parameter->SetText(text);
    // Each parameter reports through the same error interface as its factory.
    parameter->SetErrorInterface(m_errorInterface);
    return parameter;
}
