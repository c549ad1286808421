/*
 * Turns catalogue lines into lining entries grouped by category, and adds or deletes one entry in
 * the file itself. A row has 5 or 8 fields, and that count alone decides which checks apply and
 * whether the system values are filled. Adding and deleting change the file first and then reload
 * it, so the entries in memory come from parsing and not from the edit. An entry's line numbers
 * therefore fit only the lines it was parsed from.
 */
#include "catalogues/DB_VS.h"

#include "SrcBA/LanguagePunctuation.h"
#include "catalogues/CatalogueChecks.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "catalogues/CatalogueText.h"

namespace catalogues {
namespace {

constexpr CatalogueKind kKind = CatalogueKind::Lining;

// Row fields: 0 category, 1 name, 2 s, 3 m', 4 type, 5 F, 6 r, 7 dowels.
constexpr ValueCheck kCommonChecks[] = {
    {2, ValueKind::Real, 0.0, 9999.9, "s: Range error", false},
    {3, ValueKind::Real, 0.0, 9999.9, "m: Range error", false},
    {4, ValueKind::Integer, 0, 10, "Type: Range error", false},
};
constexpr ValueCheck kSystemChecks[] = {
    {5, ValueKind::Real, 0.0, 100.0, "F: Range error", false},
    {6, ValueKind::Real, 0.0, 200.0, "r: Range error", false},
    {7, ValueKind::Integer, 0, 1, "Bolt: Range error", false},
};
constexpr ValueCheck kLiningType[] = {{4, ValueKind::Integer, 0, 3, "Type: Range error", false}};
constexpr ValueCheck kSystemType[] = {{4, ValueKind::Integer, 4, 8, "Type: Range error", false}};

// Expects 5 or 8 fields, as the checks index them directly. The broad type check runs first and
// the one for the row kind last: type 5 passes 0 to 10, then fails 0 to 3 in a 5-field row but
// passes 4 to 8 in an 8-field row.
std::optional<std::string> CheckRow(const std::vector<std::string> &f)
{
    const bool system = f.size() == 8;
    if (auto reason = RunValueChecks(f, kCommonChecks))
        return reason;
    if (system)
        if (auto reason = RunValueChecks(f, kSystemChecks))
            return reason;
    return system ? RunValueChecks(f, kSystemType) : RunValueChecks(f, kLiningType);
}

constexpr const char *kTypeKeys[kLiningTypeCount] = {
    "VSS_ComboCategory1",  "VSS_ComboCategory2",  "VSS_ComboCategory3",  "VSS_ComboCategory4",  "VSS_ComboCategory5a",
    "VSS_ComboCategory5b", "VSS_ComboCategory5c", "VSS_ComboCategory5d", "VSS_ComboCategory5e",
};

} // namespace

DB_VS *p_DBVS = nullptr;

std::string LiningTypeCaption(int type)
{
    if (type < 0 || type >= kLiningTypeCount)
        return std::string();
    // Type 4 gives the letter "E" and the fifth key, so the order of kTypeKeys must follow the
    // type numbers.
    return std::string(1, static_cast<char>('A' + type)) + LabelColon() + GetLngText(kTypeKeys[type]);
}

bool ParseLiningLines(const STRVECTOR_T &lines, DB_VS_T &categories, ParseFault &fault)
{
    CategoryGrouping<DB_VS_ELEMENT_T> grouping(categories);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (IsCommentLine(lines[i]))
            continue;
        const auto f = SplitCatalogueFields(lines[i]);
        if (f.empty())
            continue;
        // Must come before CheckRow and the field accesses below, which rely on the count. This
        // fault carries no reason text, unlike a failed value check.
        if (f.size() != 5 && f.size() != 8) {
            fault = {i, false, "", false};
            return false;
        }
        if (auto reason = CheckRow(f)) {
            fault = {i, true, *reason, false};
            return false;
        }
        DB_VS_ELEMENT_T e;
        e.Category = f[0], e.Name = f[1], e.S = f[2], e.M = f[3], e.Type = f[4];
        if (f.size() == 8) {
            e.F = f[5], e.R = f[6], e.Dowels = f[7];
            e.IsWDVS = 1;
            e.ValueCount = 6;
        }
        // The index counts comment and blank lines too, so it points into the full line list, as
        // DeleteElement needs.
        e.FirstLine = e.LastLine = i;
        grouping.Add(std::move(e));
    }
    return true;
}

DB_VS::DB_VS() : Path(IniReadDB(KindInfo(kKind).SettingsKey, NoUserCatalogue)) {}

DB_VS::~DB_VS() { RememberUserCatalogue(kKind, Path); }

bool DB_VS::Load(STRVECTOR_T &messages)
{
    auto parse = [this](const STRVECTOR_T &lines, ParseFault &fault) {
        return ParseLiningLines(lines, Categories, fault);
    };
    const bool ok = RunCatalogueLoad(kKind, Path, Lines, Encoding, messages, parse, [this] { Categories.clear(); });
    return ok;
}

bool DB_VS::Reload()
{
    STRVECTOR_T messages;
    const bool ok = Load(messages);
    ShowCatalogueInfoLines(kKind, Path, messages, ok);
    return ok;
}

void DB_VS::AddToCategory(const DB_VS_ELEMENT_T &entry) { FileIntoCategory(Categories, entry); }

CatalogueRows LiningEntryRows(const DBVS_NEW_ELEMENT &e)
{
    std::vector<std::string> row{e.Category, e.Name, e.S, e.M, e.Type};
    if (!e.LiningsOnly)
        row.insert(row.end(), {e.F, "0.0", e.Dowels});
    return {row};
}

WriteResult DB_VS::AddElement(const DBVS_NEW_ELEMENT &element)
{
    // Parses into a scratch list, leaving Categories untouched, and accepts only text that yields
    // exactly one entry. A row that reads as a comment yields none and fails here.
    auto parse = [](const STRVECTOR_T &lines, ParseFault &fault) {
        DB_VS_T parsed;
        return ParseLiningLines(lines, parsed, fault) && parsed.size() == 1 && parsed[0].size() == 1;
    };
    WriteResult result = AppendEntry(kKind, Path, LiningEntryRows(element), "", false, parse);
    if (result.Status == WriteStatus::Written || result.Status == WriteStatus::MissingFile)
        result.ReloadOk = Reload();
    return result;
}

WriteResult DB_VS::DeleteElement(const DB_VS_ELEMENT_T &entry)
{
    // The entry may live in Categories, which the reload rebuilds, so its line numbers are used
    // before that and the reference not afterwards.
    WriteResult result = DeleteEntryLines(kKind, Path, Lines, Encoding, entry.FirstLine, entry.LastLine);
    if (result.Status == WriteStatus::Written)
        result.ReloadOk = Reload();
    return result;
}

// p_DBVS starts as null and must be set before this is called.
bool ReloadLiningCatalogue() { return p_DBVS->Reload(); }

} // namespace catalogues
