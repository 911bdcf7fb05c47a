/*
 * Mirrors the data registry for window elements. AddElement stores the entry number and a
 * back-pointer on the element, and RemoveElement clears the entry. The destructor unhooks elements
 * still listed, so their later destruction does not call back into a registry that is gone.
 */
#include "runcard/elements/graphic_element_handler.h"

#include "runcard/elements/gui_interface.h"

GraphicElementHandler::~GraphicElementHandler()
{
    for (size_t entry = 0; entry < m_elements.Size(); ++entry) {
        if (GUIInterface* element = m_elements.At(entry))
            element->registry_ = nullptr;
    }
}

bool GraphicElementHandler::AddElement(GUIInterface* element)
{
    if (!element || element->registry_)
        return false;
    element->registryEntry_ = m_elements.Append(element, element->GetID());
    element->registry_ = this;
    return true;
}

void GraphicElementHandler::RemoveElement(GUIInterface* element)
{
    if (!element || element->registry_ != this)
        return;
    m_elements.Clear(element->registryEntry_);
    element->registry_ = nullptr;
}

GUIInterface* GraphicElementHandler::FindByID(const wxString& id) const
{
    return m_elements.Find(id);
}
