#pragma once
// The base of most built-in actions: parameter slots, the checks every run
// starts with, and the message prefix ("Execute " and the action's word)
// that begins every report of the run. Built-in actions take no conditions
// and no nested actions.

#include "runcard/script/action.h"

class DataHandler;
class GraphicElementHandler;

class PredefinedAction : public Action {
public:
    void SetActionCount(unsigned n) override;
    void SetConditionCount(unsigned n) override;
    void SetParameterCount(unsigned n) override;
    void AddAction(Action* action) override;
    void AddCondition(ConditionInterface* condition) override;
    // A null keeps its slot empty: reading it reports "Parameter Not
    // Initialized", and the parameters after it keep their places.
    void AddParameter(Parameter* parameter) override;

    // At least n slots, filled or not; otherwise reports and answers false.
    bool RequireParameters(unsigned n);
    bool RequireHandler(ActionHandler* handler);
    DataHandler* GetDataHandler(ActionHandler* handler);
    GraphicElementHandler* GetGraphicElementHandler(ActionHandler* handler);
    // The value of a parameter slot; empty text after a report when there is
    // no context, no such slot or no parameter in it.
    wxString GetParameterValue(unsigned index, ActionHandler* handler);

protected:
    PredefinedAction() = default;

    // Sets the prefix to "Execute " followed by the word.
    void SetPrefix(const wxString& word);
    const wxString& GetPrefix() const { return m_prefix; }
    // Reports the prefix followed by the text.
    void ReportWithPrefix(const wxString& text) const;
    // The slot holds a parameter.
    bool HasParameter(unsigned index) const;

    wxString m_prefix;
};
