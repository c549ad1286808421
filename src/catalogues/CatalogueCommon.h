#pragma once
// The frame the three catalogue classes share: kinds and their settings keys, the
// message blocks of a load, the sink that shows them, maker-file recognition and
// the grouping of entries into categories.
#include "catalogues/CatalogueFile.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace catalogues {

using STRVECTOR_T = std::vector<std::string>;

// The settings default that names no file.
extern const std::string NoUserCatalogue;

enum class CatalogueKind { Light, Massive, Lining };

struct CatalogueKindInfo {
    const char *SettingsKey; // section "DB"
    const char *LabelKey;    // language key naming the catalogue in messages
    const char *Extension;   // upper case, with the dot
    const char *HeaderTitle; // second header line of a new user file
};
const CatalogueKindInfo &KindInfo(CatalogueKind kind);

// Full paths of the maker's catalogues of the current language.
extern std::string CatalogueFileDBL, CatalogueFileDBS, CatalogueFileDBP;
// Sets them below the program folder: "DB/DB_L/Data.DBL", "DB/DB_M/Data.DBS",
// "DB/DB_P/Data.DBP", for French (language index 3) the "Data_fr" files where they
// exist. Runs at start-up and after a change of language.
void SetCatalogueFiles(int languageIndex);
const std::string &MakerCatalogueFile(CatalogueKind kind);

// True when path names the maker's catalogue file itself: the same file on disk
// (links, "." and ".." resolved), or the same text when neither exists.
bool IsMakerCatalogue(CatalogueKind kind, const std::string &path);

// Where a load's failure box and the remark-list lines go. The box goes to
// AppMessageBox (error icon); the lines go as plain lines (kind 0) to the project
// tree window's remark list through NotifyInfoBlock, in place of those an earlier
// load or write of the same file left there; a catalogue that loaded also removes
// what earlier failures of its kind left, so that only what holds now is shown
// (nothing is shown while no window is open); tests install recorders.
struct CatalogueReporter {
    std::function<void(const std::string &text, const std::string &caption)> FailureBox;
    std::function<void(CatalogueKind kind, const std::string &path, const STRVECTOR_T &lines, bool loaded)> InfoLines;
};
CatalogueReporter &CatalogueReporting();
void ShowCatalogueInfoLines(CatalogueKind kind, const std::string &path, const STRVECTOR_T &lines, bool loaded);
// reason: a line that says why, or empty.
void ShowCatalogueLoadFailure(CatalogueKind kind, const std::string &path, const std::string &reason = {});

// Message blocks.
STRVECTOR_T MissingFileBlock(CatalogueKind kind, const std::string &path);
STRVECTOR_T WriterMissingFileBlock(CatalogueKind kind, const std::string &path);
// reason == nullptr: no reason line.
STRVECTOR_T FaultyLineBlock(CatalogueKind kind, const std::string &path, int lineIndex, const std::string *reason);
STRVECTOR_T NotCompleteBlock(CatalogueKind kind, const std::string &path);
// The maker's file holds no entry (it is empty, or blank and "@@" lines only).
STRVECTOR_T EmptyMakerFileBlock(CatalogueKind kind, const std::string &path);
// A note that the file mixes two encodings, naming the lines of the other one.
STRVECTOR_T MixedEncodingBlock(CatalogueKind kind, const std::string &path, const TextLines &file);

// The three "@@" lines of a new, empty user catalogue, 78 characters each.
STRVECTOR_T UserCatalogueHeader(CatalogueKind kind);

// Index of the last line at or before index whose trimmed text is not empty.
int LastNonBlankLine(const STRVECTOR_T &lines, int index, int lowest);

// Files a copy of the entry under the first category of the same name (exact).
template <class Entry> void FileIntoCategory(std::vector<std::vector<Entry>> &categories, const Entry &entry)
{
    for (auto &category : categories)
        if (category.front().Category == entry.Category) {
            category.push_back(entry);
            return;
        }
    categories.push_back({entry});
}

