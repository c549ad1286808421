/*
 * Reads, checks and writes the catalogue of massive constructions, in which an entry spans several
 * tagged rows. Load passes the lines to EntryParser, which walks them with a RowCursor in the
 * fixed order TYPE, L1, L2, L3, DATA and then the optional VS1 and VS2. The value tables say which
 * fields of a row are checked and within what limits. Adding and deleting go through the file and
 * then Reload, so the lists in memory come from parsed lines.
 */
#include "catalogues/DB_Massiv.h"

#include "catalogues/CatalogueChecks.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/Settings.h"
#include "catalogues/CatalogueText.h"

namespace catalogues {
namespace {

constexpr CatalogueKind kKind = CatalogueKind::Massive;

// The first number is the index in the whole row, tag included: field 0 is the tag and field 1 the
// name, so the checks begin at 2. L1 and L3 share this table.
constexpr ValueCheck kOuterLayer[] = {
    {2, ValueKind::Real, 0, 1, "Range", true},
    {3, ValueKind::Real, 0, 5000, "Range", true},
};
constexpr ValueCheck kMasonryLayer[] = {
    {2, ValueKind::Real, 0, 1, "RangeError", true},      {3, ValueKind::Real, 0, 5000, "RangeError", true},
    {4, ValueKind::Real, 0, 30, "RangeError", true},     {5, ValueKind::Integer, 0, 20, "RangeError", true},
    {6, ValueKind::Integer, 0, 30, "RangeError", true},  {7, ValueKind::Integer, -1, 40, "RangeError", true},
    {8, ValueKind::Integer, -1, 60, "RangeError", true},
};
constexpr ValueCheck kData[] = {
    {1, ValueKind::Real, 0, 999.9, "Range", true},
    {2, ValueKind::OptionalReal, -999.9, 999.9, "Range", true},
    {3, ValueKind::OptionalReal, -999.9, 999.9, "Range", true},
};
// VS1 and VS2 share the lining values in fields 2..5.
constexpr ValueCheck kLiningValues[] = {
    {2, ValueKind::Real, -999.9, 9999.9, "Range", true},
    {3, ValueKind::Real, 0, 9999.9, "Range", true},
    {4, ValueKind::Real, 0, 9999.9, "Range", true},
    {5, ValueKind::Integer, 0, 10, "Range", true},
};
// A row of seven fields ends with DLw at index 6; the longer rows also have CI at index 7.
constexpr ValueCheck kImpact7[] = {{6, ValueKind::OptionalBlankReal, -99.9, 99.9, "Range", true}};
constexpr ValueCheck kImpact8[] = {
    {6, ValueKind::OptionalBlankReal, -99.9, 99.9, "Range", true},
    {7, ValueKind::OptionalBlankReal, -99.9, 99.9, "Range", true},
};
constexpr ValueCheck kSystem[] = {
    {8, ValueKind::Real, 0, 100, "F: Range error", false},
    {9, ValueKind::Real, 0, 200, "r: Range error", false},
    {10, ValueKind::Integer, 0, 1, "Bolt: Range error", false},
};
// Narrows the type after kLiningValues has let 0..10 through. Type 5 fails in a row of seven or
// eight fields but passes in one of eleven, where kSystemType asks for 4..8. VS2 keeps the wide
// range.
constexpr ValueCheck kLiningType[] = {{5, ValueKind::Integer, 0, 3, "Type: Range error", false}};
constexpr ValueCheck kSystemType[] = {{5, ValueKind::Integer, 4, 8, "Type: Range error", false}};

// Expects 7, 8 or 11 fields, which Run has checked. A name that stands for no lining leaves fields
// 2..5 and 8..10 unchecked, as just the impact values count then. The order of the steps decides
// which reason is reported when several values are wrong.
std::optional<std::string> CheckVS1(const std::vector<std::string> &f)
{
    const bool named = !IsImpactOnlyLiningName(f[1]);
    const bool system = f.size() == 11;
    if (named)
        if (auto r = RunValueChecks(f, kLiningValues))
            return r;
    if (auto r = f.size() == 7 ? RunValueChecks(f, kImpact7) : RunValueChecks(f, kImpact8))
        return r;
    if (!named)
        return std::nullopt;
    if (system)
        if (auto r = RunValueChecks(f, kSystem))
            return r;
    return system ? RunValueChecks(f, kSystemType) : RunValueChecks(f, kLiningType);
}

// Fills what shorter rows leave out, so that later code finds a text in these members. A blank DLw
// becomes 0.0, whereas a CI that is present but blank stays blank. The name decides Kind before
// the number of fields does: eleven fields under "DLw_CID" still give 0.
DBM_VS1_T LiningFromRow(const std::vector<std::string> &f)
{
    DBM_VS1_T v;
    v.Name = f[1], v.DRw = f[2], v.S = f[3], v.M = f[4], v.Type = f[5];
    v.DLw = TrimControl(f[6]).empty() ? "0.0" : f[6];
    v.CI = f.size() >= 8 ? f[7] : "10.0";
    v.F = f.size() == 11 ? f[8] : "0.0";
    v.R = f.size() == 11 ? f[9] : "0.0";
    v.Dowels = f.size() == 11 ? f[10] : "0";
    v.Kind = IsImpactOnlyLiningName(f[1]) ? 0 : (f.size() == 11 ? 2 : 1);
    return v;
}

// Rows of the file as the load sees them: skipped lines are passed over.
class RowCursor {
public:
    explicit RowCursor(const STRVECTOR_T &lines) : lines_(lines), count_(static_cast<int>(lines.size())) {}
    // Fields() and Tag() may be used only after this has returned true; at the end of the file the
    // fields can be empty or left over from an earlier row.
    bool Next()
    {
        while (++pos_ < count_) {
            if (IsCommentLine(lines_[pos_]))
                continue;
            fields_ = SplitCatalogueFields(lines_[pos_]);
            if (!fields_.empty())
                return true;
        }
        // Parks the cursor one past the last line, so an entry cut off by the end of the file is
        // reported with the line count as its index.
        pos_ = count_;
        return false;
    }
    int Pos() const { return pos_; }
    int Count() const { return count_; }
    const std::vector<std::string> &Fields() const { return fields_; }
    bool Is(const char *tag, size_t count) const { return fields_.size() == count && fields_[0] == tag; }
    const std::string &Tag() const { return fields_[0]; }

private:
    // A reference, so the lines must outlive the cursor.
    const STRVECTOR_T &lines_;
    int count_;
    int pos_ = -1;
    std::vector<std::string> fields_;
};

// The order of the members matters: ParseMassiveLines fills the first three by position, and cur
// and grouping are then built from lines and categories, which must already be set.
struct EntryParser {
    const STRVECTOR_T &lines;
    DB_MASSIV_T &categories;
    ParseFault &fault;
    RowCursor cur{lines};
    CategoryGrouping<DB_MASSIVE_ELEMENT_T> grouping{categories};

