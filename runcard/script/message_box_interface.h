#pragma once
// How the "MessageBox" action reaches the toolkit's modal message box
// without linking windows: the application gives the ActionHandler an
// implementation (WxMessageBoxInterface).

#include <wx/string.h>

class MessageBoxInterface {
public:
    virtual ~MessageBoxInterface() = default;
    // Shows a modal message box without a parent window, with the style's
    // buttons and icon, and returns when it is closed.
    virtual void ShowMessageBox(const wxString& text, const wxString& caption, long style) = 0;
};
