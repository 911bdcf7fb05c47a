/*
 * Shared base for the predefined actions: it keeps the parameter slots, ignores nested actions and
 * deletes conditions. Its helpers check what an action's Execute needs, reporting with an "Execute
 * <word>" prefix and returning false, null or an empty text, so the action can stop. Until
 * SetPrefix is called, the prefix is empty.
 */
#include "runcard/script/predefined_action.h"

#include "runcard/script/action_handler.h"
#include "runcard/script/condition.h"
#include "runcard/script/parameter.h"

void PredefinedAction::SetActionCount(unsigned) {}

void PredefinedAction::SetConditionCount(unsigned) {}

void PredefinedAction::SetParameterCount(unsigned n)
{
    m_parameters.SetCount(n);
}

void PredefinedAction::AddAction(Action*) {}

void PredefinedAction::AddCondition(ConditionInterface* condition)
{
    delete condition;
}

void PredefinedAction::AddParameter(Parameter* parameter)
{
    m_parameters.Add(std::unique_ptr<Parameter>(parameter));
}

void PredefinedAction::SetPrefix(const wxString& word)
{
    // "CopyFile" gives reports such as "Execute CopyFile: no Action Handler.".
    m_prefix = wxS("Execute ") + word;
}

void PredefinedAction::ReportWithPrefix(const wxString& text) const
{
    Report(m_prefix + text);
}

bool PredefinedAction::HasParameter(unsigned index) const
{
    // Unlike RequireParameters, this tells whether a slot is filled.
    return m_parameters.Get(index) != nullptr;
}

bool PredefinedAction::RequireParameters(unsigned n)
{
    // Counts slots, not filled ones: RequireParameters(2) with one slot reports "Execute CopyFile:
    // Action Requires Minimum 2 Parameters."
    if (m_parameters.Count() >= n)
        return true;
    ReportWithPrefix(wxString::Format(wxS(": Action Requires Minimum %u Parameters."), n));
    return false;
}

bool PredefinedAction::RequireHandler(ActionHandler* handler)
{
    if (handler)
        return true;
    ReportWithPrefix(wxS(": no Action Handler."));
    return false;
}

DataHandler* PredefinedAction::GetDataHandler(ActionHandler* handler)
{
    if (!handler) {
        ReportWithPrefix(wxS(": no Action Handler."));
        return nullptr;
    }
    DataHandler* data = handler->GetDataHandler();
    // A null result after this report lets the caller return at once.
    if (!data)
        ReportWithPrefix(wxS(": cant get DataHandler."));
    return data;
}

GraphicElementHandler* PredefinedAction::GetGraphicElementHandler(ActionHandler* handler)
{
    if (!handler) {
        ReportWithPrefix(wxS(": no Action Handler."));
        return nullptr;
    }
    GraphicElementHandler* elements = handler->GetGraphicElementHandler();
    if (!elements)
        ReportWithPrefix(wxS(": cant get GraphicElementHandler."));
    return elements;
}

wxString PredefinedAction::GetParameterValue(unsigned index, ActionHandler* handler)
{
    if (!handler) {
        ReportWithPrefix(wxS(": no Action Handler."));
        return wxString();
    }
    // The range is checked before Get, so a missing slot reports differently from an empty one.
    if (index >= m_parameters.Count()) {
        ReportWithPrefix(wxS(": Out of range parameter requested."));
        return wxString();
    }
    Parameter* parameter = m_parameters.Get(index);
    if (!parameter) {
        ReportWithPrefix(wxS(": Parameter Not Initialized."));
        return wxString();
    }
    return parameter->GetValue(handler);
}
