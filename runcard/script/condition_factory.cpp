/*
 * Makes a condition for a kind code, sets its negation and error sink, and keeps it as the current
 * condition for the parameter calls that follow. The factory never deletes it; whoever takes it
 * with GetCurrent becomes responsible for it.
 */
#include "runcard/script/condition_factory.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/condition.h"

ConditionFactory::~ConditionFactory() = default;

void ConditionFactory::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

bool ConditionFactory::CreateCondition(ConditionType type, bool negate)
{
    ConditionInterface* condition;
    switch (type) {
    case ELEMENT_VISIBLE:
        condition = new ElementVisible;
        break;
    case COMPARE_VALUE:
        condition = new CompareValue;
        break;
    case FILE_EXISTS:
        condition = new FileExists;
        break;
    // An unknown kind leaves m_current on the condition made before.
    default:
        Report(wxS("Unknown Condition Type"));
        return false;
    }
    condition->SetNegate(negate);
    condition->SetErrorInterface(m_errorInterface);
    m_current = condition;
    return true;
}

void ConditionFactory::SetParameterCount(unsigned n)
{
    // A count of 0 changes nothing, so it needs no current condition and gives no report.
    if (n == 0)
        return;
    if (!m_current) {
        Report(wxS("ConditionFactory: No Condition object."));
        return;
    }
    m_current->SetParameterCount(n);
}

void ConditionFactory::AddParameter(Parameter* parameter)
{
    if (!m_current) {
        // Without a condition, a real parameter is reported and deleted, while a null needs
        // neither.
        if (parameter) {
            Report(wxS("ConditionFactory: No Condition object."));
            delete parameter;
        }
        return;
    }
    // A null keeps its slot, so the parameters after it stay in place.
    m_current->AddParameter(parameter);
}

ConditionInterface* ConditionFactory::GetCurrent()
{
    return m_current;
}
