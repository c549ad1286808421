// The set-up at the start of every body page of each comparison report form: the bands
// at their printed heights, the legend swatches a previous page showed hidden again.
#include "reports/Comparison/FReportAWVergleich_PDF.h"
#include "reports/Comparison/FReportHTWVergleich_PDF.h"
#include "reports/Comparison/FReportLWVergleich_PDF.h"
#include "reports/Comparison/FReportRSVergleich_PDF.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "platform/ComponentNamed.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct TSetupRow {
    const char *Band;
    int Height;
};

void ExpectSetUp(TComparisonReportForm &form, const std::vector<TSetupRow> &heights,
                 const std::vector<const char *> &hidden)
{
    for (const TSetupRow &h : heights)
        EXPECT_EQ(ComponentNamed<TPanel>(form, h.Band)->Height(), h.Height) << form.Name.Get() << " " << h.Band;
    // A body page that showed the + C and + Ctr entries, and bands squeezed: the next starts anew.
    for (const TSetupRow &h : heights)
        ComponentNamed<TPanel>(form, h.Band)->Height = 1;
    for (const char *name : hidden)
        ComponentNamed<TControl>(form, name)->Visible = true;
    form.Body().Panel->OnDblClick(nullptr);
    for (const TSetupRow &h : heights)
        EXPECT_EQ(ComponentNamed<TPanel>(form, h.Band)->Height(), h.Height) << form.Name.Get() << " " << h.Band;
    for (const char *name : hidden)
        EXPECT_FALSE(ComponentNamed<TControl>(form, name)->Visible()) << form.Name.Get() << " " << name;
    EXPECT_EQ(form.BodyFooter.Text->Caption(), TReportFrame::ReportFooterText());
}

TEST(ComparisonBandSetup, EveryBodyPageStartsWithTheBandsAtTheirHeightsAndNoLegendSwatch)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    Tform_ReportRSVergleich_PDF rs(nullptr);
    rs.lb_Rem->Caption = "Dn,w";
    rs.QRChart_Rw->Model.Title = {"R'w / Dn,w  *)"};
    ExpectSetUp(rs, {{"Header_P2", 35}, {"qrb_Element_LSD", 68}, {"qrb_Element_TSD", 41}, {"qrb_Grafic_1", 363}},
                {"shape_RwC", "lb_RwC", "shape_RwCtr", "lb_RwCtr"});
    EXPECT_EQ(rs.lb_Rem->Caption(), " ");
    EXPECT_EQ(rs.QRChart_Rw->Model.Title, std::vector<std::string>{"R'w  *)"});
    EXPECT_EQ(rs.qrb_Element_Anm->Height(), 76);

    // The double walls' heights hold from the form's creation on, before any layout.
    Tform_ReportHTWVergleich_PDF htw(nullptr);
    ExpectSetUp(htw, {{"Header_P2", 35}, {"qrb_Element_LSD", 85}, {"qrb_Grafic_1", 280}, {"qrb_Grafic_2", 300}},
                {"lb_RwC", "shape_RwC", "lb_RwCtr", "shape_RwCtr", "QRLabel4", "QRShape2", "QRLabel3", "QRShape1"});
    // The external walls' bands keep their design heights.
    Tform_ReportAWVergleich_PDF aw(nullptr);
    ExpectSetUp(aw, {}, {"shape_RwC", "lb_RwC", "shape_RwCtr", "lb_RwCtr"});
    EXPECT_EQ(aw.qrb_Element_LSD->Height(), 46);
    EXPECT_EQ(aw.qrb_Element_Anm->Height(), 67);
    EXPECT_EQ(aw.qrb_Grafic_1->Height(), 359);
    Tform_Report_LWVergleich_PDF lw(nullptr);
    ExpectSetUp(lw, {{"Header_P2", 35}, {"qrb_Element", 85}, {"qrb_Grafic_1", 80}, {"qrb_Grafic_2", 0}}, {});
    // Nothing of a graphic band reaches beyond it.
    for (TPanel *band : {htw.qrb_Grafic_1, htw.qrb_Grafic_2, rs.qrb_Grafic_1, aw.qrb_Grafic_1, lw.qrb_Grafic_1})
        for (int i = 0; i < band->ControlCount(); ++i)
            EXPECT_LE(band->Controls(i)->Top() + band->Controls(i)->Height(), band->Height())
                << band->Name.Get() << " " << band->Controls(i)->Name.Get();
}

} // namespace
