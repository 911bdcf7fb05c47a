#include "runcard/script/action_handler.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/action.h"

ActionHandler::ActionHandler() = default;

ActionHandler::~ActionHandler() = default;

void ActionHandler::RegisterAction(Action* action)
{
    if (!action)
        return;
    m_actions.push_back(action);
    // An action's ID is fixed when it is made; the first one keeps the name.
    m_firstById.emplace(action->GetID(), action);
}

Action* ActionHandler::KeepAction(std::unique_ptr<Action> action)
{
    m_kept.push_back(std::move(action));
    return m_kept.back().get();
}

Action* ActionHandler::FindActionQuietly(const wxString& id) const
{
    auto found = m_firstById.find(id);
    return found != m_firstById.end() ? found->second : nullptr;
}

Action* ActionHandler::FindAction(const wxString& id) const
{
    if (Action* action = FindActionQuietly(id))
        return action;
    if (m_errorInterface)
        m_errorInterface->Report(wxS("ActionHandler: Cant find Action with ID: ") + id);
    return nullptr;
}

void ActionHandler::ExecuteByCmdLine(const wxString& name)
{
    if (name.empty())
        return;
    // Command-line names are set after registration and looked up once per
    // switch at start-up, so a walk is enough.
    for (Action* action : m_actions) {
        if (action->GetCmdLine() == name) {
            action->Execute(this);
            return;
        }
    }
}

wxArrayString ActionHandler::GetCmdLineNames() const
{
    wxArrayString names;
    for (const Action* action : m_actions) {
        if (!action->GetCmdLine().empty())
            names.Add(action->GetCmdLine());
    }
    return names;
}
