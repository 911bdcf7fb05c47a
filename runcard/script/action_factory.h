#pragma once
// Makes every action the parser reads, by its kind code, and hands it the
// counts, conditions, nested actions, parameters and command-line name that
// follow. What it makes is kept alive by the ActionHandler; custom actions
// are registered there by ID at once, so later parts of the script can name
// them. A copy of a factory starts from the same handler and sink and with
// no current action, so a nested read can use one of its own without
// disturbing the current action.

#include "runcard/script/kinds.h"

#include <wx/string.h>

class Action;
class ActionHandler;
class ConditionInterface;
class ErrorInterface;
class Parameter;

class ActionFactory {
public:
    ActionFactory() = default;
    ActionFactory(const ActionFactory& other);
    ActionFactory& operator=(const ActionFactory&) = delete;
    virtual ~ActionFactory();

    void SetActionHandler(ActionHandler* handler) { m_actionHandler = handler; }
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }

    // True when the action was made and is now current, and for "MoveFile",
    // which is reported as not implemented and makes nothing. The ID names a
    // custom action and is not used for the others.
    virtual bool CreateAction(ActionType type, const wxString& id);
    virtual void SetConditionCount(unsigned n);
    // Hands a condition (taken over) or the null of one that failed to be
    // made to the current action.
    virtual void AddCondition(ConditionInterface* condition);
    virtual void SetActionCount(unsigned n);
    virtual void AddAction(Action* action);
    virtual void SetParameterCount(unsigned n);
    // Hands a parameter (taken over) or the null of one that failed to be
    // made to the current action.
    virtual void AddParameter(Parameter* parameter);
    virtual void SetCmdLine(const wxString& name);

    Action* GetCurrent() const { return m_current; }
    // The registered custom action with this ID (see ActionHandler::FindAction).
    Action* FindAction(const wxString& id) const;
    // The same without any report: the parser asks whether an ID is
    // already a custom action before it defines one.
    Action* FindActionQuietly(const wxString& id) const;

private:
    void Report(const wxString& message) const;
    bool HasCurrent() const;

    ActionHandler* m_actionHandler = nullptr;
    ErrorInterface* m_errorInterface = nullptr;
    Action* m_current = nullptr;
};