    bool Fail(std::optional<std::string> reason = std::string())
    {
        fault = {cur.Pos(), true, reason.value_or(""), false};
        return false;
    }
    // For a file that ends inside an entry; a row that is present but wrong goes through Fail.
    bool NotComplete()
    {
        fault = {cur.Pos(), false, "", true};
        return false;
    }
    // A required row: count and tag, then the checks.
    bool Take(const char *tag, size_t count, std::span<const ValueCheck> checks)
    {
        // Comes before the value checks because they index into the fields and rely on the row
        // being long enough.
        if (!cur.Is(tag, count))
            return Fail();
        if (auto reason = RunValueChecks(cur.Fields(), checks))
            return Fail(reason);
        return true;
    }
    // from is the last line that can belong to the entry; LastNonBlankLine looks back from there.
    // e is moved away, so the caller must not read it afterwards.
    void Close(DB_MASSIVE_ELEMENT_T &e, int from)
    {
        e.LastLine = LastNonBlankLine(lines, from, e.FirstLine);
        grouping.Add(std::move(e));
    }

    bool Run()
    {
        bool pending = false; // the current row still waits to start an entry
        while (true) {
            if (!pending && !cur.Next())
                return true;
            pending = false;
            if (!cur.Is("TYPE", 3))
                return Fail();
            DB_MASSIVE_ELEMENT_T e;
            e.FirstLine = cur.Pos();
            e.Category = cur.Fields()[1];
            e.Name = cur.Fields()[2];
            if (!ReadBody(e))
                return false;
            // Set before looking for VS1, so an entry without that row, even one with VS2, has
            // Kind 3.
            e.VS1 = DefaultLining();
            if (!cur.Next()) {
                Close(e, cur.Count() - 1);
                return true;
            }
            if (cur.Tag() == "VS1") {
                const size_t n = cur.Fields().size();
                // CheckVS1 and LiningFromRow derive the layout from the count and index up to
                // field 10, so other counts must stop here.
                if (n != 7 && n != 8 && n != 11)
                    return Fail();
                if (auto reason = CheckVS1(cur.Fields()))
                    return Fail(reason);
                e.VS1 = LiningFromRow(cur.Fields());
                if (!cur.Next()) {
                    Close(e, cur.Count() - 1);
                    return true;
                }
            }
            if (cur.Tag() != "VS2") {
                Close(e, cur.Pos() - 1);
                pending = true;
                continue;
            }
            if (!Take("VS2", 6, kLiningValues))
                return false;
            const auto &f = cur.Fields();
            e.VS2 = {f[1], f[2], f[3], f[4], f[5]};
            // VS2 is the last possible row of an entry, so pending stays false and the loop
            // fetches a new row.
            Close(e, cur.Pos());
        }
    }

