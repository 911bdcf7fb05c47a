#pragma once
// "ReplaceText": target (a data element ID, else a file name); search and
// replacement texts in pairs; an optional last flag "True" that reports
// search texts found nowhere.
//
// A file is read whole as bytes. One that holds a zero byte is not text and
// is refused; the others are decoded losslessly (UTF-8 when valid, else one
// byte per character), so bytes that no pair touches are written back as
// they were. The file is replaced through a temporary file: a failed write
// leaves it unchanged.

#include "runcard/script/predefined_action.h"

class Replace : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};
