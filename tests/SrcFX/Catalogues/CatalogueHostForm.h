/*
 * Gives a dialog a real form to work on, so that names are resolved to actual controls through
 * TFormControlAccess. A test first creates the controls its caller code needs with Edit, Box,
 * Grid, Memo and Panel, and then passes the form to the dialog. Calls that would act on a whole
 * editor only raise a counter or note their arguments, which the test reads afterwards.
 */
#pragma once
// A small editor form for dialog tests: it carries controls with the names the
// catalogue dialogs address and counts the calls the dialogs make.
#include "SrcFX/Catalogues/CatalogueHost.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TStringGrid.h"

#include <map>

class TCatalogueHostForm : public TForm, public TFormControlAccess {
public:
    // TForm is the first base and is therefore constructed before TFormControlAccess receives the
    // pointer to it.
    explicit TCatalogueHostForm(CatalogueHostKind kind, int code = 1)
        : TForm(nullptr), TFormControlAccess(this), Kind(kind), Code(code)
    {
        // Appears in the fault message for a control that was never created, and a test compares
        // that text.
        Name = "HostForm";
    }

    TEdit *Edit(const std::string &name)
    {
        auto *e = Create<TEdit>(name, this, 0, 0, 60, 20);
        // The name is captured as a copy because the parameter is a reference that ends with this
        // call, while the handler lives on with the edit.
        e->OnChange = [this, name](TObject *) { ++Changes[name]; };
        return e;
    }
    TCheckBox *Box(const std::string &name)
    {
        auto *b = Create<TCheckBox>(name, this, 0, 0, 60, 20);
        b->OnClick = [this, name](TObject *) { ++Clicks[name]; };
        return b;
    }
    TStringGrid *Grid(const std::string &name, int cols, int rows = 4)
    {
        auto *g = Create<TStringGrid>(name, this, 0, 0, 200, 80);
        g->ColCount = cols;
        g->RowCount = rows;
        return g;
    }
    TMemo *Memo(const std::string &name) { return Create<TMemo>(name, this, 0, 0, 100, 40); }
    TPanel *Panel(const std::string &name) { return Create<TPanel>(name, this, 0, 0, 100, 40); }

    CatalogueHostKind HostKind() const override { return Kind; }
    int CatalogueCaller() const override { return Code; }
    void RefreshForm() override { ++Refreshed; }
    void SetModified() override { ++Modified; }
    void ShowTakenConstruction() override { ++TakenShown; }
    // Keyed by the image control, so a second load for the same control replaces the first path.
    void LoadConstructionImage(const std::string &path, const std::string &image) override { Images[image] = path; }
    TLiningContext LiningContext() const override { return Lining; }
    void ClearLiningGrid() override { Lining.Grid.clear(); }
    bool SeparatingElementPageActive() const override { return SepPage; }

    CatalogueHostKind Kind;
    int Code;
    TLiningContext Lining;
    bool SepPage = true;
    int Refreshed = 0, Modified = 0, TakenShown = 0;
    std::map<std::string, int> Changes, Clicks;
    std::map<std::string, std::string> Images;
};
