#pragma once
// A named list of actions with conditions: like a trigger that can be run by
// name, from triggers, from other custom actions and from its command-line
// switch. Conditions are checked in order and the first false one ends the
// run silently; a condition that failed to be made counts as false. Then the
// actions run in order, each to its end; a failing one does not stop the
// others. Runs nest no deeper than runcard::NestedRun allows.

#include "runcard/script/action.h"

class CustomAction : public Action {
public:
    explicit CustomAction(const wxString& id);

    void Execute(ActionHandler* handler) override;
    void SetActionCount(unsigned n) override;
    void SetConditionCount(unsigned n) override;
    void SetParameterCount(unsigned n) override;
    // Not owned; a null (an action that was not made) is skipped.
    void AddAction(Action* action) override;
    void AddCondition(ConditionInterface* condition) override;
    // Kept, never read.
    void AddParameter(Parameter* parameter) override;
};
