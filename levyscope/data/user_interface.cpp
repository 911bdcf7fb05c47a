/*
 * Holds the process-wide user interface: a fallback that logs messages as "caption: text" and
 * reports progress silently, until SetCurrentUi installs another.
 */
#include "levyscope/data/user_interface.h"

#include <wx/log.h>

namespace {

class LoggingUi : public UserInterface {
public:
    void ShowMessage(const wxString& text, const wxString& caption, MessageKind) override
    {
        wxLogMessage("%s: %s", caption, text);
    }
    std::unique_ptr<ProgressReporter> StartProgress(const wxString&, const wxString&, int) override
    {
        struct Silent : ProgressReporter {
            void Update(int) override {}
        };
        return std::make_unique<Silent>();
    }
};

LoggingUi g_default;
UserInterface* g_current = &g_default;

} // namespace

UserInterface& CurrentUi()
{
    return *g_current;
}

void SetCurrentUi(UserInterface* ui)
{
    // nullptr falls back to the logging one, so CurrentUi always has an object.
    g_current = ui ? ui : &g_default;
}
