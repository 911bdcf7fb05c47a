/*
 * Implements the two data-file actions over the elements of the handler's DataHandler. SaveToFile
 * walks the elements in the handler's order, encodes each chosen one with
 * runcard::AppendDataRecord and streams it into a runcard::AtomicFile, which replaces the target
 * only at Commit. LoadFromFile reads records with runcard::ReadDataRecord and applies each to the
 * element with the same ID.
 */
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
    // With only a file name every element is saved; any ID parameter switches to saving just the
    // listed ones, even when none of them is found.
    const bool listed = GetParameterCount() > 1;
    std::unordered_set<wxString, runcard::IdHash> ids;
    for (unsigned i = 1; i < GetParameterCount(); ++i) {
        const wxString id = GetParameterValue(i, handler);
        if (!data->FindByID(id))
            ReportWithPrefix(wxS(": Cant find Element with ID: ") + id);
        ids.insert(id);
    }
    const wxString fileName = GetParameterValue(0, handler);
    // Reached after the IDs are checked, so unknown IDs are still reported when the file name is
    // empty.
    if (fileName.empty())
        return;

    runcard::AtomicFile out;
    if (!out.Open(runcard::ScriptPath(fileName))) {
        ReportWithPrefix(wxS(": Cant open file: ") + fileName + wxS(" for writing."));
        return;
    }
    // Reused for every element; cleared before each append because AppendDataRecord adds to what
    // is already there.
    std::string record;
    for (DataInterface* element = data->First(); element; element = data->Next()) {
        const wxString id = element->GetID();
        if (listed && ids.find(id) == ids.end())
            continue;
        record.clear();
        if (runcard::AppendDataRecord(id, element->GetValues(), element->GetValue(), &record))
            out.Write(record);
        else
            ReportWithPrefix(wxString::Format(wxS(": Element %s not saved: a text is longer than "
                                                  "%d bytes."),
                                              id, static_cast<int>(runcard::kMaxDataText)));
    }
    if (!out.Commit())
        ReportWithPrefix(wxS(": Cant write to file: ") + fileName);
}

void LoadFromFile::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("LoadFromFile"));
    if (!RequireParameters(1) || !RequireHandler(handler))
        return;
    const wxString fileName = GetParameterValue(0, handler);
    runcard::FileReader in;
    if (!in.Open(runcard::ScriptPath(fileName))) {
        ReportWithPrefix(wxS(": Cant open file: ") + fileName + wxS(" for reading."));
        return;
    }
    DataHandler* data = GetDataHandler(handler);
    if (!data)
        return;
    runcard::DataRecord record;
    // A do-while, so one record is read even from an empty file; its empty ID then goes through
    // the lookup below.
    do {
        if (!runcard::ReadDataRecord(in, &record)) {
            ReportWithPrefix(wxS(": File ends inside a record, load stopped: ") + fileName);
            // Records before this one have already been applied and stay so.
            return;
        }
        if (!data->FindByID(record.id)) {
            ReportWithPrefix(wxS(": Cant find Element:") + record.id);
            // Inside a do-while, continue jumps to the AtEnd check, so the load goes on with the
            // next record.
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
    } while (!in.AtEnd());
}
