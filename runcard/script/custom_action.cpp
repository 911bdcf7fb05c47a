/*
 * Runs a named list of actions behind its conditions: Execute asks a runcard::NestedRun whether
 * one more nesting level may start, then hands conditions, actions and handler to
 * runcard::RunIfConditionsHold. Conditions are owned through std::unique_ptr; actions are only
 * pointed to.
 */
#include "runcard/script/custom_action.h"

#include "runcard/script/condition.h"
#include "runcard/script/nesting.h"
#include "runcard/script/parameter.h"

CustomAction::CustomAction(const wxString& id) : Action(id) {}

void CustomAction::SetActionCount(unsigned n)
{
    m_actions.SetCount(n);
}

void CustomAction::SetConditionCount(unsigned n)
{
    m_conditions.SetCount(n);
}

void CustomAction::SetParameterCount(unsigned n)
{
    m_parameters.SetCount(n);
}

void CustomAction::AddAction(Action* action)
{
    if (action)
        m_actions.Add(action);
}

void CustomAction::AddCondition(ConditionInterface* condition)
{
    m_conditions.Add(std::unique_ptr<ConditionInterface>(condition));
}

void CustomAction::AddParameter(Parameter* parameter)
{
    m_parameters.Add(std::unique_ptr<Parameter>(parameter));
}

void CustomAction::Execute(ActionHandler* handler)
{
    // Lives until the function returns, so it spans the whole call to RunIfConditionsHold.
    runcard::NestedRun run;
    if (!run.Allowed()) {
        // A refusal that is not the depth limit returns without any report.
        if (run.HitLimit())
            Report(wxString::Format(wxS("Action %s not run: triggers and actions nested deeper "
                                        "than %d levels."),
                                    m_id, runcard::NestedRun::kMaxDepth));
        return;
    }
    runcard::RunIfConditionsHold(m_conditions, m_actions, handler);
}
