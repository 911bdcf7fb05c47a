#pragma once
// Triggers and custom actions can run each other without end: two text
// boxes whose "TextChanged" triggers set each other's values, or a custom
// action that contains itself. Every trigger run and custom-action run
// counts one level while it lasts. A run that would go past the limit does
// not start; it makes every run still under way stop before its next step,
// so the whole chain unwinds (one report, not one per level; a custom action
// that contains itself twice would otherwise branch out without end).

namespace runcard {

class NestedRun {
public:
    static constexpr int kMaxDepth = 64;

    NestedRun();
    ~NestedRun();
    NestedRun(const NestedRun&) = delete;
    NestedRun& operator=(const NestedRun&) = delete;

    // False when this run lies past the limit or the chain is unwinding.
    bool Allowed() const { return allowed_; }
    // True for the run that hit the limit: it reports, the others stay quiet.
    bool HitLimit() const { return hitLimit_; }
    // True from the run that hit the limit until the outermost run ends.
    static bool Unwinding();

private:
    bool allowed_;
    bool hitLimit_ = false;
};

} // namespace runcard
