/*
 * Runs one element event's reaction: the parser's factory fills a Trigger's condition and action
 * slots, and Execute hands both to runcard::RunIfConditionsHold. Each run is guarded by a
 * runcard::NestedRun, and messages go to an optional ErrorInterface.
 */
#include "runcard/script/trigger.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/action.h"
#include "runcard/script/condition.h"
#include "runcard/script/nesting.h"

Trigger::Trigger(const wxString& elementID, TriggerEvent event)
    : m_elementID(elementID), m_event(event)
{
}

Trigger::~Trigger() = default;

void Trigger::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

void Trigger::SetConditionCount(unsigned n)
{
    m_conditions.SetCount(n);
}

void Trigger::SetActionCount(unsigned n)
{
    m_actions.SetCount(n);
}

void Trigger::AddCondition(ConditionInterface* condition)
{
    m_conditions.Add(std::unique_ptr<ConditionInterface>(condition));
}

void Trigger::AddAction(Action* action)
{
    if (action)
        m_actions.Add(action);
}

void Trigger::Execute(ActionHandler* handler)
{
    // The guard lives until Execute returns, so the conditions and actions below run inside its
    // nesting level.
    runcard::NestedRun run;
    if (!run.Allowed()) {
        // A refused run is reported only when HitLimit says the depth limit caused it; otherwise
        // it ends silently.
        if (run.HitLimit())
            Report(wxString::Format(wxS("Trigger %s %s not run: triggers and actions nested "
                                        "deeper than %d levels."),
                                    m_elementID, runcard::TriggerEventWord(m_event),
                                    runcard::NestedRun::kMaxDepth));
        return;
    }
    runcard::RunIfConditionsHold(m_conditions, m_actions, handler);
}
