/*
 * Reports go to the active log as messages.
 */
#include "runcard/app/wx_error_interface.h"

#include <wx/log.h>

void WxErrorInterface::Report(const wxString& message)
{
    // The "%s" format keeps any percent signs in the message literal.
    wxLogMessage(wxS("%s"), message);
}
