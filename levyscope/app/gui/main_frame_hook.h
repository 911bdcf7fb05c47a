#pragma once
// How start-up makes the main window. The main window class provides
//
//   Frame(wxWindow* parent, const wxString& remoteUser, bool editAllowed,
//         bool localFiles, bool mercenarySystem, wxWindowID id,
//         const wxString& title, const wxPoint& position, const wxSize& size,
//         long style);
//   bool CreateControlsAndLoad();   // false: it has shown its message and
//                                   // closed its progress dialog
//   void SetReadOnly(bool readOnly);
//   void SaveAllData();
//   void SetHighlight(int red, int green, int blue, double transparency);
//
// (a wxFrame, so that it can be shown and made the top window), and its
// library defines CreateMainFrame with MakeStartupFrame<ThatClass>.

#include <memory>
#include <wx/app.h>
#include <wx/frame.h>

#include "levyscope/app/startup_frame.h"

// The main window is made without parent, with id 1, the title "levyscope",
// the toolkit's default position and size, and the default frame style
// (caption, close box, system menu, minimise and maximise boxes, resizable
// border) without clipping of children.
constexpr wxWindowID kMainFrameId = 1;
constexpr const wxChar* kMainFrameTitle = wxS("levyscope");
constexpr long kMainFrameStyle = wxDEFAULT_FRAME_STYLE & ~wxCLIP_CHILDREN;

// Deletes a window at once (start-up is not inside any of its handlers).
void DestroyWindowNow(wxWindow* window);

// A toolkit frame of class Frame seen as the StartupFrame that start-up drives.
template <class Frame>
class ToolkitStartupFrame : public StartupFrame {
public:
    explicit ToolkitStartupFrame(Frame* frame) : frame_(frame) {}

    bool CreateControlsAndLoad() override { return frame_->CreateControlsAndLoad(); }
    void SetReadOnly(bool readOnly) override { frame_->SetReadOnly(readOnly); }
    void SaveAllData() override { frame_->SaveAllData(); }
    void SetHighlight(int red, int green, int blue, double transparency) override
    {
        frame_->SetHighlight(red, green, blue, transparency);
    }
    void ShowAsTopWindow() override
    {
        if (wxTheApp)
            wxTheApp->SetTopWindow(frame_);
        frame_->Show(true);
    }
    void Discard() override
    {
        DestroyWindowNow(frame_);
        frame_ = nullptr;
    }

private:
    Frame* frame_;  // owned by the toolkit
};

template <class Frame>
std::unique_ptr<StartupFrame> MakeStartupFrame(const MainFrameOptions& options)
{
    Frame* frame = new Frame(nullptr, options.remoteUser, options.editAllowed, options.localFiles,
                             options.mercenarySystem, kMainFrameId, kMainFrameTitle,
                             wxDefaultPosition, wxDefaultSize, kMainFrameStyle);
    return std::make_unique<ToolkitStartupFrame<Frame>>(frame);
}

// Defined by the main window's library (see above).
std::unique_ptr<StartupFrame> CreateMainFrame(const MainFrameOptions& options);
