#pragma once
// Runcard's side of the fuzz targets: an error sink that keeps nothing.

#include "runcard/app/error_interface.h"

#include "fuzz_support.h"

namespace fuzz {

class SilentSink : public ErrorInterface {
public:
    void Report(const wxString&) override {}
};

} // namespace fuzz
