#pragma once
// Runcard's side of the fuzz targets: an error sink that keeps nothing. The
// window-less targets link this library's LLVMFuzzerInitialize, which
// starts wxBase; the script target starts the whole toolkit itself.

#include "runcard/app/error_interface.h"

#include "fuzz_support.h"

namespace fuzz {

class SilentSink : public ErrorInterface {
public:
    void Report(const wxString&) override {}
};

} // namespace fuzz
