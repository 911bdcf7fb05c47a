#pragma once
// Levyscope's command line in the toolkit's Unix syntax:
//   -h host  -d database  -u user  -p password  -edit  -local  -dump
// The long-looking names are short option names of the toolkit's parser,
// which matches the longest declared name at the start of each argument, so
// "-edit" is the switch edit and "-dfoo" is the option d with value "foo".

#include <optional>
#include <wx/arrstr.h>
#include <wx/string.h>

struct CommandLine {
    std::optional<wxString> host;
    std::optional<wxString> database;
    std::optional<wxString> user;
    std::optional<wxString> password;
    bool edit = false;   // allows "Edit Mode"; forces database mode
    bool local = false;  // the main window is made read-only after loading
    bool dump = false;   // forces database mode; all data saved to the local files after loading
};

// args[0] is the program's name, as in argv. A command line the parser
// rejects prints its usage text; what was recognised before the error is kept.
CommandLine ParseCommandLine(const wxArrayString& args);
