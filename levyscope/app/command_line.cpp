/*
 * Turns the argument array into a CommandLine by declaring the options and switches on the
 * toolkit's parser, parsing once, and reading each one back; an option that is not given stays
 * empty.
 */
#include "levyscope/app/command_line.h"

#include <string>
#include <vector>
#include <wx/cmdline.h>

namespace {

std::optional<wxString> OptionValue(const wxCmdLineParser& parser, const wxString& name)
{
    wxString value;
    if (parser.Found(name, &value))
        return value;
    return std::nullopt;
}

} // namespace

CommandLine ParseCommandLine(const wxArrayString& args)
{
    // The parser wants argv-style writable strings.
    std::vector<std::wstring> storage;
    storage.reserve(args.size());
    for (const wxString& arg : args)
        storage.push_back(arg.ToStdWstring());
    std::vector<wxChar*> argv;
    for (std::wstring& arg : storage)
        argv.push_back(arg.data());
    // A null entry ends the array as in argv; the count passed to the parser excludes it.
    argv.push_back(nullptr);

    wxCmdLineParser parser;
    parser.SetCmdLine(static_cast<int>(storage.size()), argv.data());
    parser.AddOption(wxS("h"));
    parser.AddOption(wxS("d"));
    parser.AddOption(wxS("u"));
    parser.AddOption(wxS("p"));
    parser.AddSwitch(wxS("edit"));
    parser.AddSwitch(wxS("local"));
    parser.AddSwitch(wxS("dump"));
    // The answer does not matter: an error has printed the usage text, and
    // start-up goes on with what was found.
    parser.Parse(true);

    CommandLine result;
    result.host = OptionValue(parser, wxS("h"));
    result.database = OptionValue(parser, wxS("d"));
    result.user = OptionValue(parser, wxS("u"));
    result.password = OptionValue(parser, wxS("p"));
    result.edit = parser.Found(wxS("edit"));
    result.local = parser.Found(wxS("local"));
    result.dump = parser.Found(wxS("dump"));
    return result;
}
