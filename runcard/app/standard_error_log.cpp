/*
 * Writes each log message to standard error as UTF-8.
 */
#include "runcard/app/standard_error_log.h"

#include <cstdio>

void StandardErrorLog::DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&)
{
    const wxScopedCharBuffer bytes = message.utf8_str();
    std::fwrite(bytes.data(), 1, bytes.length(), stderr);
    std::fputc('\n', stderr);
    // Flushed on every line, so nothing is left waiting in the buffer.
    std::fflush(stderr);
}
