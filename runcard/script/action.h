#pragma once
// Something a script does: run by a trigger, by a custom action or by its
// command-line switch, always with the ActionHandler as its context.
//
// Ownership: an action owns its parameters and its conditions (each is made
// for one slot). It does not own the actions in its slots: custom actions
// are shared by everything that names them, and every action made by the
// ActionFactory is kept by the ActionHandler for the whole run.

#include "runcard/script/slots.h"

#include <memory>
#include <wx/string.h>

class ActionHandler;
class ConditionInterface;
class ErrorInterface;
class Parameter;

class Action {
public:
    virtual ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    virtual void Execute(ActionHandler* handler) = 0;
    // Slot counts: 0 changes nothing, n makes n new empty slots.
    virtual void SetActionCount(unsigned n) = 0;
    virtual void SetConditionCount(unsigned n) = 0;
    virtual void SetParameterCount(unsigned n) = 0;
    // Adds fill the next slot; beyond the last slot an item is dropped. The
    // condition and parameter adds take the item over (an action that has no
    // use for it deletes it); a null stands for an item that failed to be
    // made and keeps its slot (see the kinds of action for what that means).
    virtual void AddAction(Action* action) = 0;
    virtual void AddCondition(ConditionInterface* condition) = 0;
    virtual void AddParameter(Parameter* parameter) = 0;

    // The name of a custom action; empty for every other action.
    const wxString& GetID() const { return m_id; }
    // The command-line switch that runs a custom action; empty otherwise.
    const wxString& GetCmdLine() const { return m_cmdLine; }
    void SetCmdLine(const wxString& name) { m_cmdLine = name; }
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }
    ErrorInterface* GetErrorInterface() const { return m_errorInterface; }

    unsigned GetParameterCount() const { return m_parameters.Count(); }
    unsigned GetConditionCount() const { return m_conditions.Count(); }
    unsigned GetActionCount() const { return m_actions.Count(); }

protected:
    explicit Action(const wxString& id = wxString());

    void Report(const wxString& message) const;

    wxString m_id;
    runcard::Slots<std::unique_ptr<Parameter>> m_parameters;
    runcard::Slots<std::unique_ptr<ConditionInterface>> m_conditions;
    runcard::Slots<Action*> m_actions;
    ErrorInterface* m_errorInterface = nullptr;
    wxString m_cmdLine;
};

namespace runcard {

// The run a trigger and a custom action share once their nesting allows it:
// every condition must have been made and hold, then the actions run in
// slot order, stopping when the chain of runs unwinds.
void RunIfConditionsHold(const Slots<std::unique_ptr<ConditionInterface>>& conditions,
                         const Slots<Action*>& actions, ActionHandler* handler);

} // namespace runcard
