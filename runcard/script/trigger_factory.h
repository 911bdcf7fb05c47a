#pragma once
// Makes the triggers the parser reads, registers them with the
// TriggerHandler and hands their counts, conditions and actions to the
// trigger made last.

#include "runcard/script/kinds.h"

#include <wx/string.h>

class Action;
class ConditionInterface;
class ErrorInterface;
class Trigger;
class TriggerHandler;

class TriggerFactory {
public:
    virtual ~TriggerFactory();

    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }
    void SetTriggerHandler(TriggerHandler* handler) { m_triggerHandler = handler; }

    // The element ID need not name an existing element.
    virtual bool CreateTrigger(const wxString& elementID, TriggerEvent event);
    virtual void SetConditionCount(unsigned n);
    // Hands a condition (taken over) or the null of one that failed to be
    // made to the current trigger.
    virtual void AddCondition(ConditionInterface* condition);
    virtual void SetActionCount(unsigned n);
    virtual void AddAction(Action* action);

    Trigger* GetCurrent() const { return m_current; }

private:
    void Report(const wxString& message) const;
    bool HasCurrent() const;

    ErrorInterface* m_errorInterface = nullptr;
    TriggerHandler* m_triggerHandler = nullptr;
    Trigger* m_current = nullptr;
};
