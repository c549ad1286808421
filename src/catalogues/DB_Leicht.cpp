/*
 * Keeps the catalogue of lightweight constructions in memory and in step with its file. Load reads
 * the lines, ParseLightLines checks them and groups the entries by category, and
 * NumberConstructions then gives them their numbers. Adding and deleting change the file, not the
 * lists; the lists follow through Reload. An entry knows its place in the file by line indices,
 * which hold for the Lines of the load that produced it.
 */
#include "catalogues/DB_Leicht.h"

#include "catalogues/CatalogueChecks.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "catalogues/CatalogueText.h"

#include <filesystem>

namespace catalogues {
namespace {

constexpr CatalogueKind kKind = CatalogueKind::Light;
// Rows are told apart by their number of fields: nine start a construction, one is a line of its
// description.
constexpr size_t kRowFields = 9;

// Row fields: 0 category, 1 name, 2 picture, 3 Rw, 4 C, 5 Ctr, 6 DnFw, 7 flank C, 8 flank Ctr.
constexpr ValueCheck kRowChecks[] = {
    {3, ValueKind::Real, 0.0, 999.9, "SE: Rw value out of range", false},
    {4, ValueKind::OptionalReal, -999.9, 999.9, "SE: C value out of range", false},
    {5, ValueKind::OptionalReal, -999.9, 999.9, "SE: Ctr value out of range", false},
    {6, ValueKind::Real, 0.0, 999.9, "Flank: Dn,f,w value out of range", false},
    {7, ValueKind::OptionalReal, -999.9, 999.9, "Flank: C value out of range", false},
    {8, ValueKind::OptionalReal, -999.9, 999.9, "Flank: Ctr value out of range", false},
};

// The caller has already made sure of nine fields. A construction is either a separating element
// or a flanking one, so Rw and DnFw may not both differ from zero; both being zero is accepted.
std::optional<std::string> CheckRow(const std::vector<std::string> &f)
{
    if (auto reason = RunValueChecks(f, kRowChecks))
        return reason;
    if (CatalogueNumber(f[3]) != 0.0 && CatalogueNumber(f[6]) != 0.0)
        return std::string("Rw and Dn,f,w not Null");
    return std::nullopt;
}

DBL_CONSTRUCTION_T EntryFromRow(const std::vector<std::string> &f, int index)
{
    DBL_CONSTRUCTION_T e;
    e.Category = f[0], e.Name = f[1], e.Picture = f[2];
    e.Rw = f[3], e.C = f[4], e.Ctr = f[5];
    e.DnFw = f[6], e.FlankC = f[7], e.FlankCtr = f[8];
    // LastLine is provisional; the parser moves it once the description has been read.
    e.FirstLine = e.LastLine = index;
    return e;
}

} // namespace

DB_Leicht *p_DBLeicht = nullptr;

bool IsSeparatingPosition(int position) { return position == 1 || (position >= 10 && position <= 14); }

// On a fault the entries before it stay in categories, and fault holds the 0-based index of the
// offending line. A file without rows is valid and gives no categories.
bool ParseLightLines(const STRVECTOR_T &lines, DB_LEICHT_T &categories, ParseFault &fault)
{
    const int count = static_cast<int>(lines.size());
    CategoryGrouping<DBL_CONSTRUCTION_T> grouping(categories);
    for (int i = 0; i < count; ++i) {
        if (IsCommentLine(lines[i]))
            continue;
        const auto fields = SplitCatalogueFields(lines[i]);
        if (fields.empty())
            continue;
        if (fields.size() != kRowFields) {
            fault = {i, false, "", false};
            return false;
        }
        if (auto reason = CheckRow(fields)) {
            fault = {i, true, *reason, false};
            return false;
        }
        DBL_CONSTRUCTION_T entry = EntryFromRow(fields, i);
        while (i < count - 1) {
            ++i;
            if (IsCommentLine(lines[i]))
                continue;
            const auto more = SplitCatalogueFields(lines[i]);
            if (more.empty())
                continue;
            if (more.size() != 1) {
                --i;
                break;
            }
            entry.Description.push_back(more[0]);
        }
        // i may stand on blank or "@@" lines behind the entry. LastLine matters because
        // DeleteConstruction passes it on as the end of the lines to remove.
        entry.LastLine = LastNonBlankLine(lines, i, entry.FirstLine);
        grouping.Add(std::move(entry));
    }
    return true;
}

// Takes just the path from the settings; the lists stay empty until Load.
DB_Leicht::DB_Leicht() : Path(IniReadDB(KindInfo(kKind).SettingsKey, NoUserCatalogue)) {}

DB_Leicht::~DB_Leicht() { RememberUserCatalogue(kKind, Path); }

bool DB_Leicht::Load(STRVECTOR_T &messages)
{
    auto parse = [this](const STRVECTOR_T &lines, ParseFault &fault) {
        return ParseLightLines(lines, Categories, fault);
    };
    const bool ok = RunCatalogueLoad(kKind, Path, Lines, Encoding, messages, parse, [this] { Categories.clear(); });
    // The parser leaves the entries unnumbered, so this has to follow each successful load.
    if (ok)
        NumberConstructions();
    return ok;
}

// Gives out no numbers; NumberConstructions has to run again afterwards.
void DB_Leicht::AddToCategory(const DBL_CONSTRUCTION_T &entry) { FileIntoCategory(Categories, entry); }

// Both counters start at 0 in each category. Entries with Rw 40, DnFw 50 and Rw 45 get SENumber 0,
// -1, 1 and FlankNumber -1, 0, -1. An entry with both values zero keeps -1 twice.
void DB_Leicht::NumberConstructions()
{
    for (auto &category : Categories) {
        int32_t se = -1, flank = -1;
        for (auto &e : category) {
            e.SENumber = e.FlankNumber = -1;
            if (CatalogueNumber(e.Rw) != 0.0)
                e.SENumber = ++se;
            else if (CatalogueNumber(e.DnFw) != 0.0)
                e.FlankNumber = ++flank;
        }
    }
}

// The three dialog values go into the Rw or the DnFw half of the row, and the other half is filled
// with zeros, as CheckRow demands. Position 1 with 52, -2, -7 gives 52, -2, -7, 0.0, 0.0, 0.0;
// position 2 gives the zeros first.
CatalogueRows LightEntryRows(const DBL_NEW_CONSTRUCTION &c)
{
    const std::string zero = "0.0";
    std::vector<std::string> row{c.Category, c.Name, c.Picture};
    if (IsSeparatingPosition(c.Position))
        row.insert(row.end(), {c.Values[0], c.Values[1], c.Values[2], zero, zero, zero});
    else
        row.insert(row.end(), {zero, zero, zero, c.Values[0], c.Values[1], c.Values[2]});
    CatalogueRows rows{row};
    for (const auto &line : c.Description)
        rows.push_back({line});
    return rows;
}

// Indent and flag must stay equal to those in AddConstruction, or these lines differ from the ones
// appended.
STRVECTOR_T LightEntryLines(const DBL_NEW_CONSTRUCTION &c) { return EntryLines(LightEntryRows(c), "   ", true); }

WriteResult DB_Leicht::AddConstruction(const DBL_NEW_CONSTRUCTION &c)
{
    // The check handed to AppendEntry: the lines must parse as exactly one category with one
    // construction. It parses into a local list, so Categories is not touched.
    auto parse = [](const STRVECTOR_T &lines, ParseFault &fault) {
        DB_LEICHT_T parsed;
        return ParseLightLines(lines, parsed, fault) && parsed.size() == 1 && parsed[0].size() == 1;
    };
    WriteResult result = AppendEntry(kKind, Path, LightEntryRows(c), "   ", true, parse);
    if (result.Status == WriteStatus::Written || result.Status == WriteStatus::MissingFile)
        result.ReloadOk = Reload();
    return result;
}

// entry must come from the current load, since its line indices are applied to Lines. It may be an
// element of Categories, which Reload rebuilds, so it must not be used after that call.
WriteResult DB_Leicht::DeleteConstruction(const DBL_CONSTRUCTION_T &entry)
{
    WriteResult result = DeleteEntryLines(kKind, Path, Lines, Encoding, entry.FirstLine, entry.LastLine);
    if (result.Status == WriteStatus::Written)
        result.ReloadOk = Reload();
    return result;
}

bool DB_Leicht::Reload()
{
    STRVECTOR_T messages;
    const bool ok = Load(messages);
    ShowCatalogueInfoLines(kKind, Path, messages, ok);
    return ok;
}

// p_DBLeicht must be set, here and in GetLightCatalogueFolder.
bool ReloadLightCatalogue() { return p_DBLeicht->Reload(); }

void FreeLightCatalogue()
{
    // Deleting null does nothing, so a second call is harmless.
    delete p_DBLeicht;
    p_DBLeicht = nullptr;
}

std::string GetLightCatalogueFolder()
{
    const std::filesystem::path path(p_DBLeicht->Path);
    std::string folder = path.parent_path().string();
    // "data/walls.DBL" gives "data/"; a bare file name gives an empty text, not "/", which would
    // mean the root folder.
    return folder.empty() ? std::string() : folder + "/";
}

} // namespace catalogues
