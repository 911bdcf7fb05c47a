/*
 * Turns each toolkit assert into a non-fatal failure of the running test, reported at the assert's
 * own file and line; the program goes on.
 */
#include "wx_asserts.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assert in " << func.utf8_string() << ": "
                                          << cond.utf8_string() << " " << msg.utf8_string();
}

} // namespace

void InstallAssertsAsTestFailures()
{
    wxSetAssertHandler(FailOnAssert);
}
