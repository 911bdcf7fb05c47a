/*
 * Runs the ReplaceText action. It reads the target's text from the data element with that ID, or
 * else from the file at ScriptPath(target), applies each search and replacement pair in order, and
 * writes the result back to the same place.
 */
#include "runcard/script/replace_action.h"

#include "runcard/elements/data_handler.h"
#include "runcard/elements/data_interface.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/file_ops.h"
#include "runcard/script/paths.h"
#include "runcard/script/text.h"

void Replace::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("Replace"));
    if (!RequireParameters(3) || !RequireHandler(handler))
        return;
    const wxString target = GetParameterValue(0, handler);
    DataHandler* data = handler->GetDataHandler();
    if (!data) {
        ReportWithPrefix(wxS(": Cant get DataHandler"));
        return;
    }

    // An element with the ID takes precedence over a file of the same name.
    const bool onElement = data->FindByID(target) != nullptr;
    const wxString path = runcard::ScriptPath(target);
    wxString text;
    runcard::TextEncoding encoding = runcard::TextEncoding::Utf8;
    if (onElement) {
        text = data->FindByID(target)->GetValue();
    } else {
        std::string bytes;
        if (!runcard::ReadFileBytes(path, &bytes)) {
            ReportWithPrefix(wxS(": Cant open file: ") + target + wxS("or find Element with such ID"));
            return;
        }
        // An empty file is left alone with no report.
        if (bytes.empty())
            return;
        if (bytes.find('\0') != std::string::npos) {
            ReportWithPrefix(wxS(": File holds a zero byte, left unchanged: ") + target);
            return;
        }
        text = runcard::DecodeTextFile(bytes, &encoding);
    }

    const unsigned count = GetParameterCount();
    // The target plus whole pairs is an odd count, so an even count means a last flag: four
    // parameters are target, one pair and the flag; three are target and one pair.
    const bool hasFlag = count % 2 == 0;
    const bool reportMissing = hasFlag && GetParameterValue(count - 1, handler) == wxS("True");
    const unsigned end = hasFlag ? count - 1 : count;
    // Pairs run in order on the same text, so a later search sees the earlier replacements.
    for (unsigned i = 1; i + 1 < end; i += 2) {
        const wxString search = GetParameterValue(i, handler);
        const wxString replacement = GetParameterValue(i + 1, handler);
        // An empty search text occurs nowhere.
        const bool found = !search.empty() && text.Replace(search, replacement) > 0;
        if (!found && reportMissing)
            ReportWithPrefix(wxS(": Cant find string: ") + search + wxS("in source ") + target);
    }

    if (onElement) {
        // Looked up again, so a missing element is skipped.
        if (DataInterface* element = data->FindByID(target))
            element->SetValue(text);
        return;
    }
    std::string bytes;
    // Fails when, for example, a one-byte-per-character file gains a character above 0xFF.
    if (!runcard::EncodeTextFile(text, encoding, &bytes)) {
        ReportWithPrefix(wxS(": Replacement does not fit the file's encoding, left unchanged: ") +
                         target);
        return;
    }
    switch (runcard::WriteFileAtomically(path, bytes)) {
    case runcard::WriteResult::Written:
        break;
    case runcard::WriteResult::CannotCreate:
        ReportWithPrefix(wxS(": Cant open file: ") + target + wxS(" for write"));
        break;
    case runcard::WriteResult::WriteFailed:
        ReportWithPrefix(wxS(": Cant write to file: ") + target);
        break;
    }
}
