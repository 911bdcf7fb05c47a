#pragma once
// The model's message boxes and progress displays shown with the toolkit's
// own dialogs. The program installs one (SetCurrentUi) before it loads data.

#include "levyscope/data/user_interface.h"

class WxUserInterface : public UserInterface {
public:
    // A modal message box with an OK button and the caption; the kind picks
    // the icon (Plain leaves it to the toolkit's usual one).
    void ShowMessage(const wxString& text, const wxString& caption, MessageKind kind) override;
    // An application-modal progress dialog without a parent (loads run before
    // and beside the main window) that shows the elapsed time, hides itself
    // when the range is reached and closes when the answered object goes.
    std::unique_ptr<ProgressReporter> StartProgress(const wxString& title, const wxString& message,
                                                    int range) override;
};
