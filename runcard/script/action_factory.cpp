/*
 * Makes the action for a kind code, gives it the factory's error sink and hands ownership to the
 * ActionHandler. A raw pointer to it is kept as the current action, which every later call
 * addresses. Custom actions are also registered by ID at once. Each setter reports "No Action
 * object." and does nothing when no action is current. The two setters that take an item over
 * delete it in that case.
 */
#include "runcard/script/action_factory.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/condition.h"
#include "runcard/script/custom_action.h"
#include "runcard/script/data_file_actions.h"
#include "runcard/script/element_actions.h"
#include "runcard/script/file_actions.h"
#include "runcard/script/message_actions.h"
#include "runcard/script/parameter.h"
#include "runcard/script/replace_action.h"

#include <memory>

// Only the handler and the sink are copied, and m_current stays null. Calls on the copy therefore
// never reach the action that is current in the original.
ActionFactory::ActionFactory(const ActionFactory& other)
    : m_actionHandler(other.m_actionHandler), m_errorInterface(other.m_errorInterface)
{
}

ActionFactory::~ActionFactory() = default;

void ActionFactory::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

bool ActionFactory::HasCurrent() const
{
    if (m_current)
        return true;
    Report(wxS("No Action object."));
    return false;
}

bool ActionFactory::CreateAction(ActionType type, const wxString& id)
{
    // Without a handler nothing could keep the action, so the check comes before anything is made.
    if (!m_actionHandler) {
        Report(wxS("ActionFactory: Action Handler not set."));
        return false;
    }
    std::unique_ptr<Action> action;
    switch (type) {
    case MOVE_FILE:
        // Nothing is made and m_current is not changed here.
        Report(wxS("MOVE_FILE Not Implemented."));
        return true;
    case COPY_FILE:
        action = std::make_unique<ACopyFile>();
        break;
    case COPY_DIR:
        action = std::make_unique<ACopyDir>();
        break;
    case DELETE_FILE:
        action = std::make_unique<ADeleteFile>();
        break;
    case REPLACE_TEXT:
        action = std::make_unique<Replace>();
        break;
    case RUN_PROGRAM:
        action = std::make_unique<RunProgram>();
        break;
    case SHOW_ELEMENT:
        action = std::make_unique<ShowElement>();
        break;
    case SAVE_DATA:
        action = std::make_unique<SaveToFile>();
        break;
    case LOAD_DATA:
        action = std::make_unique<LoadFromFile>();
        break;
    case MESSAGE_BOX:
        action = std::make_unique<Message>();
        break;
    case CUSTOM_ACTION:
        action = std::make_unique<CustomAction>(id);
        break;
    case CLOSE_FRAME:
        action = std::make_unique<CloseFrame>();
        break;
    case ADD_DATA:
        action = std::make_unique<AddData>();
        break;
    case SET_DATA:
        action = std::make_unique<SetData>();
        break;
    case RENAME_EXTENSION:
        action = std::make_unique<RenameExtension>();
        break;
    default:
        // Clearing the current action makes the calls that follow report instead of reaching the
        // action made before.
        m_current = nullptr;
        Report(wxS("Unknown Action Type"));
        return false;
    }
    action->SetErrorInterface(m_errorInterface);
    // KeepAction takes ownership, so the pointer stays valid as long as the handler lives.
    m_current = m_actionHandler->KeepAction(std::move(action));
    // Registered at once so later parts of the script can name it. With a duplicate ID, the first
    // action registered remains the one FindAction answers.
    if (type == CUSTOM_ACTION)
        m_actionHandler->RegisterAction(m_current);
    return true;
}

void ActionFactory::SetConditionCount(unsigned n)
{
    if (HasCurrent())
        m_current->SetConditionCount(n);
}

void ActionFactory::AddCondition(ConditionInterface* condition)
{
    // With no current action, nothing else would own the condition, so it is deleted here (a null
    // delete does nothing).
    if (HasCurrent())
        m_current->AddCondition(condition);
    else
        delete condition;
}

void ActionFactory::SetActionCount(unsigned n)
{
    if (HasCurrent())
        m_current->SetActionCount(n);
}

void ActionFactory::AddAction(Action* action)
{
    // Not deleted when there is no current action: the handler already keeps every action the
    // factory made.
    if (HasCurrent())
        m_current->AddAction(action);
}

void ActionFactory::SetParameterCount(unsigned n)
{
    if (HasCurrent())
        m_current->SetParameterCount(n);
}

void ActionFactory::AddParameter(Parameter* parameter)
{
    if (HasCurrent())
        m_current->AddParameter(parameter);
    else
        delete parameter;
}

void ActionFactory::SetCmdLine(const wxString& name)
{
    if (HasCurrent())
        m_current->SetCmdLine(name);
}

Action* ActionFactory::FindAction(const wxString& id) const
{
    if (!m_actionHandler) {
        Report(wxS("ActionFactory: ActionHandler not set."));
        return nullptr;
    }
    return m_actionHandler->FindAction(id);
}

Action* ActionFactory::FindActionQuietly(const wxString& id) const
{
    // A missing handler answers null without the report that FindAction gives.
    return m_actionHandler ? m_actionHandler->FindActionQuietly(id) : nullptr;
}
