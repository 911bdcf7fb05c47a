#include "levyscope/data/unit_catalog.h"

#include <string>

#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/database.h"
#include "levyscope/db/text.h"

namespace {

long g_liveProblems = 0;

// "%u" of a count or a complex number, whatever the user's locale.
wxString UnsignedText(unsigned value)
{
    return wxString::FromAscii(std::to_string(value).c_str());
}

} // namespace

ConditionProblem::ConditionProblem(UnitRecord* unitRecord, wxString faction, wxString province,
                                   int index)
    : unit(unitRecord), factionName(std::move(faction)), provinceName(std::move(province)),
      provinceIndex(index)
{
    ++g_liveProblems;
}

ConditionProblem::ConditionProblem(const ConditionProblem& other)
    : unit(other.unit), factionName(other.factionName), provinceName(other.provinceName),
      provinceIndex(other.provinceIndex)
{
    ++g_liveProblems;
}

ConditionProblem::~ConditionProblem()
{
    --g_liveProblems;
}

long ConditionProblem::LiveCount()
{
    return g_liveProblems;
}

void ReleaseProblems(ConditionProblems& problems)
{
    while (!problems.empty())
        problems.pop_back();
    problems.shrink_to_fit();
}

const wxString& UnitCatalog::MarkedSuffix()
{
    static const wxString suffix = wxS(" Province should be marked.");
    return suffix;
}

UnitCatalog::UnitCatalog() = default;

void UnitCatalog::SetHighlightColour(uint8_t red, uint8_t green, uint8_t blue)
{
    highlightColour_ = Colour(red, green, blue);
}

bool UnitCatalog::LoadFromDatabase()
{
    Database& db = Database::Instance();
    if (!db.Query("SELECT * FROM factions"))
        return false;
    unsigned rows = 0, columns = 0;
    const auto table = db.FetchStrings(0, rows, columns);
    // Every row needs its key (the table name) and its shown name.
    if (!table || columns < 2)
        return false;
    for (const auto& row : *table)
        lists_.push_back(std::make_unique<FactionUnitList>(BytesToText(row[1]), row[0]));
    return true;
}

bool UnitCatalog::LoadFromFile(const wxString& path)
{
    return LoadUnitFile(path, lists_);
}

bool UnitCatalog::SaveToFile(const wxString& path) const
{
    return SaveUnitFile(path, lists_);
}

FactionUnitList& UnitCatalog::AppendList(std::unique_ptr<FactionUnitList> list)
{
    // A list made in code has no table behind it.
    list->MarkLoaded();
    lists_.push_back(std::move(list));
    return *lists_.back();
}

bool UnitCatalog::LoadList(FactionUnitList& list)
{
    if (list.IsLoaded())
        return true;
    // Table columns are matched to provinces by name; without the provinces
    // every column would be reported as unmatched.
    if (!provinces_)
        return false;
    return list.LoadFromDatabase(*provinces_);
}

void UnitCatalog::LoadAllFactions()
{
    for (auto& list : lists_)
        LoadList(*list);
}

FactionUnitList* UnitCatalog::FindFaction(const wxString& factionName)
{
    for (auto& list : lists_) {
        if (list->FactionName() == factionName)
            return list.get();
    }
    return nullptr;
}

const FactionUnitList* UnitCatalog::FindFaction(const wxString& factionName) const
{
    return const_cast<UnitCatalog*>(this)->FindFaction(factionName);
}

FactionUnitList* UnitCatalog::CurrentList()
{
    if (currentFaction_ < 0 || static_cast<size_t>(currentFaction_) >= lists_.size())
        return nullptr;
    return lists_[static_cast<size_t>(currentFaction_)].get();
}

const FactionUnitList* UnitCatalog::CurrentList() const
{
    return const_cast<UnitCatalog*>(this)->CurrentList();
}

wxString UnitCatalog::CurrentFactionName() const
{
    const FactionUnitList* list = CurrentList();
    return list ? list->FactionName() : wxString();
}

wxArrayString UnitCatalog::FactionNames() const
{
    wxArrayString names;
    names.reserve(lists_.size());
    for (const auto& list : lists_)
        names.push_back(list->FactionName());
    return names;
}

void UnitCatalog::SelectFaction(const wxString& factionName)
{
    for (size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i]->FactionName() == factionName) {
            currentFaction_ = static_cast<int>(i);
            LoadList(*lists_[i]);
            return;
        }
    }
}

wxArrayString UnitCatalog::MicComplexes() const
{
    wxArrayString texts;
    if (const FactionUnitList* list = CurrentList()) {
        for (int complex : list->MicComplexes())
            texts.push_back(UnsignedText(static_cast<unsigned>(complex)));
    }
    return texts;
}