// The same for a whole file's entries: one look-up per entry in a map from category
// name to position, so that loading takes time in proportion to the entries.
template <class Entry> class CategoryGrouping {
public:
    explicit CategoryGrouping(std::vector<std::vector<Entry>> &categories) : FCategories(categories)
    {
        for (size_t i = 0; i < categories.size(); ++i)
            FPositions.emplace(categories[i].front().Category, i);
    }
    void Add(Entry entry)
    {
        const auto [at, isNew] = FPositions.try_emplace(entry.Category, FCategories.size());
        if (isNew)
            FCategories.emplace_back().push_back(std::move(entry));
        else
            FCategories[at->second].push_back(std::move(entry));
    }

private:
    std::vector<std::vector<Entry>> &FCategories;
    std::unordered_map<std::string, size_t> FPositions;
};

// Outcome of an append or delete on a user file.
enum class WriteStatus {
    Written,     // file changed and reloaded (the reload may still fail)
    MissingFile, // no file at Path: remark block shown, nothing written
    MakerFile,   // the maker's catalogue is never written
    Refused,     // the reader would not take the new entry back: nothing written
    WriteFailed, // the file could not be written; it is unchanged
    InvalidEntry // the entry does not belong to the lines as loaded
};
struct WriteResult {
    WriteStatus Status = WriteStatus::Written;
    std::string Reason;  // for Refused: the reader's reason (may be empty)
    int SystemError = 0; // for WriteFailed: the errno value of the failed write
    bool ReloadOk = false;
};

// Delete marks: "@@" in front of every line from first to last.
bool MarkLinesDeleted(STRVECTOR_T &lines, int first, int last);

} // namespace catalogues

namespace catalogues {

// Where and why a parse stopped.
struct ParseFault {
    int Line = -1;            // 0-based index of the faulty line
    bool HasReason = false;   // the block carries a reason line
    std::string Reason;       // empty for a value that does not convert
    bool NotComplete = false; // the file ended inside an entry
};

// The message block of a fault.
STRVECTOR_T FaultBlock(CatalogueKind kind, const std::string &path, const ParseFault &fault);

} // namespace catalogues

namespace catalogues {

using CatalogueRows = std::vector<std::vector<std::string>>;

// The lines of one appended entry: " ", the rows, and " " again when closingBlank.
STRVECTOR_T EntryLines(const CatalogueRows &rows, const std::string &indent, bool closingBlank);

// Appends one entry to the user file at path: refuses the maker's file, reports a
// missing file to the remark list, refuses rows that would not read back as written
// or that parse (the catalogue's own grammar and checks) rejects, and writes the
// file through a temporary file in the encoding it was read in. Does not reload.
WriteResult AppendEntry(CatalogueKind kind, const std::string &path, const CatalogueRows &rows,
                        const std::string &indent, bool closingBlank,
                        const std::function<bool(const STRVECTOR_T &, ParseFault &)> &parse);

// Marks lines first..last of the loaded lines deleted and writes them back.
WriteResult DeleteEntryLines(CatalogueKind kind, const std::string &path, STRVECTOR_T &lines, TextEncoding &encoding,
                             int first, int last);

} // namespace catalogues

namespace catalogues {

// The load flow of every catalogue: read the file into lines, run parse (which
// fills the categories), and on failure put the one error block into messages,
// call clear (the catalogue ends up empty) and show the failure box; on success
// remember a user file's path in the settings. A maker's file without any entry
// fails (a user file may be empty); a file of mixed encoding puts a note in front.
bool RunCatalogueLoad(CatalogueKind kind, const std::string &path, STRVECTOR_T &lines, TextEncoding &encoding,
                      STRVECTOR_T &messages, const std::function<bool(const STRVECTOR_T &, ParseFault &)> &parse,
                      const std::function<void()> &clear);

// Settings key of a catalogue written for a user file that exists (destructors).
void RememberUserCatalogue(CatalogueKind kind, const std::string &path);

} // namespace catalogues
