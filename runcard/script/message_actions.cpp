/*
 * Implements the "MessageBox" and "RunProgram" actions and the launcher behind the latter. Both
 * keep only parameters, which are evaluated in Execute, so they see element values at that moment;
 * nested actions and counts are ignored, and each condition handed over is deleted. RunProgram
 * joins its values into one command line, and StartProgram splits it into words, confirms that the
 * program is an executable regular file, then launches it without waiting.
 */
#include "runcard/script/message_actions.h"

#include "runcard/script/action_handler.h"
#include "runcard/script/condition.h"
#include "runcard/script/message_box_interface.h"
#include "runcard/script/parameter.h"

#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <wx/cmdline.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

Message::Message()
{
    // Three slots exist before any parameter is added; SetParameterCount leaves them as they are.
    m_parameters.SetCount(3);
}

void Message::SetActionCount(unsigned) {}
void Message::SetConditionCount(unsigned) {}
void Message::SetParameterCount(unsigned) {}
void Message::AddAction(Action*) {}

void Message::AddCondition(ConditionInterface* condition)
{
    delete condition;
}

void Message::AddParameter(Parameter* parameter)
{
    m_parameters.Add(std::unique_ptr<Parameter>(parameter));
}

long Message::StyleForKind(const wxString& kind)
{
    // Exact comparison: "error" in lower case gets the warning icon.
    if (kind == wxS("ERROR"))
        return wxOK | wxICON_ERROR;
    if (kind == wxS("QUESTION"))
        return wxOK | wxICON_QUESTION;
    if (kind == wxS("INFORMATION"))
        return wxOK | wxICON_INFORMATION;
    return wxOK | wxICON_WARNING;
}

void Message::Execute(ActionHandler* handler)
{
    wxString texts[3];
    for (unsigned i = 0; i < 3; ++i) {
        if (Parameter* parameter = m_parameters.Get(i))
            texts[i] = parameter->GetValue(handler);
    }
    MessageBoxInterface* box = handler ? handler->GetMessageBoxInterface() : nullptr;
    // Slot 1 is the text and slot 0 the caption; without a handler or an interface nothing is
    // shown and nothing is reported.
    if (box)
        box->ShowMessageBox(texts[1], texts[0], StyleForKind(texts[2]));
}

void RunProgram::SetActionCount(unsigned) {}
void RunProgram::SetConditionCount(unsigned) {}

void RunProgram::SetParameterCount(unsigned n)
{
    m_parameters.SetCount(n);
}

void RunProgram::AddAction(Action*) {}

void RunProgram::AddCondition(ConditionInterface* condition)
{
    delete condition;
}

void RunProgram::AddParameter(Parameter* parameter)
{
    m_parameters.Add(std::unique_ptr<Parameter>(parameter));
}

void RunProgram::Execute(ActionHandler* handler)
{
    if (m_parameters.Count() == 0) {
        Report(wxS("RunProgram Action requires minimum 1 parameter: program path"));
        return;
    }
    wxString commandLine;
    // Joined without separators: "/bin/ls" and "$s-l" give "/bin/ls -l", the "$s" having become a
    // blank when the literal was stored.
    for (unsigned i = 0; i < m_parameters.Count(); ++i) {
        if (Parameter* parameter = m_parameters.Get(i))
            commandLine += parameter->GetValue(handler);
    }
    if (!runcard::StartProgram(commandLine))
        Report(wxS("RunProgram: Cant start program: ") + commandLine);
}

namespace runcard {
namespace {

bool IsExecutableFile(const wxString& path)
{
    const wxCharBuffer native = path.fn_str();
    struct stat info;
    // stat follows symbolic links, and S_ISREG rejects directories that access would pass. A path
    // with no native encoding gives no data and counts as not found.
    return native.data() && ::stat(native.data(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(native.data(), X_OK) == 0;
}

// Where the launch will find the program, as the system's exec does.
bool FindProgram(const wxString& program)
{
    if (program.empty())
        return false;
    if (program.Find(L'/') != wxNOT_FOUND)
        return IsExecutableFile(program);
    wxString path;
    if (!wxGetEnv(wxS("PATH"), &path))
        path = wxS("/usr/local/bin:/usr/bin:/bin");
    // Empty entries are kept and mean the current directory, as exec treats them: "/bin::/usr/bin"
    // tries "/bin", "." and "/usr/bin".
    const wxArrayString folders = wxStringTokenize(path, wxS(":"), wxTOKEN_RET_EMPTY_ALL);
    for (const wxString& folder : folders) {
        if (IsExecutableFile((folder.empty() ? wxString(wxS(".")) : folder) + wxS("/") + program))
            return true;
    }
    return false;
}

} // namespace

bool StartProgram(const wxString& commandLine)
{
    // A launch reports a program that cannot be executed only from the child
    // process, too late to tell; so the program is looked for first.
    const wxArrayString words = wxCmdLineParser::ConvertStringToArgs(commandLine, wxCMD_LINE_SPLIT_UNIX);
    if (words.empty() || !FindProgram(words[0]))
        return false;
    std::vector<const wchar_t*> argv;
    for (const wxString& word : words)
        argv.push_back(word.wx_str());
    argv.push_back(nullptr);
    // An asynchronous launch returns the child's process ID, or 0 when it fails.
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

} // namespace runcard