wxArrayString UnitCatalog::FilteredNames(const wxString& micComplex, const wxString& micLevel,
                                         bool exact) const
{
    const FactionUnitList* list = CurrentList();
    return list ? list->FilteredNames(micComplex, micLevel, exact) : wxArrayString();
}

wxArrayString UnitCatalog::UnitNamesOfFaction(const wxString& factionName)
{
    FactionUnitList* list = FindFaction(factionName);
    if (!list)
        return wxArrayString();
    LoadList(*list);
    return list->UnitNames();
}

UnitRecord* UnitCatalog::FindUnit(const wxString& factionName, const wxString& unitName)
{
    FactionUnitList* list = FindFaction(factionName);
    return list ? list->FindUnit(unitName) : nullptr;
}

std::optional<std::vector<UnitRecord>> UnitCatalog::UnitsInProvince(
    const wxString& provinceName, const wxString& micComplex, const wxString& micLevel,
    bool exact) const
{
    const FactionUnitList* list = CurrentList();
    if (!list)
        return std::nullopt;
    const int province = provinces_ ? provinces_->IndexOf(provinceName) : -1;
    if (province < 0)
        return std::vector<UnitRecord>();
    return list->UnitsInProvince(province, micComplex, micLevel, exact);
}

void UnitCatalog::WriteCount(const wxString& countText)
{
    if (status_)
        status_->SetStatusText(countText + MarkedSuffix(), 0);
}

size_t UnitCatalog::ShowUnit(const UnitRecord* unit)
{
    std::vector<Colour> colours;
    if (unit) {
        const unsigned count = unit->FlagCount();
        const uint8_t* flags = unit->Flags();
        for (unsigned j = 0; j < count; ++j) {
            if (flags[j])
                colours.push_back(provinces_ ? provinces_->ColourAt(j) : kWhite);
        }
    }
    // An empty list too: it shows the plain map.
    if (map_)
        map_->HighlightColours(colours, highlightColour_);
    return colours.size();
}

void UnitCatalog::Regenerate(const wxString& factionName, const wxString& unit,
                             const wxString& micComplex, const wxString& micLevel, bool exact)
{
    lastMicComplex_ = micComplex;
    lastMicLevel_ = micLevel;
    const bool all = unit == wxS("ALL");

    int index = -1;
    for (size_t i = 0; i < lists_.size() && index < 0; ++i) {
        if (lists_[i]->FactionName() == factionName)
            index = static_cast<int>(i);
    }
    if (index < 0) {
        // No map change; the count text is the suffix alone.
        WriteCount(wxString());
        return;
    }
    currentFaction_ = index;
    FactionUnitList& list = *lists_[static_cast<size_t>(index)];
    // Selects the unit when the list has one of that name (for "ALL" only a
    // unit bearing that name); otherwise the selection stays.
    UnitRecord* selected = list.SelectUnit(unit);

    size_t count = 0;
    if (!all) {
        count = ShowUnit(selected);
    } else {
        const HighlightList highlights = list.CountColours(micComplex, micLevel, exact);
        if (map_)
            map_->HighlightProvinces(highlights);
        count = highlights.size();
    }
    WriteCount(UnsignedText(static_cast<unsigned>(count)));
}

void UnitCatalog::SelectUnit(const wxString& unitName)
{
    if (FactionUnitList* list = CurrentList())
        list->SelectUnit(unitName);
}

void UnitCatalog::ClearSelectedUnit()
{
    if (FactionUnitList* list = CurrentList())
        list->ClearSelection();
}

void UnitCatalog::RedrawCurrentUnit()
{
    FactionUnitList* list = CurrentList();
    if (!list)
        return;
    // The selected record itself, not the first record of its name: after a
    // unit was added under a name the faction already had, the new one is
    // selected and a right click must keep editing and showing that one.
    const size_t count = ShowUnit(list->SelectedUnit());
    WriteCount(UnsignedText(static_cast<unsigned>(count)));
}

void UnitCatalog::MarkCoverage(const wxArrayString& factionNames, const wxString& unitName)
{
    std::vector<const UnitRecord*> records;
    records.reserve(factionNames.size());
    for (const wxString& name : factionNames)
        records.push_back(FindUnit(name, unitName));

    HighlightList highlights;
    if (!records.empty() && records.front()) {
        const size_t n = records.size();
        const unsigned provinces = records.front()->FlagCount();
        for (unsigned j = 0; j < provinces; ++j) {
            size_t k = 0;
            for (const UnitRecord* record : records)
                k += record && record->FlagAt(j) ? 1 : 0;
            if (k >= 1)
                highlights.emplace_back(k == n ? kCoveredByAll : kCoveredBySome,
                                        static_cast<int32_t>(j));
        }
    }
    if (map_)
        map_->HighlightProvinces(highlights);
}

