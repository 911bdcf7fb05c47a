/*
 * Builds triggers for the parser. CreateTrigger registers a new Trigger with the TriggerHandler
 * and makes it current, and each later count, condition or action call goes to that trigger. Calls
 * made before any trigger exists are reported and do nothing.
 */
#include "runcard/script/trigger_factory.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/condition.h"
#include "runcard/script/trigger.h"
#include "runcard/script/trigger_handler.h"

#include <memory>

TriggerFactory::~TriggerFactory() = default;

void TriggerFactory::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

bool TriggerFactory::HasCurrent() const
{
    if (m_current)
        return true;
    Report(wxS("No trigger object."));
    return false;
}

bool TriggerFactory::CreateTrigger(const wxString& elementID, TriggerEvent event)
{
    // Without a handler no trigger is made and m_current keeps the previous trigger, so later
    // calls still reach it.
    if (!m_triggerHandler) {
        Report(wxS("TriggerFactory: Trigger Handler not set."));
        return false;
    }
    auto trigger = std::make_unique<Trigger>(elementID, event);
    trigger->SetErrorInterface(m_errorInterface);
    // The handler keeps ownership; m_current is only a borrowed pointer into it.
    m_current = m_triggerHandler->AddTrigger(std::move(trigger));
    return true;
}

void TriggerFactory::SetConditionCount(unsigned n)
{
    if (HasCurrent())
        m_current->SetConditionCount(n);
}

void TriggerFactory::AddCondition(ConditionInterface* condition)
{
    // With no current trigger the condition is deleted here, since the caller has already handed
    // over its ownership.
    if (HasCurrent())
        m_current->AddCondition(condition);
    else
        delete condition;
}

void TriggerFactory::SetActionCount(unsigned n)
{
    if (HasCurrent())
        m_current->SetActionCount(n);
}

void TriggerFactory::AddAction(Action* action)
{
    if (HasCurrent())
        m_current->AddAction(action);
}
