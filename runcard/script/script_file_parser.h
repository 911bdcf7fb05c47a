#pragma once
// A reader of script files: reads one file and builds what it describes
// through the factories it was given.

#include <wx/string.h>

class ScriptFileParser {
public:
    virtual ~ScriptFileParser();
    // True when the file was loaded and read to its end; every problem met
    // on the way has been reported, and what was built before it stays.
    virtual bool Parse(const wxString& fileName) = 0;
    // True when everything the reader needs has been given.
    virtual bool CheckInitialized() = 0;
};
