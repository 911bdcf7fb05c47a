/*
 * Captures what the model would show the user so tests can inspect it afterwards. Constructing the
 * object makes it the current UserInterface through SetCurrentUi, and destroying it sets the
 * current one back to null. ShowMessage appends to messages. StartProgress appends a Progress
 * entry and returns a Reporter that writes into that entry.
 */
#pragma once
// A UserInterface that records every message box and progress display the
// model asks for, installed for the lifetime of the object.

#include <memory>
#include <string>
#include <vector>

#include "levyscope/data/user_interface.h"

class RecordingUi : public UserInterface {
public:
    struct Message {
        wxString text;
        wxString caption;
        MessageKind kind;
    };
    struct Progress {
        wxString title;
        wxString message;
        int range = 0;
        std::vector<int> updates;
        bool closed = false;
    };

    RecordingUi() { SetCurrentUi(this); }
    ~RecordingUi() override { SetCurrentUi(nullptr); }

    void ShowMessage(const wxString& text, const wxString& caption, MessageKind kind) override
    {
        messages.push_back({text, caption, kind});
    }

    std::unique_ptr<ProgressReporter> StartProgress(const wxString& title, const wxString& message,
                                                    int range) override
    {
        progress.push_back({title, message, range, {}, false});
        // The reporter keeps an index rather than a pointer because later StartProgress calls may
        // reallocate progress. The RecordingUi must outlive every reporter, whose destructor marks
        // its entry closed.
        return std::make_unique<Reporter>(*this, progress.size() - 1);
    }

    std::vector<Message> messages;
    std::vector<Progress> progress;

private:
    struct Reporter : ProgressReporter {
        Reporter(RecordingUi& ui, size_t index) : ui(ui), index(index) {}
        ~Reporter() override { ui.progress[index].closed = true; }
        void Update(int value) override { ui.progress[index].updates.push_back(value); }
        RecordingUi& ui;
        size_t index;
    };
};
