#pragma once
// What the catalogue dialogs need of the editor that opened them. The room-situation,
// external-wall, double-wall and lift-shaft-wall editors implement it; the dialogs
// reach the editor's published controls by their names through it, so the editors
// call the dialogs unchanged and tests use a small host.
#include "platform/base/Assert.h"

#include <string>
#include <vector>

enum class CatalogueHostKind { Raum, AW, HTW, LW };

// The catalogue object of one kind in its global pointer, for as long as its dialog is
// open; also freed when the dialog could not be made.
template <class T> struct TCatalogueObject {
    T *&Global;
    explicit TCatalogueObject(T *&global) : Global(global)
    {
        SONITUS_ASSERT(Global == nullptr);
        Global = new T;
    }
    ~TCatalogueObject()
    {
        delete Global;
        Global = nullptr;
    }
    TCatalogueObject(const TCatalogueObject &) = delete;
    TCatalogueObject &operator=(const TCatalogueObject &) = delete;
};

// The lining grid the user clicked and what the editor read from it; the editor
// fills it in before it opens the lining dialog.
struct TLiningContext {
    std::string Grid;       // name of p_VSgrid; empty when none
    int Position = -1;      // VS_Position
    std::string Caption;    // VS_Caption
    std::string Name, S, M; // VS_Name, VS_s, VS_m
    int Type = 0;           // VS_Type
    std::string M1, Rw0;    // VS_m1, VS_Rw0
    std::string F, R;       // VS_F, VS_r (external wall)
    bool Dowels = false;    // VS_Dowels
};

class TCatalogueHost {
public:
    virtual ~TCatalogueHost() = default;

    virtual CatalogueHostKind HostKind() const = 0;
    // The catalogue-caller code of the construction whose button was pressed.
    virtual int CatalogueCaller() const = 0;
    virtual void RefreshForm() = 0;
    virtual void SetModified() = 0;
    // After a dialog wrote a construction into the editor, refreshed and modified it: the
    // editor shows the values the construction gives, as OK will then show and store them.
    virtual void ShowTakenConstruction() {}

    // Published controls by name. Cells beyond a grid read as "". Setting a text or a
    // check state runs the control's own handler as a user's change would; setting a
    // cell runs none.
    virtual std::string GridCell(const std::string &grid, int col, int row) const = 0;
    virtual void SetGridCell(const std::string &grid, int col, int row, const std::string &text) = 0;
    virtual int GridColCount(const std::string &grid) const = 0;
    virtual std::string ControlText(const std::string &control) const = 0;
    virtual void SetControlText(const std::string &control, const std::string &text) = 0;
    virtual bool ControlChecked(const std::string &box) const = 0;
    virtual void SetControlChecked(const std::string &box, bool checked) = 0;
    virtual bool ControlVisible(const std::string &control) const = 0;
    virtual std::vector<std::string> MemoLines(const std::string &memo) const = 0;
    virtual void SetMemoLines(const std::string &memo, const std::vector<std::string> &lines) = 0;
    virtual int RadioItemIndex(const std::string &radioGroup) const = 0;
    // The editor's LoadConstructionImage on one of its image controls.
    virtual void LoadConstructionImage(const std::string &path, const std::string &image) = 0;

    // Lining dialog: the clicked grid and its values; ClearLiningGrid sets p_VSgrid to null.
    virtual TLiningContext LiningContext() const = 0;
    virtual void ClearLiningGrid() = 0;
    // Room situation: the active page is the separating element's (ts_SepElement).
    virtual bool SeparatingElementPageActive() const = 0;
};

class TComponent;

// The published-control part of TCatalogueHost on a form's name registry
// (FindComponent): editors derive from it and add the rest. A name the form never
// created ends the process; one of another control kind reads as empty and is not written.
class TFormControlAccess : public TCatalogueHost {
public:
    explicit TFormControlAccess(TComponent *form) : FForm(form) {}

    std::string GridCell(const std::string &grid, int col, int row) const override;
    void SetGridCell(const std::string &grid, int col, int row, const std::string &text) override;
    int GridColCount(const std::string &grid) const override;
    std::string ControlText(const std::string &control) const override;
    void SetControlText(const std::string &control, const std::string &text) override;
    bool ControlChecked(const std::string &box) const override;
    void SetControlChecked(const std::string &box, bool checked) override;
    bool ControlVisible(const std::string &control) const override;
    std::vector<std::string> MemoLines(const std::string &memo) const override;
    void SetMemoLines(const std::string &memo, const std::vector<std::string> &lines) override;
    int RadioItemIndex(const std::string &radioGroup) const override;

protected:
    template <class T> T *Find(const std::string &name) const;
    TComponent *FForm;
};
