#include "runcard/script/nesting.h"

namespace runcard {
namespace {
// Runs happen on the GUI thread only; thread_local keeps any other thread
// (a test runner, say) from sharing the count.
thread_local int t_depth = 0;
thread_local bool t_unwinding = false;
} // namespace

NestedRun::NestedRun()
{
    ++t_depth;
    allowed_ = t_depth <= kMaxDepth && !t_unwinding;
    if (!allowed_ && !t_unwinding) {
        t_unwinding = true;
        hitLimit_ = true;
    }
}

NestedRun::~NestedRun()
{
    if (--t_depth == 0)
        t_unwinding = false;
}

bool NestedRun::Unwinding()
{
    return t_unwinding;
}

} // namespace runcard
