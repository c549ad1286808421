/*
 * Carries out loading, appending and deleting for the three kinds of catalogue, and words the
 * messages that go with them. The grammar of each kind comes in as a parse function, which fills
 * the caller's entries on a load and test-reads a new entry before it is written. Both writers
 * turn away the maker's file first, which relies on the paths set by SetCatalogueFiles. Failures
 * come back as a status or a message block, and what is shown at once goes through one replaceable
 * reporter.
 */
#include "catalogues/CatalogueCommon.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectEvents.h"
#include "platform/MessageBox.h"
#include "SrcBA/Settings.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/TextUtil.h"
#include "catalogues/CatalogueText.h"

#include <cerrno>
#include <filesystem>

namespace catalogues {
namespace {

namespace fs = std::filesystem;

// Indexed by the value of CatalogueKind, so the order must stay Light, Massive, Lining. The key
// and the extension of the massive kind differ: DBM and .DBS.
constexpr CatalogueKindInfo kKinds[] = {
    {"DBL", "DB_Lightweight", ".DBL", "@@ DB: Lightweight Constructions"},
    {"DBM", "DB_Massiv", ".DBS", "@@ DB: Massive Constructions"},
    {"DBP", "DB_Paneling", ".DBP", "@@ DB: Additional Layer"},
};

std::string Label(CatalogueKind kind)
{
    switch (kind) {
    case CatalogueKind::Light: return GetLngText("DB_Lightweight");
    case CatalogueKind::Massive: return GetLngText("DB_Massiv");
    case CatalogueKind::Lining: return GetLngText("DB_Paneling");
    }
    return std::string();
}
std::string ErrorLine() { return "***" + GetLngText("ERROR") + "***"; }
const std::string kHyphens(69, '-');
const std::string kIndent(6, ' ');

} // namespace

const std::string NoUserCatalogue = "<no_user_db>";

namespace {

// A catalogue's path as a message names it: no chosen user catalogue in words, not its placeholder.
std::string ShownCataloguePath(const std::string &path)
{
    return path == NoUserCatalogue ? GetLngText("No_User_DB_none") : path;
}

} // namespace

const CatalogueKindInfo &KindInfo(CatalogueKind kind) { return kKinds[static_cast<int>(kind)]; }

// Empty until SetCatalogueFiles has run. Until then IsMakerCatalogue recognises no real path, and
// the writers would not refuse the maker's file.
std::string CatalogueFileDBL, CatalogueFileDBS, CatalogueFileDBP;

const std::string &MakerCatalogueFile(CatalogueKind kind)
{
    switch (kind) {
    case CatalogueKind::Light: return CatalogueFileDBL;
    case CatalogueKind::Massive: return CatalogueFileDBS;
    case CatalogueKind::Lining: return CatalogueFileDBP;
    }
    return CatalogueFileDBL;
}

void SetCatalogueFiles(int languageIndex)
{
    struct Row {
        std::string *File;
        const char *German, *French;
    };
    const Row rows[] = {
        {&CatalogueFileDBL, "DB/DB_L/Data.DBL", "DB/DB_L/Data_fr.DBL"},
        {&CatalogueFileDBS, "DB/DB_M/Data.DBS", "DB/DB_M/Data_fr.DBS"},
        {&CatalogueFileDBP, "DB/DB_P/Data.DBP", "DB/DB_P/Data_fr.DBP"},
    };
    for (const Row &row : rows) {
        const std::string french = ProgramFile(row.French);
        *row.File = languageIndex == 3 && FileExists(french) ? french : ProgramFile(row.German);
    }
}

bool IsMakerCatalogue(CatalogueKind kind, const std::string &path)
{
    const std::string maker = MakerCatalogueFile(kind);
    if (path == maker)
        return true;
    std::error_code ec;
    if (path.empty() || maker.empty())
        return false;
    // equivalent() needs files that exist; it compares the files themselves, so a link to the
    // maker's file is recognised too.
    if (fs::exists(path, ec) && fs::exists(maker, ec))
        return fs::equivalent(path, maker, ec);
    // With a file missing, only the paths can be compared: weakly_canonical resolves the part that
    // exists and tidies the rest, so "DB/./DB_L/Data.DBL" equals "DB/DB_L/Data.DBL".
    return fs::weakly_canonical(path, ec) == fs::weakly_canonical(maker, ec) && !ec;
}

// One reporter for the whole program, built at the first call. It is returned by reference, so a
// replaced member holds for all later messages.
CatalogueReporter &CatalogueReporting()
{
    static CatalogueReporter reporter{
        [](const std::string &text, const std::string &caption) { AppMessageBox(text, caption, MB_ICONERROR); },
        [](CatalogueKind kind, const std::string &path, const STRVECTOR_T &lines, bool loaded) {
            const std::string tagStart = std::string("catalogue ") + KindInfo(kind).SettingsKey + " ";
            // The removal has to come first: the new block's tag begins with the same tagStart and
            // would otherwise be removed with the old ones.
            if (loaded)
                NotifyInfoBlocksGone(tagStart);
            NotifyInfoBlock(tagStart + path, lines);
        }};
    return reporter;
}

void ShowCatalogueInfoLines(CatalogueKind kind, const std::string &path, const STRVECTOR_T &lines, bool loaded)
{
    // Calling an empty std::function throws, so a reporter without this member stays silent
    // instead.
    if (CatalogueReporting().InfoLines)
        CatalogueReporting().InfoLines(kind, path, lines, loaded);
}

void ShowCatalogueLoadFailure(CatalogueKind kind, const std::string &path, const std::string &reason)
{
    if (CatalogueReporting().FailureBox)
        CatalogueReporting().FailureBox(ShownCataloguePath(path) + "\r\n" + GetLngText("Can not load") +
                                            (reason.empty() ? "" : "\r\n\r\n" + reason),
                                        Label(kind));
}

STRVECTOR_T MissingFileBlock(CatalogueKind kind, const std::string &path)
{
    return {" ",      ErrorLine(), Label(kind) + "\r\n" + ShownCataloguePath(path), GetLngText("Can not load"),
            kHyphens, "  "};
}

STRVECTOR_T WriterMissingFileBlock(CatalogueKind kind, const std::string &path)
{
    return {" ",      ErrorLine(), Label(kind) + " = " + ShownCataloguePath(path), kIndent + GetLngText("Can not load"),
            kHyphens, "  "};
}

STRVECTOR_T FaultyLineBlock(CatalogueKind kind, const std::string &path, int lineIndex, const std::string *reason)
{
    STRVECTOR_T block{" ", ErrorLine(), Label(kind) + " = " + ShownCataloguePath(path),
                      kIndent + GetLngText("Line") + " = " + std::to_string(lineIndex + 1),
                      kIndent + GetLngText("Format invalid")};
    // The pointer decides, not the text: an empty reason still adds a line, holding the indent
    // alone.
    if (reason)
        block.push_back(kIndent + *reason);
    block.push_back(kHyphens);
    block.push_back("  ");
    return block;
}

STRVECTOR_T NotCompleteBlock(CatalogueKind kind, const std::string &path)
{
    return {" ", ErrorLine(), Label(kind) + " = " + ShownCataloguePath(path), kIndent + GetLngText("Not complete")};
}

STRVECTOR_T EmptyMakerFileBlock(CatalogueKind kind, const std::string &path)
{
    return {" ",
            ErrorLine(),
            Label(kind) + " = " + ShownCataloguePath(path),
            kIndent + GetLngText("Catalogue_MakerEmpty"),
            kHyphens,
            "  "};
}

STRVECTOR_T MixedEncodingBlock(CatalogueKind kind, const std::string &path, const TextLines &file)
{
    const bool utf8File = file.Encoding != TextEncoding::Ansi;
    std::vector<size_t> numbers;
    for (int line : file.MixedLines)
        numbers.push_back(static_cast<size_t>(line) + 1);
    const std::string text =
        FillIn(GetLngText("Catalogue_MixedEncoding"),
               {utf8File ? "Windows-1252" : "UTF-8", utf8File ? "UTF-8" : "Windows-1252", LineNumberList(numbers)});
    return {" ",
            "***" + GetLngText("INFO") + "***",
            Label(kind) + " = " + ShownCataloguePath(path),
            kIndent + text,
            kHyphens,
            "  "};
}

STRVECTOR_T UserCatalogueHeader(CatalogueKind kind)
{
    const std::string rule = "@@" + std::string(76, '-');
    std::string title = KindInfo(kind).HeaderTitle;
    // Pads with blanks, and would cut a longer title, to the 2 + 76 characters of the rule lines.
    title.resize(78, ' ');
    return {rule, title, rule};
}

// Stops at lowest even if that line is blank, so the result is never below it. For the lines "a",
// "", "" with index 2 and lowest 0 it returns 0. The starting index must lie within the lines.
int LastNonBlankLine(const STRVECTOR_T &lines, int index, int lowest)
{
    while (index > lowest && TrimControl(lines[index]).empty())
        --index;
    return index;
}

bool MarkLinesDeleted(STRVECTOR_T &lines, int first, int last)
{
    // The whole range is checked before the first line changes, so false means that nothing was
    // marked.
    if (first < 0 || last < first || last >= static_cast<int>(lines.size()))
        return false;
    for (int i = first; i <= last; ++i)
        lines[i] = "@@" + lines[i];
    return true;
}

} // namespace catalogues

