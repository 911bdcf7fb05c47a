#pragma once
// The registry of triggers. Fire runs the first trigger registered for an
// element ID and event, and only that one; the lookup goes through an index
// so that firing stays fast with thousands of triggers. The handler owns its
// triggers; they live as long as it does (the whole run).

#include "runcard/elements/element_index.h"
#include "runcard/script/kinds.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>
#include <wx/string.h>

class ActionHandler;
class ErrorInterface;
class Trigger;

class TriggerHandler {
public:
    TriggerHandler();
    ~TriggerHandler();
    TriggerHandler(const TriggerHandler&) = delete;
    TriggerHandler& operator=(const TriggerHandler&) = delete;

    void SetActionHandler(ActionHandler* handler) { m_actionHandler = handler; }
    ActionHandler* GetActionHandler() const { return m_actionHandler; }
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }

    // Appends a trigger (the TriggerFactory does it for each one it makes).
    Trigger* AddTrigger(std::unique_ptr<Trigger> trigger);

    // Runs the first trigger for this element and event with the
    // ActionHandler as context; nothing when there is none.
    void Fire(const wxString& elementID, TriggerEvent event);

private:
    static constexpr int kEventCount = BUTTON_PRESSED + 1;

    ActionHandler* m_actionHandler = nullptr;
    std::vector<std::unique_ptr<Trigger>> m_triggers;
    ErrorInterface* m_errorInterface = nullptr;
    std::unordered_map<wxString, std::array<Trigger*, kEventCount>, runcard::IdHash> m_first;
};
