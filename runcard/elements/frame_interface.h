#pragma once
// A top-level frame that the "CloseFrame" action can close: the action finds
// the element as a GUIInterface and closes it through this interface, so the
// window-free actions need no toolkit frame class. RuncardFrame implements it.

class FrameInterface {
public:
    // Fires the frame's "FrameCloses" trigger, then destroys the frame; a
    // frame that is already closing does neither again.
    virtual void DoClose() = 0;

protected:
    FrameInterface() = default;
    ~FrameInterface() = default;
};
