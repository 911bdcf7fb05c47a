#pragma once
// Names that a script declares for the command line: an option per data
// element with a command-line name, a switch per custom action with one. The
// toolkit's parser stops the program with an assertion on a short name with
// other characters than letters, digits, "_" and "?" and on a name declared
// twice, so start-up passes every name through this check first and skips
// what it refuses.

#include "runcard/elements/element_index.h"

#include <unordered_map>
#include <wx/string.h>

class ErrorInterface;

namespace runcard {

// ASCII letters, digits and "_", at least one.
bool IsValidCommandLineName(const wxString& name);

class CommandLineNames {
public:
    // Knows the program's own short names ("debug", "version", "s").
    explicit CommandLineNames(ErrorInterface* errorInterface);

    // True when the name is to be declared now. An empty name is not
    // declared (silently); an invalid name or one already declared for
    // something else is reported and skipped; a name repeated for the same
    // kind is declared once (the first element or action with it is the one
    // that the command line reaches anyway).
    bool AcceptOption(const wxString& name);
    bool AcceptSwitch(const wxString& name);

private:
    enum class Kind { Program, Option, Switch };
    bool Accept(const wxString& name, Kind kind);

    ErrorInterface* m_errorInterface;
    std::unordered_map<wxString, Kind, IdHash> m_declared;
};

} // namespace runcard
