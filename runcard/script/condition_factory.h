#pragma once
// Makes the conditions the parser reads from "If" and "IfNot" children and
// hands their parameters to the condition made last.

#include "runcard/script/kinds.h"

#include <wx/string.h>

class ConditionInterface;
class ErrorInterface;
class Parameter;

class ConditionFactory {
public:
    virtual ~ConditionFactory();

    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }

    // Makes a condition of the kind and makes it the current one; false
    // (with a report) for an unknown kind. The condition goes to whoever
    // takes it with GetCurrent.
    virtual bool CreateCondition(ConditionType type, bool negate);
    virtual void SetParameterCount(unsigned n);
    // Hands the parameter (or the null of one that failed to be made, which
    // keeps its slot empty) to the current condition.
    virtual void AddParameter(Parameter* parameter);
    virtual ConditionInterface* GetCurrent();

private:
    void Report(const wxString& message) const;

    ErrorInterface* m_errorInterface = nullptr;
    ConditionInterface* m_current = nullptr;
};
