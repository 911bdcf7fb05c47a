/*
 * Helpers shared by the dialog tests: they build unit records, switch the working folder for one
 * scope, and make and write small pictures. They also read a list's rows and the records behind
 * them, and feed list, close-box and clipboard traffic through the toolkit's own event processing.
 * Each event sender pumps pending events afterwards, so work a handler posts has run before the
 * test checks the result.
 */
#include "dialog_fixtures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/filefn.h>
#include <wx/window.h>

#include "gui_test.h"

namespace dialogtest {

UnitRecord Unit(const char* name, int complex, int level, int edu, std::vector<uint8_t> flags)
{
    UnitRecord unit{wxString::FromAscii(name)};
    unit.SetMicComplex(complex);
    unit.SetMicLevel(level);
    unit.SetEdu(edu);
    // An empty vector leaves the record's own default flags in place instead of clearing them.
    if (!flags.empty())
        unit.SetFlags(std::move(flags));
    return unit;
}

std::unique_ptr<std::vector<UnitRecord>> Units(std::vector<UnitRecord> units)
{
    return std::make_unique<std::vector<UnitRecord>>(std::move(units));
}

// The current folder is saved before switching. If the switch fails, the test is marked failed,
// but the destructor still restores the saved folder.
WorkingFolder::WorkingFolder(const std::string& path) : previous_(wxGetCwd())
{
    EXPECT_TRUE(wxSetWorkingDirectory(wxString::FromUTF8(path))) << path;
}

WorkingFolder::~WorkingFolder()
{
    wxSetWorkingDirectory(previous_);
}

wxImage SolidImage(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

void EnsureJpegHandler()
{
    // The check makes repeated calls register the handler only once.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
}

void WritePicture(const std::string& path, const wxImage& image, wxBitmapType type)
{
    EnsureJpegHandler();
    // Parent folders are made first, since the picture is written to a path that need not exist
    // yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), type)) << path;
}

std::vector<std::string> RowTexts(const wxListCtrl& list, int column)
{
    std::vector<std::string> texts;
    for (long row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column).utf8_string());
    return texts;
}

const UnitRecord* RowRecord(const wxListCtrl& list, long row)
{
    // Item data holds a record's address as an integer. A row whose data was never set reads back
    // as nullptr.
    return reinterpret_cast<const UnitRecord*>(list.GetItemData(row));
}

void SendListEvent(wxListCtrl& list, wxEventType type, long row, int column, int keyCode)
{
    wxListEvent event(type, list.GetId());
    event.SetEventObject(&list);
    event.SetIndex(row);
    event.SetColumn(column);
    event.SetKeyCode(keyCode);
    list.ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void ClickRow(wxListCtrl& list, long row)
{
    list.SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    SendListEvent(list, wxEVT_LIST_ITEM_SELECTED, row);
}

void SendCloseBox(wxWindow& window)
{
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, window.GetId());
    event.SetEventObject(&window);
    // The event is vetoable, so a handler may hide the window instead of letting it be destroyed,
    // as the colour legend does.
    event.SetCanVeto(true);
    window.ProcessWindowEvent(event);
    guitest::PumpEvents();
}

std::string ClipboardText()
{
    wxClipboardLocker lock;
    // Failures return marker strings instead of asserting, so a mismatch shows in the caller's
    // comparison.
    if (!lock)
        return "<cannot open>";
    wxTextDataObject data;
    if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(data))
        return "<none>";
    return data.GetText().ToStdString();
}

void PutOnClipboard(const wxString& text)
{
    wxClipboardLocker lock;
    ASSERT_FALSE(!lock);
    ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject(text)));
}

wxWindow* ChildById(wxWindow& parent, int id)
{
    // Only direct children are searched, and the first with the id wins; grandchildren are never
    // found.
    for (wxWindow* child : parent.GetChildren())
        if (child->GetId() == id)
            return child;
    return nullptr;
}

} // namespace dialogtest