    // The four rows are required in this order. Blank and "@@" lines between them do no harm,
    // since Next passes over them.
    bool ReadBody(DB_MASSIVE_ELEMENT_T &e)
    {
        if (!cur.Next())
            return NotComplete();
        if (!Take("L1", 4, kOuterLayer))
            return false;
        e.Layer1 = {cur.Fields()[1], cur.Fields()[2], cur.Fields()[3]};
        if (!cur.Next())
            return NotComplete();
        if (!Take("L2", 9, kMasonryLayer))
            return false;
        // Refers to the cursor's own fields, which the following Next overwrites, so the values
        // are copied into Layer2 first.
        const auto &m = cur.Fields();
        e.Layer2 = {m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]};
        if (!cur.Next())
            return NotComplete();
        if (!Take("L3", 4, kOuterLayer))
            return false;
        e.Layer3 = {cur.Fields()[1], cur.Fields()[2], cur.Fields()[3]};
        if (!cur.Next())
            return NotComplete();
        if (!Take("DATA", 4, kData))
            return false;
        e.Extra = {cur.Fields()[1], cur.Fields()[2], cur.Fields()[3]};
        return true;
    }
};

} // namespace

DB_Massiv *p_DBMassiv = nullptr;

// The comparison is exact, including case. CheckVS1 and LiningFromRow both rely on it, so a new
// name here changes the checks as well as Kind.
bool IsImpactOnlyLiningName(const std::string &name)
{
    return name.empty() || name == "DLw_CID" || name == "Default_VS1";
}

// Kind 3 tells a missing VS1 row from one with impact values only, which has Kind 0. Members not
// set here stay empty, unlike those from LiningFromRow, where F and R fall back to 0.0.
DBM_VS1_T DefaultLining()
{
    DBM_VS1_T v;
    v.Name = "Default_VS1";
    v.DLw = "0.0";
    v.CI = "10.0";
    v.Kind = 3;
    return v;
}

bool ParseMassiveLines(const STRVECTOR_T &lines, DB_MASSIV_T &categories, ParseFault &fault)
{
    // The parser holds references to all three arguments and lives just for this call. Entries
    // read before a fault remain in categories.
    EntryParser parser{lines, categories, fault};
    return parser.Run();
}

DB_Massiv::DB_Massiv() : Path(IniReadDB(KindInfo(kKind).SettingsKey, NoUserCatalogue)) {}

