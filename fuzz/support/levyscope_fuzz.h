#pragma once
// Levyscope's side of the fuzz targets: a user interface that shows nothing
// (the readers report unmatched province columns through it) and the small
// world the row walkers match names against.

#include "levyscope/data/faction_table.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/user_interface.h"
#include "levyscope/db/database.h"

#include "fuzz_support.h"

namespace fuzz {

class SilentUi : public UserInterface {
public:
    void ShowMessage(const wxString&, const wxString&, MessageKind) override {}
    std::unique_ptr<ProgressReporter> StartProgress(const wxString&, const wxString&, int) override;
};

// Every Levyscope target starts wxBase and installs the silent interface
// before its first input (this library's LLVMFuzzerInitialize).

// Eight provinces "P0" to "P7" with colours of their own; the seeds name
// them.
const ProvinceList& SmallProvinceList();


} // namespace fuzz
