// The body the three catalogue fuzz targets share: any bytes as a catalogue file.
//  - A file that loads, written back in its encoding and read again, gives the
//    same lines and the same entries.
//  - Marking one entry deleted (as the catalogue dialogs do) and writing the file
//    leaves a file that loads with exactly that entry gone.
//  - A file that does not load names a line of the file: a row the reader stopped
//    at, before which the file loads; or, for a file that ends inside an entry,
//    its end.
#pragma once

#include "FuzzSupport.h"
#include "SrcBA/LanguageTable.h"
#include "catalogues/CatalogueCommon.h"
#include "catalogues/CatalogueFile.h"
#include "catalogues/CatalogueText.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace catfuzz {

using catalogues::ParseFault;
using catalogues::STRVECTOR_T;

// One entry as the texts and numbers the reader gave it; its lines apart.
struct TEntryImage {
    std::vector<std::string> Fields;
    int First = 0, Last = 0;
};

// Kind: Categories (the catalogue's vector of categories), Parse (the file
// grammar) and Fields (an entry's content without its line numbers).
template <class Kind> std::vector<TEntryImage> EntriesInFileOrder(const typename Kind::Categories &categories)
{
    std::vector<TEntryImage> entries;
    std::set<std::string> names;
    for (const auto &category : categories) {
        Require(!category.empty(), "a category holds an entry");
        Require(names.insert(category.front().Category).second, "one category per name");
        for (const auto &e : category) {
            Require(e.Category == category.front().Category, "an entry is filed under its own category");
            Require(e.FirstLine <= e.LastLine, "an entry's lines are in order");
            entries.push_back({Kind::Fields(e), e.FirstLine, e.LastLine});
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const TEntryImage &a, const TEntryImage &b) { return a.First < b.First; });
    return entries;
}

// A line the reader passes over: comment or without fields.
inline bool IsSkipped(const std::string &line)
{
    return catalogues::IsCommentLine(line) || catalogues::SplitCatalogueFields(line).empty();
}

template <class Kind> void CheckFault(const STRVECTOR_T &lines, const ParseFault &fault)
{
    const int count = static_cast<int>(lines.size());
    const STRVECTOR_T block = catalogues::FaultBlock(Kind::kKind, "fuzz", fault);
    if (fault.NotComplete) {
        Require(fault.Line == count, "an incomplete entry is reported at the end of the file");
        return;
    }
    Require(fault.Line >= 0 && fault.Line < count, "a fault names a line of the file");
    Require(!IsSkipped(lines[fault.Line]), "the faulty line is a row");
    const std::string named = std::string(6, ' ') + GetLngText("Line") + " = " + std::to_string(fault.Line + 1);
    Require(std::find(block.begin(), block.end(), named) != block.end(), "the message names the line");
    // The lines before the faulty row load, or end inside the entry that row belongs to.
    const STRVECTOR_T before(lines.begin(), lines.begin() + fault.Line);
    typename Kind::Categories categories;
    ParseFault earlier;
    Require(Kind::Parse(before, categories, earlier) || earlier.NotComplete, "the first fault is reported");
}

// After a delete, the other entries keep their rows; an entry whose range ended
// just before the deleted lines may take the skipped lines that follow it.
inline bool SameApartFromSkippedTail(const TEntryImage &before, const TEntryImage &after, const STRVECTOR_T &lines)
{
    if (before.Fields != after.Fields || before.First != after.First || after.Last < before.Last)
        return false;
    for (int i = before.Last + 1; i <= after.Last; ++i)
        if (!IsSkipped(lines[i]))
            return false;
    return true;
}

template <class Kind> void CatalogueRoundTrip(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const catalogues::TextLines file = catalogues::DecodeText(bytes);
    typename Kind::Categories categories;
    ParseFault fault;
    if (!Kind::Parse(file.Lines, categories, fault)) {
        CheckFault<Kind>(file.Lines, fault);
        return;
    }
    const std::vector<TEntryImage> entries = EntriesInFileOrder<Kind>(categories);

    // Written back as the catalogue writes its file, and read again.
    catalogues::TextEncoding encoding = file.Encoding;
    const catalogues::TextLines again = catalogues::DecodeText(catalogues::EncodeText(file.Lines, encoding));
    Require(again.Lines == file.Lines, "a written catalogue reads back as the same lines");
    typename Kind::Categories reread;
    Require(Kind::Parse(again.Lines, reread, fault), "a written catalogue loads");
    const std::vector<TEntryImage> rereadEntries = EntriesInFileOrder<Kind>(reread);
    Require(rereadEntries.size() == entries.size(), "a written catalogue has the same entries");
    for (size_t i = 0; i < entries.size(); ++i)
        Require(rereadEntries[i].Fields == entries[i].Fields && rereadEntries[i].First == entries[i].First &&
                    rereadEntries[i].Last == entries[i].Last,
                "a written catalogue has the same entries");

    if (entries.empty())
        return;
    TInputChoices choices(InputText(data, size));
    const size_t gone = choices.Below(entries.size());
    STRVECTOR_T marked = file.Lines;
    Require(catalogues::MarkLinesDeleted(marked, entries[gone].First, entries[gone].Last), "an entry's lines exist");
    catalogues::TextEncoding markedEncoding = file.Encoding;
    const catalogues::TextLines written = catalogues::DecodeText(catalogues::EncodeText(marked, markedEncoding));
    Require(written.Lines == marked, "the file with the deleted entry reads back as written");
    typename Kind::Categories rest;
    Require(Kind::Parse(written.Lines, rest, fault), "the file with the deleted entry loads");
    const std::vector<TEntryImage> left = EntriesInFileOrder<Kind>(rest);
    Require(left.size() + 1 == entries.size(), "exactly one entry is gone");
    for (size_t i = 0, j = 0; i < entries.size(); ++i) {
        if (i == gone)
            continue;
        Require(SameApartFromSkippedTail(entries[i], left[j++], written.Lines), "the other entries stay as they were");
    }
}

} // namespace catfuzz
