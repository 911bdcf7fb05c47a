/*
 * Checks command-line names before they are declared. A name must consist of ASCII letters, digits
 * or "_", and each name belongs to one kind only. The program's own names are reserved from
 * construction.
 */
#include "runcard/script/command_line_names.h"

#include "runcard/app/error_interface.h"

namespace runcard {

bool IsValidCommandLineName(const wxString& name)
{
    if (name.empty())
        return false;
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it) {
        // Code points are compared directly, so a letter outside ASCII such as "é" makes the name
        // invalid.
        const wxUniChar::value_type c = (*it).GetValue();
        const bool ok = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
                        (c >= L'0' && c <= L'9') || c == L'_';
        if (!ok)
            return false;
    }
    return true;
}

CommandLineNames::CommandLineNames(ErrorInterface* errorInterface)
    : m_errorInterface(errorInterface)
{
    // Reserved as Program, so an option or switch with one of these names is reported as already
    // in use.
    for (const wchar_t* name : {L"debug", L"version", L"s"})
        m_declared.emplace(name, Kind::Program);
}

bool CommandLineNames::AcceptOption(const wxString& name)
{
    return Accept(name, Kind::Option);
}

bool CommandLineNames::AcceptSwitch(const wxString& name)
{
    return Accept(name, Kind::Switch);
}

bool CommandLineNames::Accept(const wxString& name, Kind kind)
{
    if (name.empty())
        return false;
    if (!IsValidCommandLineName(name)) {
        if (m_errorInterface)
            m_errorInterface->Report(wxS("Command line name skipped: ") + name +
                                     wxS(" (only letters, digits and _ are allowed)."));
        return false;
    }
    auto declared = m_declared.find(name);
    // A declared name is never declared again, and only a clash between different kinds is
    // reported. For example, two switches named "run" give one declaration and no report.
    if (declared != m_declared.end()) {
        if (declared->second != kind && m_errorInterface)
            m_errorInterface->Report(wxS("Command line name skipped: ") + name +
                                     wxS(" (already in use)."));
        return false;
    }
    m_declared.emplace(name, kind);
    return true;
}

} // namespace runcard
