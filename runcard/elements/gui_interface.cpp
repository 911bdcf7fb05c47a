/*
 * Takes a window element out of its registry on destruction, if it is still listed.
 */
#include "runcard/elements/gui_interface.h"

#include "runcard/elements/graphic_element_handler.h"

GUIInterface::~GUIInterface()
{
    LeaveGraphicElementHandler();
}

void GUIInterface::LeaveGraphicElementHandler()
{
    if (registry_)
        registry_->RemoveElement(this);
}
