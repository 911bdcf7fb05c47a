#pragma once
// The few things the model asks of the user interface: a message box and a
// progress display. The windows install an implementation over the toolkit's
// dialogs; without one, messages only go to the log and progress is silent,
// and tests install a recording one.

#include <memory>
#include <wx/string.h>

enum class MessageKind { Plain, Error, Warning, Information };

class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    virtual void Update(int value) = 0;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;
    virtual void ShowMessage(const wxString& text, const wxString& caption, MessageKind kind) = 0;
    // The progress display lasts as long as the answered object.
    virtual std::unique_ptr<ProgressReporter> StartProgress(const wxString& title,
                                                            const wxString& message,
                                                            int range) = 0;
};

UserInterface& CurrentUi();
// Installs the given implementation (not owned); nullptr restores the default.
void SetCurrentUi(UserInterface* ui);
