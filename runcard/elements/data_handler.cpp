/*
 * Keeps the data registry on an ElementIndex. Adding stores the entry number and a back-pointer on
 * the element, and removal clears that entry. The destructor detaches any element still listed.
 * Walks and lookups read the same index and skip cleared entries, so they follow registration
 * order.
 */
#include "runcard/elements/data_handler.h"

#include "runcard/elements/data_interface.h"

DataHandler::~DataHandler()
{
    // Elements that outlive the registry must not call back into it.
    for (size_t entry = 0; entry < m_elements.Size(); ++entry) {
        if (DataInterface* element = m_elements.At(entry))
            element->registry_ = nullptr;
    }
}

bool DataHandler::AddElement(DataInterface* element)
{
    // Refuses null and any element already in a registry; the stored entry number lets removal
    // clear the entry without a search.
    if (!element || element->registry_)
        return false;
    element->registryEntry_ = m_elements.Append(element, element->GetID());
    element->registry_ = this;
    return true;
}

void DataHandler::RemoveElement(DataInterface* element)
{
    if (!element || element->registry_ != this)
        return;
    m_elements.Clear(element->registryEntry_);
    element->registry_ = nullptr;
}

DataInterface* DataHandler::First()
{
    for (size_t entry = 0; entry < m_elements.Size(); ++entry) {
        if (DataInterface* element = m_elements.At(entry)) {
            // The cursor points past the answered entry, so Next resumes from there.
            m_cursor = static_cast<unsigned>(entry + 1);
            return element;
        }
    }
    return nullptr;
}

DataInterface* DataHandler::Next()
{
    while (m_cursor < m_elements.Size()) {
        if (DataInterface* element = m_elements.At(m_cursor++))
            return element;
    }
    return nullptr;
}

DataInterface* DataHandler::FindByID(const wxString& id) const
{
    return m_elements.Find(id);
}

bool DataHandler::SetValueByCmdLine(const wxString& name, const wxString& value)
{
    // Command-line names are set after registration, so they are not
    // indexed; this runs once per option given at start-up.
    for (size_t entry = 0; entry < m_elements.Size(); ++entry) {
        DataInterface* element = m_elements.At(entry);
        // Entries are compared in order, so when two elements share an option name the earlier
        // registered one gets the value.
        if (element && element->GetCmdLine() == name) {
            element->SetValue(value);
            return true;
        }
    }
    return false;
}
