#pragma once
// A reaction to one event of one element: conditions checked in order (the
// first false one ends the run silently; one that failed to be made counts
// as false), then actions run in order, each to its end, a failing one not
// stopping the others. Values are read when the trigger fires. Runs nest no
// deeper than runcard::NestedRun allows.
//
// A trigger owns its conditions, not its actions (see Action).

#include "runcard/script/kinds.h"
#include "runcard/script/slots.h"

#include <memory>
#include <wx/string.h>

class Action;
class ActionHandler;
class ConditionInterface;
class ErrorInterface;

class Trigger {
public:
    Trigger(const wxString& elementID, TriggerEvent event);
    ~Trigger();
    Trigger(const Trigger&) = delete;
    Trigger& operator=(const Trigger&) = delete;

    const wxString& GetElementID() const { return m_elementID; }
    TriggerEvent GetEvent() const { return m_event; }
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }

    // 0 changes nothing; n makes n new empty slots.
    void SetConditionCount(unsigned n);
    void SetActionCount(unsigned n);
    // Takes the condition over; a null (a condition that failed to be made)
    // keeps its slot and makes the trigger's guard fail.
    void AddCondition(ConditionInterface* condition);
    // Not owned; a null (an action that was not made) is skipped.
    void AddAction(Action* action);

    unsigned GetConditionCount() const { return m_conditions.Count(); }
    unsigned GetActionCount() const { return m_actions.Count(); }

    void Execute(ActionHandler* handler);

private:
    void Report(const wxString& message) const;

    wxString m_elementID;
    TriggerEvent m_event;
    runcard::Slots<Action*> m_actions;
    ErrorInterface* m_errorInterface = nullptr;
    runcard::Slots<std::unique_ptr<ConditionInterface>> m_conditions;
};
