#pragma once
// Built-in actions that reach beyond the script's own elements.
//   "MessageBox" caption; text; kind ("ERROR", "QUESTION", "INFORMATION",
//                anything else a warning): a modal box with an OK button,
//                shown through the context's MessageBoxInterface
//   "RunProgram" parts of a command line, joined without separator (blanks
//                must be part of the values, "$s" in a text): the program
//                starts and runs on its own; no shell is involved

#include "runcard/script/action.h"

class Message : public Action {
public:
    // Three parameter slots from the start; further parameters are dropped.
    Message();

    void Execute(ActionHandler* handler) override;
    void SetActionCount(unsigned n) override;
    void SetConditionCount(unsigned n) override;
    void SetParameterCount(unsigned n) override;
    void AddAction(Action* action) override;
    void AddCondition(ConditionInterface* condition) override;
    void AddParameter(Parameter* parameter) override;

    // The message box style for a kind: OK with the kind's icon.
    static long StyleForKind(const wxString& kind);
};

class RunProgram : public Action {
public:
    void Execute(ActionHandler* handler) override;
    void SetActionCount(unsigned n) override;
    void SetConditionCount(unsigned n) override;
    void SetParameterCount(unsigned n) override;
    void AddAction(Action* action) override;
    void AddCondition(ConditionInterface* condition) override;
    void AddParameter(Parameter* parameter) override;
};

namespace runcard {

// Starts a command line (split into words as the toolkit does for program
// launches: blanks separate, quotes group) without a shell and without
// waiting. False when the line is empty, when the program is not an
// executable file (a name without "/" is searched in $PATH) or when the
// launch fails.
bool StartProgram(const wxString& commandLine);

} // namespace runcard
