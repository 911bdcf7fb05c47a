/*
 * Evaluates the three kinds of condition against the ActionHandler at run time. Parameters sit in
 * slots made by the constructor or by SetParameterCount. They are read through GetValue on each
 * evaluation, so element values and file names are taken as they are at that moment. Every failure
 * path returns false without applying negation.
 */
#include "runcard/script/condition.h"

#include "runcard/app/error_interface.h"
#include "runcard/elements/graphic_element_handler.h"
#include "runcard/elements/gui_interface.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/paths.h"

#include <wx/filefn.h>

ConditionInterface::ConditionInterface(unsigned slots)
{
    // The slots exist before any parameter arrives, so each AddParameter lands in the next one by
    // order.
    m_parameters.SetCount(slots);
}

ConditionInterface::~ConditionInterface() = default;

void ConditionInterface::AddParameter(Parameter* parameter)
{
    m_parameters.Add(std::unique_ptr<Parameter>(parameter));
}

void ConditionInterface::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

// One slot from the start; SetParameterCount ignores the script's count.
ElementVisible::ElementVisible() : ConditionInterface(1) {}

void ElementVisible::SetParameterCount(unsigned) {}

bool ElementVisible::Evaluate(ActionHandler* handler)
{
    if (!handler) {
        Report(wxS("ElementVisible Condition: null ActionHandler"));
        return false;
    }
    GraphicElementHandler* elements = handler->GetGraphicElementHandler();
    if (!elements) {
        Report(wxS("ElementVisible Condition: null GraphicElementHandler"));
        return false;
    }
    Parameter* parameter = m_parameters.Get(0);
    if (!parameter) {
        Report(wxS("ElementVisible Condition: null Parameter"));
        return false;
    }
    const wxString id = parameter->GetValue(handler);
    GUIInterface* element = elements->FindByID(id);
    if (!element) {
        Report(wxS("ElementVisible Condition: Cant find Element with ID: ") + id);
        return false;
    }
    // True when the element is shown and the condition is not negated, or hidden and negated.
    return element->IsElementShown() != m_negate;
}

CompareValue::CompareValue() : ConditionInterface(0) {}

void CompareValue::SetParameterCount(unsigned n)
{
    m_parameters.SetCount(n);
}

bool CompareValue::Evaluate(ActionHandler* handler)
{
    if (!handler) {
        Report(wxS("ElementValue Condition: null ActionHandler"));
        return false;
    }
    // Fewer than two slots fail. Slots beyond the second are never read.
    if (m_parameters.Count() < 2) {
        Report(wxS("ElementValue Condition: requires 2 parameters."));
        return false;
    }
    Parameter* first = m_parameters.Get(0);
    Parameter* second = m_parameters.Get(1);
    if (!first || !second) {
        Report(wxS("ElementValue Condition: null Parameter"));
        return false;
    }
    const wxString a = first->GetValue(handler);
    const wxString b = second->GetValue(handler);
    // The comparison is exact and case-sensitive, so "Yes" and "yes" differ.
    return (a == b) != m_negate;
}

FileExists::FileExists() : ConditionInterface(0) {}

void FileExists::SetParameterCount(unsigned n)
{
    m_parameters.SetCount(n);
}

bool FileExists::Evaluate(ActionHandler* handler)
{
    // An empty first slot fails even when negated, while empty later slots are skipped by the
    // loop.
    if (m_parameters.Count() == 0 || !m_parameters.Get(0))
        return false;
    for (unsigned i = 0; i < m_parameters.Count(); ++i) {
        Parameter* parameter = m_parameters.Get(i);
        if (!parameter)
            continue;
        // Directories do not count.
        const bool exists = wxFileExists(runcard::ScriptPath(parameter->GetValue(handler)));
        // Stops at the first file that breaks the rule. With "IfNot", "a.txt" present and "b.txt"
        // absent, the result is false at "a.txt".
        if (exists == m_negate)
            return false;
    }
    return true;
}
