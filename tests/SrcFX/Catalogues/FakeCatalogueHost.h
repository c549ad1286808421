/*
 * Stands in for an editor without creating any control: a test fills the public maps, passes the
 * object to an exchange function and reads the maps or the log afterwards. Getters return a
 * default for a name that was never set, so a misspelt name is not reported; a test that must tell
 * "not written" from "empty" asks the map for the key. Setters store the value first and then add
 * a line to Log, which keeps the order across cells, texts, boxes and calls.
 */
#pragma once
// A host editor made of named values, recording every change in order.
#include "SrcFX/Catalogues/CatalogueHost.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class FakeCatalogueHost : public TCatalogueHost {
public:
    CatalogueHostKind Kind = CatalogueHostKind::Raum;
    int Code = 1;
    std::map<std::string, std::string> Cells, Texts;
    std::map<std::string, int> Cols;
    std::map<std::string, bool> Boxes;
    std::set<std::string> Hidden;
    std::map<std::string, std::vector<std::string>> Memos;
    std::map<std::string, int> Groups;
    std::vector<std::string> Log;
    TLiningContext Lining;
    bool SepPage = true;
    int Refreshed = 0, Modified = 0;

    // Column comes before row, as in the grid calls: column 1 of row 2 in grid_SE has the key
    // "grid_SE(1,2)".
    static std::string Key(const std::string &g, int c, int r)
    {
        return g + "(" + std::to_string(c) + "," + std::to_string(r) + ")";
    }

    CatalogueHostKind HostKind() const override { return Kind; }
    int CatalogueCaller() const override { return Code; }
    void RefreshForm() override
    {
        ++Refreshed;
        Log.push_back("RefreshForm");
    }
    void SetModified() override
    {
        ++Modified;
        Log.push_back("SetModified");
    }
    void ShowTakenConstruction() override { Log.push_back("ShowTakenConstruction"); }
    std::string GridCell(const std::string &g, int c, int r) const override
    {
        auto it = Cells.find(Key(g, c, r));
        return it == Cells.end() ? std::string() : it->second;
    }
    void SetGridCell(const std::string &g, int c, int r, const std::string &t) override
    {
        Cells[Key(g, c, r)] = t;
        Log.push_back("cell " + Key(g, c, r) + "=" + t);
    }
    int GridColCount(const std::string &g) const override
    {
        auto it = Cols.find(g);
        // A grid counts as five columns wide unless the test enters another number in Cols.
        return it == Cols.end() ? 5 : it->second;
    }
    std::string ControlText(const std::string &n) const override
    {
        auto it = Texts.find(n);
        return it == Texts.end() ? std::string() : it->second;
    }
    void SetControlText(const std::string &n, const std::string &t) override
    {
        Texts[n] = t;
        Log.push_back("text " + n + "=" + t);
    }
    bool ControlChecked(const std::string &n) const override
    {
        auto it = Boxes.find(n);
        return it != Boxes.end() && it->second;
    }
    void SetControlChecked(const std::string &n, bool v) override
    {
        Boxes[n] = v;
        Log.push_back("check " + n + "=" + (v ? "1" : "0"));
    }
    // Visible is the default, so a test lists only the controls that are to be hidden.
    bool ControlVisible(const std::string &n) const override { return !Hidden.count(n); }
    std::vector<std::string> MemoLines(const std::string &m) const override
    {
        auto it = Memos.find(m);
        return it == Memos.end() ? std::vector<std::string>() : it->second;
    }
    void SetMemoLines(const std::string &m, const std::vector<std::string> &l) override
    {
        Memos[m] = l;
        Log.push_back("memo " + m);
    }
    int RadioItemIndex(const std::string &g) const override
    {
        auto it = Groups.find(g);
        // An unset group reports its first item and not -1, which would mean no choice.
        return it == Groups.end() ? 0 : it->second;
    }
    void LoadConstructionImage(const std::string &path, const std::string &image) override
    {
        Log.push_back("image " + image + "=" + path);
    }
    TLiningContext LiningContext() const override { return Lining; }
    void ClearLiningGrid() override
    {
        // Empties the grid of the lining context and leaves its other fields as the test set them.
        Lining.Grid.clear();
        Log.push_back("ClearLiningGrid");
    }
    bool SeparatingElementPageActive() const override { return SepPage; }

    // Prepares a row without adding to Log, so the log holds only what the tested code did.
    // Columns beyond the given list keep their old text: three cells written over a row of eight
    // leave columns 3 to 7 unchanged.
    void SetRow(const std::string &g, int row, const std::vector<std::string> &cells)
    {
        for (size_t c = 0; c < cells.size(); ++c)
            Cells[Key(g, static_cast<int>(c), row)] = cells[c];
    }
};