DB_Massiv::~DB_Massiv() { RememberUserCatalogue(kKind, Path); }

bool DB_Massiv::Load(STRVECTOR_T &messages)
{
    auto parse = [this](const STRVECTOR_T &lines, ParseFault &fault) {
        return ParseMassiveLines(lines, Categories, fault);
    };
    // If the load fails, the callback can drop the entries that were parsed before the fault.
    return RunCatalogueLoad(kKind, Path, Lines, Encoding, messages, parse, [this] { Categories.clear(); });
}

bool DB_Massiv::Reload()
{
    STRVECTOR_T messages;
    const bool ok = Load(messages);
    ShowCatalogueInfoLines(kKind, Path, messages, ok);
    return ok;
}

void DB_Massiv::AddToCategory(const DB_MASSIVE_ELEMENT_T &entry) { FileIntoCategory(Categories, entry); }

// The counts must match what EntryParser asks for: 4 fields for L1, L3 and DATA, 9 for L2 and 6
// for VS2. Of the eight grid columns, L1 and L3 use the first three.
CatalogueRows MassiveEntryRows(const DBM_NEW_ELEMENT &e)
{
    CatalogueRows rows;
    rows.push_back({"TYPE", e.Category, e.Name});
    rows.push_back({"L1", e.Layers[0][0], e.Layers[0][1], e.Layers[0][2]});
    rows.push_back({"L2"});
    rows.back().insert(rows.back().end(), std::begin(e.Layers[1]), std::end(e.Layers[1]));
    rows.push_back({"L3", e.Layers[2][0], e.Layers[2][1], e.Layers[2][2]});
    rows.push_back({"DATA", e.Rw, e.C, e.Ctr});
    // An empty name is written as "DLw_CID", which reads back as Kind 0, so the lining values
    // beside it are not range-checked.
    std::vector<std::string> vs1{"VS1", e.VS1[0].empty() ? std::string("DLw_CID") : e.VS1[0]};
    // Tag and name plus columns 1..6 make 8 fields; with an external system, columns 1..9 make 11.
    vs1.insert(vs1.end(), e.VS1 + 1, e.VS1 + (e.ExternalSystem ? 10 : 7));
    rows.push_back(vs1);
    // Without a name the second lining is left out altogether, and the parser accepts an entry
    // that ends at VS1.
    if (!e.VS2[0].empty()) {
        rows.push_back({"VS2"});
        rows.back().insert(rows.back().end(), std::begin(e.VS2), std::end(e.VS2));
    }
    return rows;
}

WriteResult DB_Massiv::AddElement(const DBM_NEW_ELEMENT &element)
{
    // Parses into a local list and accepts the lines if they hold exactly one element, so an
    // element the reader would reject or split is refused.
    auto parse = [](const STRVECTOR_T &lines, ParseFault &fault) {
        DB_MASSIV_T parsed;
        return ParseMassiveLines(lines, parsed, fault) && parsed.size() == 1 && parsed[0].size() == 1;
    };
    WriteResult result = AppendEntry(kKind, Path, MassiveEntryRows(element), "   ", true, parse);
    if (result.Status == WriteStatus::Written || result.Status == WriteStatus::MissingFile)
        result.ReloadOk = Reload();
    return result;
}

// The line range of entry is valid for the Lines it was loaded with; after Reload, a reference
// into Categories no longer holds.
WriteResult DB_Massiv::DeleteElement(const DB_MASSIVE_ELEMENT_T &entry)
{
    WriteResult result = DeleteEntryLines(kKind, Path, Lines, Encoding, entry.FirstLine, entry.LastLine);
    if (result.Status == WriteStatus::Written)
        result.ReloadOk = Reload();
    return result;
}

// Needs an open catalogue: p_DBMassiv is used without a test for null.
bool ReloadMassiveCatalogue() { return p_DBMassiv->Reload(); }

void FreeMassiveCatalogue()
{
    delete p_DBMassiv;
    p_DBMassiv = nullptr;
}

} // namespace catalogues
