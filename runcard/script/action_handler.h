#pragma once
// The registry of custom actions and the context of every run: each
// Execute, Evaluate and GetValue receives it and reaches the data and window
// registries (and the message box) through it.
//
// Lookups by ID follow registration order and take the first match, through
// an index. The handler also keeps alive every action the ActionFactory
// makes for it: actions live for the whole run and are shared by the
// triggers and custom actions that hold them.

#include "runcard/elements/element_index.h"

#include <memory>
#include <unordered_map>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class Action;
class DataHandler;
class ErrorInterface;
class GraphicElementHandler;
class MessageBoxInterface;

class ActionHandler {
public:
    ActionHandler();
    ~ActionHandler();
    ActionHandler(const ActionHandler&) = delete;
    ActionHandler& operator=(const ActionHandler&) = delete;

    void SetDataHandler(DataHandler* dataHandler) { m_dataHandler = dataHandler; }
    DataHandler* GetDataHandler() const { return m_dataHandler; }
    void SetGraphicElementHandler(GraphicElementHandler* elements) { m_graphicElementHandler = elements; }
    GraphicElementHandler* GetGraphicElementHandler() const { return m_graphicElementHandler; }
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }
    ErrorInterface* GetErrorInterface() const { return m_errorInterface; }
    void SetMessageBoxInterface(MessageBoxInterface* messageBox) { m_messageBox = messageBox; }
    MessageBoxInterface* GetMessageBoxInterface() const { return m_messageBox; }

    // Registers a custom action under its ID (the factory does it when it
    // makes one). Not owned.
    void RegisterAction(Action* action);
    // Keeps an action alive for as long as the handler.
    Action* KeepAction(std::unique_ptr<Action> action);

    // The first registered custom action with this ID; reports and answers
    // null when there is none.
    Action* FindAction(const wxString& id) const;
    // The same without the report.
    Action* FindActionQuietly(const wxString& id) const;
    // Runs the first custom action with this command-line name; an empty
    // name or one that no action has does nothing.
    void ExecuteByCmdLine(const wxString& name);
    // The non-empty command-line names of the custom actions, in
    // registration order, once per action.
    wxArrayString GetCmdLineNames() const;

private:
    DataHandler* m_dataHandler = nullptr;
    GraphicElementHandler* m_graphicElementHandler = nullptr;
    ErrorInterface* m_errorInterface = nullptr;
    std::vector<Action*> m_actions;
    std::unordered_map<wxString, Action*, runcard::IdHash> m_firstById;
    MessageBoxInterface* m_messageBox = nullptr;
    std::vector<std::unique_ptr<Action>> m_kept;
};
