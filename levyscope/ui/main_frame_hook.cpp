// Start-up makes the main window through this hook (levyscope/app/gui).
#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/ui/main_frame.h"

std::unique_ptr<StartupFrame> CreateMainFrame(const MainFrameOptions& options)
{
    return MakeStartupFrame<LevyscopeFrame>(options);
}
