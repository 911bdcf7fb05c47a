#pragma once
// A log target that writes each message as one line on standard error, as
// it was logged (no time stamp, no level word), so that a terminal user, or
// a program that started Runcard, reads a script's problems there too. The
// running program chains it in front of the toolkit's own target, which
// shows them to the user (runcard::InstallProgramLog).

#include <wx/log.h>

class StandardErrorLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;
};
