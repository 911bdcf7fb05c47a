// The element data file as the script action "LoadData" reads it, into
// window-less values "S", "AB" and "Name". Whatever loads saves ("SaveData")
// to a file that loads and saves to the same bytes again; and every record
// that reads, written back, reads as the same record.
#include "runcard/elements/data_handler.h"
#include "runcard/elements/simple_string.h"
#include "runcard/script/action.h"
#include "runcard/script/action_factory.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/data_file.h"
#include "runcard/script/file_ops.h"
#include "runcard/script/parameter_factory.h"
#include "runcard_fuzz.h"

namespace {

// The registries and the three values, wired as start-up wires them.
struct Values {
    // Every registry reports to the one silent sink, the action handler and parameter factory
    // share the one DataHandler, and the three values are added to it, so a LoadData or SaveData
    // action finds S, AB and Name there.
    Values()
    {
        actions.SetDataHandler(&data);
        actions.SetErrorInterface(&sink);
        data.SetErrorInterface(&sink);
        actionFactory.SetActionHandler(&actions);
        actionFactory.SetErrorInterface(&sink);
        parameters.SetErrorInterface(&sink);
        parameters.SetDataHandler(&data);
        for (SimpleString* value : {&s, &ab, &name})
            data.AddElement(value);
    }

    // Creates the unnamed action of the given type, gives it one TEXT parameter holding the path,
    // and executes it against the handler; the check aborts the run if the factory produces no
    // current action.
    void Run(ActionType type, const std::string& path)
    {
        fuzz::Check(actionFactory.CreateAction(type, wxString()) && actionFactory.GetCurrent(),
                    "the action is made");
        Action* action = actionFactory.GetCurrent();
        actionFactory.SetParameterCount(1);
        actionFactory.AddParameter(parameters.CreateParameter(wxString::FromUTF8(path), TEXT));
        action->Execute(&actions);
    }

    fuzz::SilentSink sink;
    ActionHandler actions;
    DataHandler data;
    ActionFactory actionFactory;
    ParameterFactory parameters;
    SimpleString s{wxS("S")};
    SimpleString ab{wxS("AB")};
    SimpleString name{wxS("Name")};
};

// hasCurrent is left out here; the caller checks it on the reread record separately.
bool SameRecord(const runcard::DataRecord& a, const runcard::DataRecord& b)
{
    return a.id == b.id && a.values == b.values && a.current == b.current;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // These bytes become the file that both the record walk below and the LoadData pass read.
    const std::string input = fuzz::WriteScratchFile("values.dat", data, size);

    // Record by record, as the action reads them.
    runcard::FileReader in;
    fuzz::Check(in.Open(wxString::FromUTF8(input)), "the file opens");
    // Reads records until one fails or the reader reaches the end; each record read is written
    // alone to record.dat and must read back equal, with nothing left after it.
    do {
        runcard::DataRecord record;
        if (!runcard::ReadDataRecord(in, &record))
            break;
        // AppendDataRecord takes a wxArrayString, so the record's values are moved into one.
        wxArrayString values;
        for (const wxString& value : record.values)
            values.Add(value);
        std::string bytes;
        fuzz::Check(runcard::AppendDataRecord(record.id, values, record.current, &bytes),
                    "a record read can be written");
        const std::string again = fuzz::WriteScratchFile("record.dat",
                                                        reinterpret_cast<const uint8_t*>(bytes.data()),
                                                        bytes.size());
        runcard::FileReader written;
        runcard::DataRecord reread;
        fuzz::Check(written.Open(wxString::FromUTF8(again)) && runcard::ReadDataRecord(written, &reread) &&
                        reread.hasCurrent && SameRecord(record, reread) && written.AtEnd(),
                    "a record written back reads as the same record");
    } while (!in.AtEnd());

    const std::string first = fuzz::ScratchPath("first.dat");
    const std::string second = fuzz::ScratchPath("second.dat");
    {
        // Each pass gets a fresh Values so nothing loaded in the first pass carries into the
        // second; the first save is compared with the save of its own reload, not with the input,
        // which need not be in saved form.
        Values values;
        values.Run(LOAD_DATA, input);
        values.Run(SAVE_DATA, first);
    }
    {
        Values values;
        values.Run(LOAD_DATA, first);
        values.Run(SAVE_DATA, second);
    }
    fuzz::Check(fuzz::ReadWholeFile(first) == fuzz::ReadWholeFile(second),
                "saved values load and save to the same bytes");
    return 0;
}
