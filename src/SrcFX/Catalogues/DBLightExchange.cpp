/*
 * Moves a lightweight construction between the catalogue dialog and the editor that called it, and
 * builds the dialog's category and construction lists. A position code selects both a row of
 * control names and the place of the value triple that applies. An entry is listed when the first
 * value of its triple is a non-zero number. The list builders and FindLightConstruction share that
 * test, so a list index must be resolved with the place that built the list.
 */
#include "SrcFX/Catalogues/DBLightExchange.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <filesystem>

using catalogues::DB_LEICHT_T;
using catalogues::DBL_CONSTRUCTION_T;

namespace {

// Fields follow the order of TLightTarget. From code 10 on, the image and memo names end in
// _leicht as well.
constexpr TLightTarget kTargets[] = {
    {1, "editName_SE", "grid_SE_leicht", "ed_Img_SE", "img_SE", "memo_SE", "ed_Memo_SE"},
    {2, "editName_F1R1", "grid_F1R1_leicht", "ed_Img_F1R1", "img_F1R1", "memo_F1R1", "ed_Memo_F1R1"},
    {3, "editName_F2R1", "grid_F2R1_leicht", "ed_Img_F2R1", "img_F2R1", "memo_F2R1", "ed_Memo_F2R1"},
    {4, "editName_F3R1", "grid_F3R1_leicht", "ed_Img_F3R1", "img_F3R1", "memo_F3R1", "ed_Memo_F3R1"},
    {5, "editName_F4R1", "grid_F4R1_leicht", "ed_Img_F4R1", "img_F4R1", "memo_F4R1", "ed_Memo_F4R1"},
    {6, "editName_F1R2", "grid_F1R2_leicht", "ed_Img_F1R2", "img_F1R2", "memo_F1R2", "ed_Memo_F1R2"},
    {7, "editName_F2R2", "grid_F2R2_leicht", "ed_Img_F2R2", "img_F2R2", "memo_F2R2", "ed_Memo_F2R2"},
    {8, "editName_F3R2", "grid_F3R2_leicht", "ed_Img_F3R2", "img_F3R2", "memo_F3R2", "ed_Memo_F3R2"},
    {9, "editName_F4R2", "grid_F4R2_leicht", "ed_Img_F4R2", "img_F4R2", "memo_F4R2", "ed_Memo_F4R2"},
    {10, "editName_AW", "grid_AW_leicht", "ed_Img_AW", "img_AW_leicht", "memo_AW_leicht", "ed_Memo_AW"},
    {11, "editName_F1", "grid_F1_leicht", "ed_Img_F1", "img_F1_leicht", "memo_F1_leicht", "ed_Memo_F1"},
    {12, "editName_F2", "grid_F2_leicht", "ed_Img_F2", "img_F2_leicht", "memo_F2_leicht", "ed_Memo_F2"},
    {13, "editName_F3", "grid_F3_leicht", "ed_Img_F3", "img_F3_leicht", "memo_F3_leicht", "ed_Memo_F3"},
    {14, "editName_F4", "grid_F4_leicht", "ed_Img_F4", "img_F4_leicht", "memo_F4_leicht", "ed_Memo_F4"},
};

// There is no range check: place must lie in 0..5. The reference points into e and lives only as
// long as the entry.
const std::string &ValueAt(const DBL_CONSTRUCTION_T &e, int place)
{
    const std::string *values[6] = {&e.Rw, &e.C, &e.Ctr, &e.DnFw, &e.FlankC, &e.FlankCtr};
    return *values[place];
}

} // namespace

const TLightTarget *LightTarget(int code)
{
    for (const auto &t : kTargets)
        if (t.Code == code)
            return &t;
    return nullptr;
}

int LightValuePlace(int position) { return catalogues::IsSeparatingPosition(position) ? 0 : 3; }

// Reads place to place + 2, so 3 is the highest start; it yields DnFw, FlankC and FlankCtr.
void LightValues(const DBL_CONSTRUCTION_T &e, int place, std::string (&values)[3])
{
    for (int i = 0; i < 3; ++i)
        values[i] = ValueAt(e, place + i);
}

