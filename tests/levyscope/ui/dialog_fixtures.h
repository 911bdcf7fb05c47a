#pragma once
// Shared pieces of the dialog tests: unit records, a working folder switched
// for one test, small pictures written as files, the rows of a list control,
// and list events as the toolkit would send them.

#include <memory>
#include <string>
#include <vector>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/string.h>

#include "levyscope/data/unit_record.h"

class wxWindow;

namespace dialogtest {

// A record with the given name (ASCII), numbers and flags.
UnitRecord Unit(const char* name, int complex = 0, int level = 0, int edu = 0,
                std::vector<uint8_t> flags = {});
std::unique_ptr<std::vector<UnitRecord>> Units(std::vector<UnitRecord> units);

// Makes a folder the working folder for the object's life and then restores
// the previous one (card and About pictures are read relative to it).
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    wxString previous_;
};

// Lets the test itself read and write JPEG files.
void EnsureJpegHandler();
// A picture of one colour.
wxImage SolidImage(int width, int height, const wxColour& colour);
// Writes a picture in a format the toolkit writes (folders made as needed).
void WritePicture(const std::string& path, const wxImage& image, wxBitmapType type);

// Column-0 text of every row, top to bottom, and the text of one column.
std::vector<std::string> RowTexts(const wxListCtrl& list, int column = 0);
// The record a row carries as item data.
const UnitRecord* RowRecord(const wxListCtrl& list, long row);

// Sends a list event of the given type from the list, as a click or key
// press would (row index, column or key code set as the type needs), and
// handles what follows.
void SendListEvent(wxListCtrl& list, wxEventType type, long row = -1, int column = -1, int keyCode = 0);
// Selects a row the way a click does: the state changes, then the event.
void ClickRow(wxListCtrl& list, long row);
// Sends the close-box event to a window, as the window manager would.
void SendCloseBox(wxWindow& window);

// The clipboard's plain text, or "<none>" when it holds none.
std::string ClipboardText();
void PutOnClipboard(const wxString& text);

// The direct child of a window with that id, or nullptr.
wxWindow* ChildById(wxWindow& parent, int id);

} // namespace dialogtest
