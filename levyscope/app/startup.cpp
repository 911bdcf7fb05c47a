/*
 * Runs start-up in a fixed order. It parses the command line, seeds the connection from its
 * options, opens the settings and decides the plan. In database mode it then reads the connection
 * settings, connects, follows redirects and writes the result back, all before the frame is made.
 * The frame is then loaded, configured and shown. Each failure answers false at once.
 */
#include "levyscope/app/startup.h"

#include "levyscope/app/command_line.h"
#include "levyscope/app/connection.h"
#include "levyscope/app/settings_file.h"
#include "levyscope/app/startup_plan.h"

bool RunStartup(const wxArrayString& args, const wxString& settingsPath,
                const StartupFrameFactory& createFrame)
{
    const CommandLine commandLine = ParseCommandLine(args);

    // The options only fill the values until the settings keys replace them.
    ConnectionSettings connection;
    connection.host = commandLine.host.value_or(wxString());
    connection.database = commandLine.database.value_or(wxString());
    connection.user = commandLine.user.value_or(wxString());
    connection.password = commandLine.password.value_or(wxString());

    // Closed, and saved when written, when it goes out of scope on any path.
    SettingsFile settings(settingsPath);
    // Decide reads the settings before WriteBackConnection writes to them, so the plan reflects
    // the file as it was at this start.
    const StartupPlan plan = Decide(commandLine, settings);

    if (!plan.localFiles) {
        if (!ReadConnectionSettings(settings, connection))
            return false;
        if (!ConnectAndFollowRedirects(connection))
            return false;
        WriteBackConnection(settings, connection, plan.remoteUser);
    }

    MainFrameOptions options;
    options.remoteUser = plan.remoteUser;
    options.editAllowed = plan.editAllowed;
    options.localFiles = plan.localFiles;
    options.mercenarySystem = plan.mercenarySystem;
    std::unique_ptr<StartupFrame> frame = createFrame ? createFrame(options) : nullptr;
    if (!frame)
        return false;

    // On a failed load, the frame is discarded and the settings are closed here, so any
    // written-back connection is saved before false reaches the caller.
    if (!frame->CreateControlsAndLoad()) {
        frame->Discard();
        settings.Close();
        return false;
    }
    if (plan.readOnly)
        frame->SetReadOnly(true);
    if (plan.dump)
        frame->SaveAllData();
    frame->SetHighlight(plan.highlight.red, plan.highlight.green, plan.highlight.blue,
                        plan.highlight.transparency);
    frame->ShowAsTopWindow();
    // The result is ignored: a failed save has been logged, and the program runs on.
    settings.Close();
    return true;
}
