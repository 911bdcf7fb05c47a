#include "runcard/elements/data_interface.h"

#include "runcard/elements/data_handler.h"

DataInterface::~DataInterface()
{
    LeaveRegistry();
}

void DataInterface::SetCmdLine(const wxString& name)
{
    m_cmdLine = name;
}

wxString DataInterface::GetCmdLine() const
{
    return m_cmdLine;
}

void DataInterface::LeaveRegistry()
{
    if (registry_)
        registry_->RemoveElement(this);
}
