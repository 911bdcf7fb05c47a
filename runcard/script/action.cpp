/*
 * Gives each action a way to report and runs a trigger's or custom action's work. Conditions are
 * checked in slot order before any action runs, and the actions then run in slot order.
 */
#include "runcard/script/action.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/condition.h"
#include "runcard/script/nesting.h"
#include "runcard/script/parameter.h"

Action::Action(const wxString& id) : m_id(id) {}

Action::~Action() = default;

void Action::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

namespace runcard {

void RunIfConditionsHold(const Slots<std::unique_ptr<ConditionInterface>>& conditions,
                         const Slots<Action*>& actions, ActionHandler* handler)
{
    // When Unmade marks a slot, nothing runs at all. A null that Get answers for any other slot
    // does not stop the run.
    for (unsigned i = 0; i < conditions.Count(); ++i) {
        if (conditions.Unmade(i))
            return;
        ConditionInterface* condition = conditions.Get(i);
        if (condition && !condition->Evaluate(handler))
            return;
    }
    for (unsigned i = 0; i < actions.Count(); ++i) {
        // Checked before every action, so an action that starts the unwinding stops the actions
        // after it. Null action slots are skipped.
        if (NestedRun::Unwinding())
            return;
        if (Action* action = actions.Get(i))
            action->Execute(handler);
    }
}

} // namespace runcard