uint8_t UnitCatalog::ToggleProvince(int province)
{
    FactionUnitList* list = CurrentList();
    if (province == -1 || !list)
        return 0;
    return list->ToggleSelectedFlag(static_cast<unsigned>(province));
}

UnitRecord* UnitCatalog::AddUnit(const wxString& name)
{
    FactionUnitList* list = CurrentList();
    if (!list)
        return nullptr;
    UnitRecord& unit = list->AddUnit(name, provinces_ ? provinces_->Count() : 0);
    // The new unit's colouring: no province yet, and no filters. It is shown
    // from the record itself, so that a name the faction already has does
    // not select and show the older unit of that name.
    lastMicComplex_.clear();
    lastMicLevel_.clear();
    const size_t count = ShowUnit(&unit);
    WriteCount(UnsignedText(static_cast<unsigned>(count)));
    return &unit;
}

void UnitCatalog::Propagate(const wxArrayString& factionNames)
{
    FactionUnitList* source = CurrentList();
    UnitRecord* selected = source ? source->SelectedUnit() : nullptr;
    if (!selected)
        return;
    // The copies share the unit's flags: a change made through any of them
    // shows in all, so it must mark all of them for the export.
    selected->ShareFlagChanges();
    UnitRecord copy;
    source->CopySelected(copy);
    for (const wxString& name : factionNames) {
        FactionUnitList* target = FindFaction(name);
        if (!target)
            continue;
        // A table read after the copy arrived would append its own unit of
        // the same name behind it; read it first, so the copy replaces it.
        LoadList(*target);
        if (target->FindUnit(copy.Name())) {
            target->AddOrReplace(copy);
        } else {
            // New to this faction: it must reach the export like any change.
            target->Append(copy).SetModified(true);
        }
    }
}

wxString UnitCatalog::ExportText() const
{
    wxString text;
    for (const auto& list : lists_)
        text += list->ExportText();
    return text;
}

ConditionProblems UnitCatalog::CheckConditions(const GovernmentList* governments)
{
    ConditionProblems problems;
    if (!governments)
        return problems;

    // The rules, first match deciding, for a unit u recruitable in province p:
    //  1. u recruitable in exactly 199 provinces: allowed;
    //  2. p a homeland province of the faction: allowed;
    //  3. p an expansion province, u's complex below 13 or above 27 and its
    //     condition level at most 4: allowed;
    //  4. u's complex 20 to 26: allowed;
    //  5. u's complex 13 to 27: a problem;
    //  6. u's condition level above 3: a problem;
    //  7. otherwise allowed.
    // All compared unsigned, so negative numbers count as large. Everything
    // but the province is read once per unit, the government once per
    // faction: first the units that can be a problem anywhere, then their
    // provinces.
    struct Candidate {
        const FactionUnitList* list;
        const Government* government;
        UnitRecord* unit;
        bool expansionAllowed;
    };
    std::vector<Candidate> candidates;
    size_t recruitable = 0;  // bounds the number of problems
    for (auto& listPointer : lists_) {
        FactionUnitList& list = *listPointer;
        const Government* government = governments->Find(list.FactionName());
        if (!government)
            continue;
        LoadList(list);
        for (size_t i = 0; i < list.Count(); ++i) {
            UnitRecord& unit = list.At(i);
            const unsigned complex = static_cast<unsigned>(unit.MicComplex());
            const unsigned level = static_cast<unsigned>(unit.ConditionLevel());
            if (complex >= 20 && complex <= 26)
                continue;  // rules 2 to 4 allow every province
            if (!((complex >= 13 && complex <= 27) || level > 3))
                continue;  // nothing reaches rules 5 or 6
            const unsigned count = unit.RecruitableCount();
            if (count == kExemptProvinceCount)
                continue;
            candidates.push_back(
                {&list, government, &unit, (complex < 13 || complex > 27) && level <= 4});
            recruitable += count;
        }
    }

    // One allocation for the list, made before the records: see
    // ReleaseProblems for why the order of allocations matters.
    problems.reserve(recruitable);
    for (const Candidate& candidate : candidates) {
        const Government& government = *candidate.government;
        const unsigned flagCount = candidate.unit->FlagCount();
        const uint8_t* flags = candidate.unit->Flags();
        for (unsigned p = 0; p < flagCount; ++p) {
            if (!flags[p] || government.IsHomelandAt(p))
                continue;
            if (candidate.expansionAllowed && government.IsExpansionAt(p))
                continue;
            problems.push_back(std::make_unique<ConditionProblem>(
                candidate.unit, candidate.list->FactionName(),
                provinces_ ? provinces_->NameAt(p) : wxString(), static_cast<int>(p)));
        }
    }
    return problems;
}
