#pragma once
// "SaveData" and "LoadData": the values of data elements to and from the
// element data file (see data_file.h).
//   "SaveData" file name; optionally the IDs of the elements to save (all
//              data elements without). Records follow the DataHandler's
//              order. The file is written through a temporary file, so a
//              failed save leaves the old file; an element with a text too
//              long for the format is left out with a report.
//   "LoadData" file name. Each record is checked whole before it is applied
//              (values cleared, values added, current value set), so a
//              record cut short by the end of the file changes nothing and
//              ends the load.

#include "runcard/script/predefined_action.h"

class SaveToFile : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};

class LoadFromFile : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};
