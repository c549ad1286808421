#pragma once
// Tform_LWVergleich: the comparison window of the lift-shaft walls, a table only: per
// compared variant the required and existing area masses of its three walls, the
// existing mass marked where it falls short. It offers no report.
#include "SrcFX/LW/LW_FormVergleichContent.h"
#include "SrcFX/Shared/ComparisonFrame.h"

#include <vector>

class TData_LW;
class TShape;

class Tform_LWVergleich : public TComparisonFrame {
public:
    Tform_LWVergleich(TComponent *AOwner, TProjectNode *Node);

    TPanel *Panel1 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr, *Panel8 = nullptr, *Panel16 = nullptr;
    TLabel *lb_Grid1 = nullptr, *lb_Grid2 = nullptr, *lb_Grid2a = nullptr, *lb_Grid2b = nullptr;
    TLabel *lb_Grid3 = nullptr, *lb_Grid3a = nullptr, *lb_Grid3b = nullptr;
    TLabel *lb_Grid4 = nullptr, *lb_Grid4a = nullptr, *lb_Grid4b = nullptr;
    TLabel *lb_Rem2schalig = nullptr;
    // The variants the last display showed, in its order: what the comparison report prints.
    std::vector<TData_LW *> ReportVariants;

    void SetCaptions() override;
    void FillComparison(const std::vector<TTreeElement *> &list) override;
    // No control calls it: the table has no view or quantity to choose.
    void UpdateResults() { FillComparison(ComparedVariants); }
    // Columns 7 to 9 hold the marks and are never selected; no cell shows as selected.
    void grid_VglSelectCell(TObject *Sender, int ACol, int ARow, bool &CanSelect);

protected:
    bool IsKindElement(const TTreeElement *e) const override;
    bool IsKindFolder(const TTreeElement *e) const override;
    // A wall's existing mass that falls short gets the red mark.
    void grid_VglDrawCell(TObject *Sender, int ACol, int ARow, TRect Rect, unsigned State) override;
    std::vector<std::string> CopyRow(int row) const override;

private:
    // The header over the columns of one wall: its title lb_Grid<n> over both, the required
    // and existing mass captions lb_Grid<n>a and lb_Grid<n>b below, the line between them.
    static void FitCaption(TLabel *label);
    struct TWallLabels {
        TLabel **Title, **Required, **Existing;
    };
    TPanel *WallHeader(const std::string &name, const std::string &n, int left, int width, const std::string &lineName,
                       const TWallLabels &labels);
};

extern Tform_LWVergleich *form_LWVergleich;
