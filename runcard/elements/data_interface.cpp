/*
 * Gives value elements their command-line name and takes them out of their data registry when they
 * are destroyed.
 */
#include "runcard/elements/data_interface.h"

#include "runcard/elements/data_handler.h"

DataInterface::~DataInterface()
{
    LeaveDataHandler();
}

void DataInterface::SetCmdLine(const wxString& name)
{
    m_cmdLine = name;
}

wxString DataInterface::GetCmdLine() const
{
    return m_cmdLine;
}

void DataInterface::LeaveDataHandler()
{
    if (registry_)
        registry_->RemoveElement(this);
}
