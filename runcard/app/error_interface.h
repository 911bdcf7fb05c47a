#pragma once
// The error sink: every part of Runcard reports a problem as one line of text
// through it and then goes on. Holders keep it as a plain pointer they do not
// own and stay silent while the pointer is null. Header only, so the
// window-free libraries can report without linking the application.

#include <wx/string.h>

class ErrorInterface {
public:
    virtual ~ErrorInterface() = default;
    virtual void Report(const wxString& message) = 0;
};
