#include "levyscope/app/gui/levyscope_app.h"

#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/app/gui/startup_windows.h"
#include "levyscope/app/settings_file.h"

bool LevyscopeApp::OnInit()
{
    // The toolkit's own command-line handling (wxApp::OnInit) is not used:
    // its -h would take the host option's place.
    return StartLevyscope(argv.GetArguments(), LevyscopeSettingsPath(), &CreateMainFrame);
}

int LevyscopeApp::OnExit()
{
    return 0;
}
