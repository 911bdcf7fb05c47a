#pragma once
// The error sink of the running program: each report becomes one
// information line in the toolkit's log (shown in the "Error Log" window
// when the program runs with "debug").

#include "runcard/app/error_interface.h"

class WxErrorInterface : public ErrorInterface {
public:
    // The message is logged as plain text, never used as a format: a "%" in
    // it stays as it is.
    void Report(const wxString& message) override;
};
