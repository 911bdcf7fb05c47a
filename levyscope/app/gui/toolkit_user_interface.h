#pragma once
// The model's user interface (levyscope/data/user_interface.h) over the
// toolkit's message box and progress dialog.

#include "levyscope/data/user_interface.h"

class ToolkitUserInterface : public UserInterface {
public:
    void ShowMessage(const wxString& text, const wxString& caption, MessageKind kind) override;
    std::unique_ptr<ProgressReporter> StartProgress(const wxString& title, const wxString& message,
                                                    int range) override;
};

// The message box style for a kind: an OK button, with the kind's icon
// (a plain box asks for none and gets the toolkit's default).
long MessageBoxStyle(MessageKind kind);

// Installs one ToolkitUserInterface for the rest of the run.
void InstallToolkitUserInterface();
