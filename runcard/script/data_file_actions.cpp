#include "runcard/script/data_file_actions.h"

#include "runcard/elements/data_handler.h"
#include "runcard/elements/data_interface.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/data_file.h"
#include "runcard/elements/element_index.h"
#include "runcard/script/file_ops.h"
#include "runcard/script/paths.h"

#include <unordered_set>

void SaveToFile::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("SaveToFile"));
    if (!RequireParameters(1) || !RequireHandler(handler))
        return;
    DataHandler* data = GetDataHandler(handler);
    if (!data)
        return;
    const bool listed = GetParameterCount() > 1;
    std::unordered_set<wxString, runcard::IdHash> ids;
    for (unsigned i = 1; i < GetParameterCount(); ++i) {
        const wxString id = GetParameterValue(i, handler);
        if (!data->FindByID(id))
            ReportWithPrefix(wxS(": Cant find Element with ID: ") + id);
        ids.insert(id);
    }
    const wxString fileName = GetParameterValue(0, handler);
    if (fileName.empty())
        return;

    std::string bytes;
    for (DataInterface* element = data->First(); element; element = data->Next()) {
        const wxString id = element->GetID();
        if (listed && ids.find(id) == ids.end())
            continue;
        if (!runcard::AppendDataRecord(id, element->GetValues(), element->GetValue(), &bytes))
            ReportWithPrefix(wxString::Format(wxS(": Element %s not saved: a text is longer than "
                                                  "%d bytes."),
                                              id, static_cast<int>(runcard::kMaxDataText)));
    }
    switch (runcard::WriteFileAtomically(runcard::ScriptPath(fileName), bytes)) {
    case runcard::WriteResult::Written:
        break;
    case runcard::WriteResult::CannotCreate:
        ReportWithPrefix(wxS(": Cant open file: ") + fileName + wxS(" for writing."));
        break;
    case runcard::WriteResult::WriteFailed:
        ReportWithPrefix(wxS(": Cant write to file: ") + fileName);
        break;
    }
}

void LoadFromFile::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("LoadFromFile"));
    if (!RequireParameters(1) || !RequireHandler(handler))
        return;
    const wxString fileName = GetParameterValue(0, handler);
    std::string bytes;
    if (!runcard::ReadFileBytes(runcard::ScriptPath(fileName), &bytes)) {
        ReportWithPrefix(wxS(": Cant open file: ") + fileName + wxS(" for reading."));
        return;
    }
    DataHandler* data = GetDataHandler(handler);
    if (!data)
        return;
    size_t pos = 0;
    do {
        runcard::DataRecord record;
        if (!runcard::ReadDataRecord(bytes, &pos, &record)) {
            ReportWithPrefix(wxS(": File ends inside a record, load stopped: ") + fileName);
            return;
        }
        if (!data->FindByID(record.id)) {
            ReportWithPrefix(wxS(": Cant find Element:") + record.id);
            continue;
        }
        // Each step may fire the element's triggers, which may close its
        // window; look it up again rather than keep a pointer across.
        if (DataInterface* element = data->FindByID(record.id))
            element->ClearValues();
        for (const wxString& value : record.values) {
            if (DataInterface* element = data->FindByID(record.id))
                element->AddValue(value);
        }
        if (record.hasCurrent) {
            if (DataInterface* element = data->FindByID(record.id))
                element->SetValue(record.current);
        }
    } while (pos < bytes.size());
}