bool LightEntryListed(const DBL_CONSTRUCTION_T &e, int place)
{
    long double v = 0;
    return TryTextToFloat(ValueAt(e, place), v) && v != 0;
}

// Reads front() of each category it passes, so no category may be empty.
int FindLightCategory(const DB_LEICHT_T &categories, const std::string &name)
{
    for (size_t c = 0; c < categories.size(); ++c)
        if (categories[c].front().Category == name)
            return static_cast<int>(c);
    return -1;
}

// k counts listed entries only. The listed test stands before ++shown, so skipped entries do not
// advance the count: with entries listed, unlisted, listed, k = 1 finds index 2.
int FindLightConstruction(const DB_LEICHT_T &categories, int c, int k, int place)
{
    if (c < 0 || c >= static_cast<int>(categories.size()) || k < 0)
        return -1;
    int shown = -1;
    for (size_t j = 0; j < categories[c].size(); ++j)
        if (LightEntryListed(categories[c][j], place) && ++shown == k)
            return static_cast<int>(j);
    return -1;
}

// Categories without a listed entry drop out, so a position in this result is no category index;
// go back through FindLightCategory by name.
std::vector<std::string> LightCategoryItems(const DB_LEICHT_T &categories, int place)
{
    std::vector<std::string> items;
    for (const auto &category : categories)
        if (std::any_of(category.begin(), category.end(), [&](const auto &e) { return LightEntryListed(e, place); }))
            items.push_back(category.front().Category);
    return items;
}

// The -1 of FindLightCategory is accepted as c and gives an empty list.
std::vector<std::string> LightConstructionItems(const DB_LEICHT_T &categories, int c, int place)
{
    std::vector<std::string> items;
    if (c >= 0 && c < static_cast<int>(categories.size()))
        for (const auto &e : categories[c])
            if (LightEntryListed(e, place))
                items.push_back(e.Name);
    return items;
}

std::string JoinEscapedLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\\r\\n" : "") + lines[i];
    return text;
}

bool LoadLightFromCaller(const TCatalogueHost &host, int position, TLightShown &shown)
{
    const TLightTarget *t = LightTarget(position);
    if (!t)
        return false;
    for (int c = 0; c < 3; ++c)
        shown.Values[c] = host.GridCell(t->Grid, c, 1);
    shown.PicturePath = host.ControlText(t->PictureEdit);
    shown.Description = host.MemoLines(t->Memo);
    return true;
}

bool AcceptLightIntoCaller(TCatalogueHost &host, int position, const DBL_CONSTRUCTION_T &e, const std::string &folder)
{
    const TLightTarget *t = LightTarget(position);
    if (!t)
        return false;
    std::string values[3];
    LightValues(e, LightValuePlace(position), values);
    for (int c = 0; c < 3; ++c)
        host.SetGridCell(t->Grid, c, 1, values[c]);
    host.SetControlText(t->Name, e.Name);
    // Plain joining, so folder must already end in a separator.
    const std::string path = folder + e.Picture;
    host.SetControlText(t->PictureEdit, path);
    host.LoadConstructionImage(path, t->Image);
    host.SetMemoLines(t->Memo, e.Description);
    // The description goes out twice: as lines into the memo, and here as one line of text.
    host.SetControlText(t->DescriptionEdit, JoinEscapedLines(e.Description));
    host.RefreshForm();
    return true;
}

std::vector<std::string> ScanPictureFolder(const std::string &folder)
{
    std::vector<std::string> files;
    std::error_code ec;
    // The error_code forms report file errors without throwing: a folder that cannot be opened
    // gives an empty list, and a failing step ends the loop with the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        std::string ext = it->path().extension().string();
        // The unsigned char parameter keeps toupper defined for bytes above 127.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
        if (ext == ".JPG")
            files.push_back(it->path().filename().string());
    }
    return files;
}
