#pragma once
// An element whose events fire triggers (frames, buttons, text, combo and
// check boxes). Its event handlers call Fire of the TriggerHandler with the
// element's ID; while the pointer is null its events fire nothing.

class TriggerHandler;

class TriggerInterface {
public:
    void SetTriggerHandler(TriggerHandler* handler) { m_triggerHandler = handler; }
    TriggerHandler* GetTriggerHandler() const { return m_triggerHandler; }

protected:
    TriggerInterface() = default;
    ~TriggerInterface() = default;

    TriggerHandler* m_triggerHandler = nullptr;
};
