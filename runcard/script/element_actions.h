#pragma once
// Built-in actions on elements.
//   "AddData"     data element ID; values to add, one by one
//   "SetData"     data element ID; parts of the new value, joined
//   "ShowElement" "True" to show (anything else hides); GUI element IDs
//   "CloseFrame"  frame ID: fires its "FrameCloses" trigger, then destroys it

#include "runcard/script/predefined_action.h"

class AddData : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};

class SetData : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};

class ShowElement : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};

class CloseFrame : public PredefinedAction {
public:
    void Execute(ActionHandler* handler) override;
};