namespace catalogues {

STRVECTOR_T FaultBlock(CatalogueKind kind, const std::string &path, const ParseFault &fault)
{
    if (fault.NotComplete)
        return NotCompleteBlock(kind, path);
    return FaultyLineBlock(kind, path, fault.Line, fault.HasReason ? &fault.Reason : nullptr);
}

} // namespace catalogues

namespace catalogues {

STRVECTOR_T EntryLines(const CatalogueRows &rows, const std::string &indent, bool closingBlank)
{
    STRVECTOR_T lines{" "};
    for (const auto &row : rows)
        lines.push_back(FormatCatalogueRow(row, indent));
    if (closingBlank)
        lines.push_back(" ");
    return lines;
}

namespace {

bool ReadsBackAsWritten(const CatalogueRows &rows)
{
    for (const auto &row : rows) {
        // The length 3 is given because the set contains a NUL, at which a plain C string would
        // end. A line break inside a field would split the row into two lines of the file.
        for (const auto &field : row)
            if (field.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
                return false;
        // Catches what the format itself would alter: the fields must come back equal after being
        // written and read.
        if (RoundTripFields(row) != row)
            return false;
    }
    return true;
}

} // namespace

// The status starts as Written and changes only on failure. ReloadOk stays false here, as
// reloading is left to the caller.
WriteResult AppendEntry(CatalogueKind kind, const std::string &path, const CatalogueRows &rows,
                        const std::string &indent, bool closingBlank,
                        const std::function<bool(const STRVECTOR_T &, ParseFault &)> &parse)
{
    WriteResult result;
    if (IsMakerCatalogue(kind, path)) {
        result.Status = WriteStatus::MakerFile;
        return result;
    }
    TextLines file;
    if (!ReadTextFile(path, file)) {
        ShowCatalogueInfoLines(kind, path, WriterMissingFileBlock(kind, path), false);
        result.Status = WriteStatus::MissingFile;
        return result;
    }
    // Only the new lines are parsed, not the whole file, so the verdict concerns this entry alone.
    // If the read-back test fails, parse is not run and the reason stays empty.
    const STRVECTOR_T added = EntryLines(rows, indent, closingBlank);
    ParseFault fault;
    if (!ReadsBackAsWritten(rows) || !parse(added, fault)) {
        result.Status = WriteStatus::Refused;
        result.Reason = fault.Reason;
        return result;
    }
    // Added to the file as just read from disk, not to lines loaded earlier, so entries written in
    // the meantime are kept.
    file.Lines.insert(file.Lines.end(), added.begin(), added.end());
    if (!WriteTextFile(path, file.Lines, file.Encoding)) {
        // errno is taken straight after the failed write, before another call can overwrite it.
        result.SystemError = errno;
        result.Status = WriteStatus::WriteFailed;
    }
    return result;
}

WriteResult DeleteEntryLines(CatalogueKind kind, const std::string &path, STRVECTOR_T &lines, TextEncoding &encoding,
                             int first, int last)
{
    WriteResult result;
    if (IsMakerCatalogue(kind, path)) {
        result.Status = WriteStatus::MakerFile;
        return result;
    }
    // The marks go into a copy, which replaces lines only after the write succeeded. On failure
    // the caller's lines still match the file. Unlike an append, this writes the lines as loaded,
    // so first and last must be indexes into them.
    STRVECTOR_T marked = lines;
    if (!MarkLinesDeleted(marked, first, last)) {
        result.Status = WriteStatus::InvalidEntry;
        return result;
    }
    if (!WriteTextFile(path, marked, encoding)) {
        result.SystemError = errno;
        result.Status = WriteStatus::WriteFailed;
        return result;
    }
    lines = std::move(marked);
    return result;
}

} // namespace catalogues

namespace catalogues {

// The messages are only collected for the caller; the failure box is the one thing shown from
// here. Line order in messages is the encoding note, then the error block.
bool RunCatalogueLoad(CatalogueKind kind, const std::string &path, STRVECTOR_T &lines, TextEncoding &encoding,
                      STRVECTOR_T &messages, const std::function<bool(const STRVECTOR_T &, ParseFault &)> &parse,
                      const std::function<void()> &clear)
{
    lines.clear();
    messages.clear();
    // Cleared before reading, so entries of the catalogue loaded before do not survive a missing
    // file.
    clear();
    TextLines file;
    bool ok = ReadTextFile(path, file);
    std::string reason;
    if (!ok) {
        messages = MissingFileBlock(kind, path);
    } else {
        if (!file.MixedLines.empty())
            messages = MixedEncodingBlock(kind, path, file);
        lines = std::move(file.Lines);
        encoding = file.Encoding;
        ParseFault fault;
        ok = parse(lines, fault);
        STRVECTOR_T block;
        if (!ok) {
            // The test for an empty file applies to the maker's catalogue alone and only after a
            // successful parse, so a faulty file reports its fault.
            block = FaultBlock(kind, path, fault);
        } else if (IsMakerCatalogue(kind, path) && !HasCatalogueRows(lines)) {
            ok = false;
            reason = GetLngText("Catalogue_MakerEmpty");
            block = EmptyMakerFileBlock(kind, path);
        }
        messages.insert(messages.end(), block.begin(), block.end());
    }
    if (!ok) {
        // Cleared a second time because parse may have stored entries before it met the fault.
        clear();
        ShowCatalogueLoadFailure(kind, path, reason);
        return false;
    }
    if (!IsMakerCatalogue(kind, path))
        IniWriteDB(KindInfo(kind).SettingsKey, path);
    return true;
}

// The placeholder for no chosen catalogue names no file, so the existence test keeps it from being
// stored as a path.
void RememberUserCatalogue(CatalogueKind kind, const std::string &path)
{
    if (!IsMakerCatalogue(kind, path) && FileExists(path))
        IniWriteDB(KindInfo(kind).SettingsKey, path);
}

} // namespace catalogues
