// The set-up at the start of every body page of each comparison report form: the bands
// at their printed heights, the charts' legends left as the cover filled them with the charts.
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
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"
#include "calc/AW_NumericData.h"
#include "calc/NumericDataHTW.h"
#include "calc/NumericData_Raum.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct TSetupRow {
    const char *Band;
    int Height;
};

void ExpectSetUp(TComparisonReportForm &form, const std::vector<TSetupRow> &heights,
                 const std::vector<const char *> &legend)
{
    for (const TSetupRow &h : heights)
        EXPECT_EQ(ComponentNamed<TPanel>(form, h.Band)->Height(), h.Height) << form.Name.Get() << " " << h.Band;
    // Bands squeezed and the legend's entries shown: the next page has its heights back and
    // the legend that belongs to its charts.
    for (const TSetupRow &h : heights)
        ComponentNamed<TPanel>(form, h.Band)->Height = 1;
    for (const char *name : legend)
        ComponentNamed<TControl>(form, name)->Visible = true;
    form.Body().Panel->OnDblClick(nullptr);
    for (const TSetupRow &h : heights)
        EXPECT_EQ(ComponentNamed<TPanel>(form, h.Band)->Height(), h.Height) << form.Name.Get() << " " << h.Band;
    for (const char *name : legend)
        EXPECT_TRUE(ComponentNamed<TControl>(form, name)->Visible()) << form.Name.Get() << " " << name;
    EXPECT_EQ(form.BodyFooter.Text->Caption(), TReportFrame::ReportFooterText());
}

TEST(ComparisonBandSetup, EveryBodyPageStartsWithTheBandsAtTheirHeightsAndKeepsTheChartsLegend)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    Tform_ReportRSVergleich_PDF rs(nullptr);
    ExpectSetUp(rs, {{"Header_P2", 35}, {"qrb_Element_LSD", 68}, {"qrb_Element_TSD", 41}, {"qrb_Grafic_1", 376}},
                {"shape_RwC", "lb_RwC", "shape_RwCtr", "lb_RwCtr"});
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

// A caption or value wider than its cell (a spectrum term behind a long symbol, French)
// takes a smaller type, so that no cell runs into the next.
TEST(ComparisonBandTexts, EveryCellTextFitsItsCell)
{
    Tform_ReportRSVergleich_PDF rs(nullptr);
    Tform_ReportHTWVergleich_PDF htw(nullptr);
    Tform_ReportAWVergleich_PDF aw(nullptr);
    for (int language = 1; language <= 3; ++language)
        for (int spectrum = 0; spectrum <= 2; ++spectrum) {
            LanguageIndex = language;
            ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
            TNumericData_Raum r;
            r.RESULT_RwC = spectrum;
            r.RESULT_LnwCI = spectrum == 1;
            r.DINBuildingType = 1;
            TNumericData_HTW h;
            h.RESULT_RwC = spectrum;
            h.CHK_DIN = true;
            TNumericData_AW a;
            a.RESULT_RwC = spectrum;
            a.RESULT_TROOM = 1;
            const std::pair<TComparisonReportForm *, std::map<std::string, std::string>> bands[] = {
                {&rs, RSComparisonBand(r, "Wand", 2).Text},
                {&htw, HTWComparisonBand(h, "Wand", 2).Text},
                {&aw, AWComparisonBand(a, "Wand", 2).Text}};
            for (const auto &[form, texts] : bands) {
                form->ShowBandTexts(texts);
                for (const auto &[name, label] : form->Labels) {
                    if (label->Alignment() != taCenter || label->WordWrap())
                        continue;
                    if (const auto text = texts.find(name); text != texts.end())
                        EXPECT_EQ(label->Caption(), text->second) << "whole, not cut";
                    const TPdfFont font = SelectPdfFont(label->Font->Name(), label->Font->Style().Contains(fsBold));
                    EXPECT_LE(PdfTextWidthUtf8(font, float(PdfFontSize(label->Font->Size())), label->Caption()),
                              float(label->Width()) * kScaleX)
                        << form->Name.Get() << " " << name << " '" << label->Caption() << "' in " << language;
                }
            }
        }
    LanguageIndex = 1;
    LoadLanguageFile(LanguageFilePath());
}

} // namespace
