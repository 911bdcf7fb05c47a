/*
 * Owns every added trigger and indexes, per element ID, the first trigger added for each event,
 * the only one Fire runs.
 */
#include "runcard/script/trigger_handler.h"

#include "runcard/script/trigger.h"

TriggerHandler::TriggerHandler() = default;

TriggerHandler::~TriggerHandler() = default;

Trigger* TriggerHandler::AddTrigger(std::unique_ptr<Trigger> trigger)
{
    if (!trigger)
        return nullptr;
    Trigger* added = trigger.get();
    m_triggers.push_back(std::move(trigger));
    const int event = added->GetEvent();
    // An event outside 0..kEventCount-1 leaves the trigger owned but never indexed, so Fire cannot
    // reach it.
    if (event >= 0 && event < kEventCount) {
        // emplace keeps an existing array; a new one starts all null, so the first trigger added
        // for an event stays.
        auto inserted = m_first.emplace(added->GetElementID(), std::array<Trigger*, kEventCount>{});
        Trigger*& first = inserted.first->second[event];
        if (!first)
            first = added;
    }
    return added;
}

void TriggerHandler::Fire(const wxString& elementID, TriggerEvent event)
{
    if (event < 0 || event >= kEventCount)
        return;
    auto found = m_first.find(elementID);
    if (found == m_first.end())
        return;
    if (Trigger* trigger = found->second[event])
        trigger->Execute(m_actionHandler);
}
