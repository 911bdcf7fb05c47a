#pragma once
// The main window in database mode with the mercenary system on and the
// switch -edit, over the demo data in a database of its own on the
// throwaway server (data version 1, the lock free).

#include <string>
#include <vector>
#include <wx/event.h>
#include <wx/string.h>

#include "tests/levyscope/data/recording_ui.h"
#include "tests/levyscope/ui/dialog_fixtures.h"
#include "frame_fixtures.h"
#include "temp_dir.h"
#include "test_database.h"

class LevyscopeFrame;
class MercenaryList;

namespace frametest {

using Rows = std::vector<std::vector<std::string>>;

// The question that closing, leaving Edit Mode and the menu ask before the
// mercenary data go to the database.
inline const std::string kExportQuestion = "Export Mercenary Data to Database ?.";

class EditModeTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The database holds the demo data and nothing else.
    void ReloadDemo();
    // Made and loaded as start-up makes it (remoteUser as given); the
    // messages of loading are expected into `shown` when it is given.
    LevyscopeFrame* Open(const wxString& remoteUser = wxS("tester"), ShownMessage* shown = nullptr);

    Rows LockRow();
    void SetLockRow(const std::string& user, const std::string& version);
    // "descr_mercenaries.txt" of the mercenary data as another program
    // loads them from the tables now.
    std::string SecondProgramsFile();
    // Marks the mercenary data a frame holds (in memory only), to tell
    // whether they were rebuilt.
    static void MarkModel(LevyscopeFrame* frame);
    static bool IsMarked(LevyscopeFrame* frame);

    TempDir folder_;
    dialogtest::WorkingFolder inFolder_{folder_.path()};
    RecordingUi ui_;
    LogRecorder log_;
};

// A main window opened over the demo data, with its mercenary data and both
// editors built.
class OpenedFrameTest : public EditModeTest {
protected:
    void SetUp() override;
    // A command event of the protocol, handled before this returns.
    void SendEvent(wxEventType type, int id, const wxString& name = wxString());

    LevyscopeFrame* frame = nullptr;
    MercenaryList* model = nullptr;
};

} // namespace frametest
