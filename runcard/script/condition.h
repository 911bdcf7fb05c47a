#pragma once
// Conditions decide whether a trigger or custom action runs its actions.
// They are evaluated when it runs; a condition that cannot be evaluated is
// false, also when negated ("IfNot"), so it never lets the actions run.
//   ElementVisible  slot 0: a GUI element's ID; holds while it is shown
//   CompareValue    slots 0 and 1: two texts; holds when they are equal
//   FileExists      every slot: a file name; holds when all files exist
//                   (negated: when none exists)

#include "runcard/script/parameter.h"
#include "runcard/script/slots.h"

#include <memory>

class ActionHandler;
class ErrorInterface;

class ConditionInterface {
public:
    // 0 leaves the condition without slots; n makes n empty slots.
    explicit ConditionInterface(unsigned slots);
    virtual ~ConditionInterface();

    virtual bool Evaluate(ActionHandler* handler) = 0;
    virtual void SetParameterCount(unsigned n) = 0;

    void SetNegate(bool negate) { m_negate = negate; }
    bool GetNegate() const { return m_negate; }
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }

    // Takes the parameter into the next slot (the condition owns it). A
    // parameter that failed to be made (null) still takes its slot, which
    // stays empty. Beyond the last slot the parameter is dropped.
    void AddParameter(Parameter* parameter);
    unsigned GetParameterCount() const { return m_parameters.Count(); }

protected:
    void Report(const wxString& message) const;

    bool m_negate = false;
    ErrorInterface* m_errorInterface = nullptr;
    runcard::Slots<std::unique_ptr<Parameter>> m_parameters;
};

class ElementVisible : public ConditionInterface {
public:
    ElementVisible();
    bool Evaluate(ActionHandler* handler) override;
    // Always one slot.
    void SetParameterCount(unsigned n) override;
};

class CompareValue : public ConditionInterface {
public:
    CompareValue();
    bool Evaluate(ActionHandler* handler) override;
    void SetParameterCount(unsigned n) override;
};

class FileExists : public ConditionInterface {
public:
    FileExists();
    bool Evaluate(ActionHandler* handler) override;
    void SetParameterCount(unsigned n) override;
};
