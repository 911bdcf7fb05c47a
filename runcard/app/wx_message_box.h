#pragma once
// The toolkit's modal message box for the "MessageBox" action.

#include "runcard/script/message_box_interface.h"

class WxMessageBoxInterface : public MessageBoxInterface {
public:
    void ShowMessageBox(const wxString& text, const wxString& caption, long style) override;
};
