/*
 * Implements the three parameter kinds and the escape replacement for literals. Literals are
 * converted once, when stored. Element values are looked up anew on each GetValue, and every
 * failure there reports through the optional error interface and yields an empty text.
 */
#include "runcard/script/parameter.h"

#include "runcard/app/error_interface.h"
#include "runcard/elements/data_handler.h"
#include "runcard/elements/data_interface.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/registry_store.h"

Parameter::~Parameter() = default;

void Parameter::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

wxString PredefinedData::GetValue(ActionHandler*)
{
    return m_text;
}

void PredefinedData::SetText(const wxString& text)
{
    // Escapes are replaced here, so GetValue returns the stored text unchanged.
    m_text = runcard::ReplaceEscapes(text);
}

wxString DynamicData::GetValue(ActionHandler* handler)
{
    if (!handler) {
        Report(wxS("DynamicData: ActionHandler not set."));
        return wxString();
    }
    DataHandler* data = handler->GetDataHandler();
    if (!data) {
        Report(wxS("DynamicData: DataHandler not set."));
        return wxString();
    }
    DataInterface* element = data->FindByID(m_text);
    if (!element) {
        Report(wxS("DynamicData: Cant find element with ID: ") + m_text);
        return wxString();
    }
    return element->GetValue();
}

void DynamicData::SetText(const wxString& text)
{
    m_text = text;
}

// The handler is unused; the stored text is the registry path.
wxString RegistryData::GetValue(ActionHandler*)
{
    return runcard::ReadRegistryPath(m_text);
}

namespace runcard {

wxString ReplaceEscapes(const wxString& text)
{
    wxString replaced(text);
    // Example: "a$sb$tc" becomes "a b", a tab, then "c".
    replaced.Replace(wxS("$s"), wxS(" "));
    replaced.Replace(wxS("$t"), wxS("\t"));
    replaced.Replace(wxS("$n"), wxS("\n"));
    return replaced;
}

} // namespace runcard
