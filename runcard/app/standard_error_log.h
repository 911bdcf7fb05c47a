#pragma once
// The log target of the running program: each message as one line on
// standard error, as it was logged (no time stamp, no level word). The
// toolkit's own GUI log would gather the reports and show them in modal
// message boxes; a script's problems belong where a terminal user, or a
// program that started Runcard, reads them. With "debug" the "Error Log"
// window shows them too and passes them on here.

#include <wx/log.h>

class StandardErrorLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;
};
