#pragma once
// Shared pieces of the main window tests: a tiny world written as the local
// data files and map pictures (every province's place on the map known),
// the generated demo data, the main window made as start-up makes it, and
// the events a user's clicks and choices send.

#include <string>
#include <vector>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/string.h>
#include <wx/testing.h>

#include "levyscope/data/colour.h"

class LevyscopeFrame;
class wxComboBox;
class wxWindow;

namespace frametest {

std::string Utf8(const wxString& text);

// Four provinces on a 200 x 100 map (the data map is half that size):
//   Ardena  top left      Belmor  top right
//   Corvia  bottom left   Dunhold bottom middle, and no province (black)
//   bottom right.
// Three factions, listed out of order: "Zeta Realm" (key zeta, homeland
// Ardena, expansion Belmor), "alpha league" (alpha, no government) and
// "Beta Empire" (beta, homeland Corvia).
struct TinyWorld {
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;
    // A point of the shown map inside each province, and one outside all.
    static constexpr int kArdenaX = 30, kArdenaY = 20;
    static constexpr int kBelmorX = 150, kBelmorY = 20;
    static constexpr int kCorviaX = 30, kCorviaY = 80;
    static constexpr int kDunholdX = 120, kDunholdY = 80;
    static constexpr int kNowhereX = 180, kNowhereY = 80;

    // Writes Data/*.{fd,pd,gd,ud}, showmap.png, datamap.png and maptext.png.
    static void Write(const std::string& folder);
};

// The generated demo data (levyscope-demo-data, small sizes), made once per
// test program and copied into the given folder.
void CopyDemoData(const std::string& folder);
// The SQL that fills a database with the same demo data.
std::string DemoSql();

// The main window made as start-up makes it (no parent, id 1, title
// "levyscope"); not yet built or loaded.
LevyscopeFrame* MakeFrame(bool editAllowed, bool localFiles, bool mercenarySystem,
                          const wxString& remoteUser = wxS("tester"));
// Made, built and loaded; fails the test when loading fails.
LevyscopeFrame* LoadedFrame(bool editAllowed, bool localFiles = true, bool mercenarySystem = false);

// Chooses an entry of a combo box as the user would: selection, then event.
void ChooseEntry(wxComboBox* combo, const wxString& text);
// A menu command; for a check item the mark is set first, as the toolkit
// sets it before the event.
void SendMenu(LevyscopeFrame* frame, int id);
void SendCheckMenu(LevyscopeFrame* frame, int id, bool checked);
// Closes the main window by "Exit" from the menu, or by its close box (a
// close the window may refuse).
void CloseFrame(LevyscopeFrame* frame, bool viaMenu);
// A left or right click on the map at a point of the shown picture.
void ClickMap(LevyscopeFrame* frame, int x, int y, bool right = false);
// A key released with or without Ctrl held, as the map hands it on.
void PressKey(LevyscopeFrame* frame, int keyCode, bool control);

std::string StatusField(LevyscopeFrame* frame, int field);
// A combo box's entries, top to bottom.
std::vector<std::string> Items(const wxComboBox* combo);
// The pixels the map shows right now.
std::vector<unsigned char> ShownPixels(LevyscopeFrame* frame);

// What an expected message box showed (answered with OK).
struct ShownMessage {
    int count = 0;
    std::vector<std::string> texts;
    std::string caption; // of the last one
    std::vector<std::string> captions;
    long style = 0;      // of the last one
};
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    explicit ExpectMessage(ShownMessage* shown) : shown_(shown) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    ShownMessage* shown_;
};

// A message box answered with the given button (wxID_YES, wxID_NO, wxID_OK),
// what it showed added to the record.
class AnswerMessage : public wxExpectModalBase<wxMessageDialog, AnswerMessage> {
public:
    AnswerMessage(ShownMessage* shown, int answer) : shown_(shown), answer_(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    ShownMessage* shown_;
    int answer_;
};

// Collects what is logged while it lives (the toolkit reports unreadable
// pictures there).
class LogRecorder : public wxLog {
public:
    LogRecorder();
    ~LogRecorder() override;
    std::vector<std::string> errors;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override;

private:
    wxLog* previous_;
};

} // namespace frametest
