#include "runcard/script/action.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/condition.h"
#include "runcard/script/parameter.h"

Action::Action(const wxString& id) : m_id(id) {}

Action::~Action() = default;

void Action::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}
