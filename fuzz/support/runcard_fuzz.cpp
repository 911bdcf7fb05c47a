#include "runcard_fuzz.h"

// The window-less Runcard targets need wxBase only.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartToolkitBase();
    return 0;
}
