/*
 * Provides the shared start-up for the Levyscope targets: wxBase and a silent interface installed
 * once before the first input, a progress reporter that drops every update, and an eight-province
 * list built once and kept for the whole process.
 */
#include "levyscope_fuzz.h"

namespace fuzz {
namespace {

class SilentProgress : public ProgressReporter {
public:
    void Update(int) override {}
};

} // namespace

std::unique_ptr<ProgressReporter> SilentUi::StartProgress(const wxString&, const wxString&, int)
{
    return std::make_unique<SilentProgress>();
}

const ProvinceList& SmallProvinceList()
{
    static const ProvinceList* list = [] {
        auto* made = new ProvinceList;
        for (int i = 0; i < 8; ++i)
            made->Add(wxString::Format(wxS("P%d"), i),
                      Colour(static_cast<uint8_t>(10 * i), static_cast<uint8_t>(20 + i), 30));
        return made;
    }();
    return *list;
}

} // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartToolkitBase();
    static fuzz::SilentUi ui;
    SetCurrentUi(&ui);
    return 0;
}
