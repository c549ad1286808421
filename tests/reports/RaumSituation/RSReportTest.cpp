// The room-situation report of the shipped example project, written headless and read
// back with the PDF tools: cover, remarks, component data pages, and the bad inputs.
#include "../Support/ReportTestKit.h"

#include "../../SrcFX/Shared/ExampleProjectFixture.h"
#include "SrcBA/UElementeTree.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/TButton.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPageControl.h"
#include "platform/base/Files.h"
#include "SrcBA/UBTdataIO.h"
#include "platform/base/Numbers.h"
#include "reports/Engine/ControlRenderer.h"
#include "reports/Engine/PdfText.h"
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"
#include "reports/RaumSituation/RSReportResults.h"
#include "reports/RaumSituation/RSReportTexts.h"
#include "views/ItemTexts.h"

#include <QImage>
#include <sstream>

namespace {

// Prints elements of the example project through CreatePDFReport and compares three views of the
// result: the PDF as command-line tools read it, the page list of the composite report, and the
// numbers the form holds. SetUp opens the project, puts a plain picture in place of the 3-D view
// and registers the form; a test then edits an element, calls Print and reads back with Reading,
// Pictures or PageNames. Form->Data() and PageNames describe the latest print, so a test takes
// what it needs from them before printing again. Language, standard, report folder and progress
// hook are globals that TearDown puts back; whatever else a test registers it has to undo itself.
class RoomSituationReport : public ::testing::Test, protected TExampleProject {
protected:
    // The project has to be open first, because the output folder is made below its directory Dir.
    // The form has to exist before it is registered, since the registry gets the bare pointer
    // while the fixture keeps ownership.
    void SetUp() override
    {
        ASSERT_TRUE(OpenExample("rs-report", "Raumsituationen.son"));
        LanguageIndex = 1;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        // Rendered gets the name and RenderedSizes the size of each picture asked for, so tests
        // can check both how often the view was drawn and how large. The returned picture has
        // exactly the requested size, which lets Pictures find it in the PDF by its dimensions.
        Form = std::make_unique<Tform_RSReport_PDF>(nullptr);
        // No OpenGL here: a plain picture stands for the 3-D view.
        Form->RenderViewPicture = [this](const TData_Raum &data, int width, int height) {
            Rendered.push_back(data.Text(RaumRowName));
            RenderedSizes.push_back(std::to_string(width) + "x" + std::to_string(height));
            QImage view(width, height, QImage::Format_RGB32);
            view.fill(QColor(40, 90, 160));
            return view;
        };
        RegisterElementReport(NT_FOLDER_ROOMSIT, Form.get());
        // The reports get a folder of their own below Dir. Pictures that tests write straight into
        // Dir are therefore not counted by Reports().
        Out = Dir + "/out/";
        std::filesystem::create_directory(Out);
        ReportFolderOverride = Out;
        CalcNorm = 1;
    }
    // The form is unregistered before it is destroyed, otherwise the registry would keep a
    // dangling pointer. Setting LanguageIndex back is not enough after a test in another language:
    // the texts have to be loaded again as well, or the next test would compare against the wrong
    // ones.
    void TearDown() override
    {
        ReportProgressHook = nullptr;
        ReportFolderOverride.clear();
        RegisterElementReport(NT_FOLDER_ROOMSIT, nullptr);
        Form.reset();
        LanguageIndex = 1;
        LoadLanguageFile(LanguageFilePath());
        CalcNorm = 1;
        CloseExample();
    }
    // Gives nullptr when the folder is missing, when i is past its end, or when the node holds
    // another kind of element. Tests that go on to use the pointer check it first.
    TData_Raum *Element(int i)
    {
        TProjectNode *folder = FirstFolderOf(NT_FOLDER_ROOMSIT);
        return folder && i < folder->Count() ? dynamic_cast<TData_Raum *>(folder->Item(i)->Element()) : nullptr;
    }
    // An ASSERT in a helper leaves only the helper. With an unknown key the test is marked as
    // failed but carries on with the element unchanged; the key in the message tells which call it
    // was. The same holds for SetInt and SetFlag.
    static void Set(TData_Raum *e, const std::string &key, const std::string &text)
    {
        ASSERT_TRUE(SetItemTextByKey(e->DataItems, key, text)) << key;
    }
    // The key is looked up to find its row, and the row's index addresses the integer value. This
    // bypasses the text conversion that Set goes through.
    static void SetInt(TData_Raum *e, const std::string &key, int value)
    {
        const TDataItem *row = FindDataItem(e->DataItems, key);
        ASSERT_TRUE(row) << key;
        e->Int(row->Index()) = value;
    }
    static void SetFlag(TData_Raum *e, const std::string &key, bool on)
    {
        const TDataItem *row = FindDataItem(e->DataItems, key);
        ASSERT_TRUE(row) << key;
        e->Flag(row->Index()) = on;
    }
    // The element without a value the user set: only what a test adds is remarked.
    static void ClearTypedValues(TData_Raum *e)
    {
        for (const TDataItem &row : e->DataItems) {
            const std::string &key = row.Key.str();
            const bool flankSwitch = key.size() == 6 && key.rfind("_CHK") == 2;
            if (row.Type == DIT_CHECK && key.find("CHK") != std::string::npos && !flankSwitch)
                e->Flag(row.Index()) = false;
        }
    }
    // The header of the pages without a company address: the address's blanks alone.
    static std::string ReportFrameHeader() { return TReportFrame::ReportHeaderText(); }
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> out;
        for (const auto &e : std::filesystem::directory_iterator(Out))
            out.push_back(e.path().string());
        return out;
    }
    // Asks the form for its remark lines without printing. The plan flag is an output of
    // RemarkLines that the callers here do not need.
    std::vector<std::string> RemarkText(TData_Raum *e)
    {
        std::vector<std::string> lines;
        bool plan = false;
        Form->RemarkLines(e, lines, plan);
        return lines;
    }
    // One single report of the element with no viewer; the written file or "".
    std::string Print(TTreeElement *element)
    {
        ReportQueueRS.assign(1, element);
        ReportQueueIndexRS = 0;
        ReportKind = 2;
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        CreatePDFReport();
        Boxes = boxes.Count();
        return ReportEngineForm()->LastReportPath;
    }
    // The names of the page panels in print order, one for each page. A panel used for several
    // pages appears several times, which is how the remarks test counts continuation pages.
    std::vector<std::string> PageNames() const
    {
        std::vector<std::string> out;
        for (const PageData_t &p : GetCompositeReport())
            out.push_back(p.Panel->Name());
        return out;
    }
    static std::string N(long double v, int digits) { return FormatFixed(v, 7, digits); }
    // A text with every run of blanks and line ends as one blank.
    static std::string Flat(const std::string &text)
    {
        std::string out;
        for (char c : text) {
            const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
            if (!blank)
                out += c;
            else if (!out.empty() && out.back() != ' ')
                out += ' ';
        }
        return out;
    }
    // A page's words in reading order, column by column.
    static std::string Reading(const std::string &pdf, int first, int last = 0)
    {
        return Flat(RunTool("pdftotext", {"-enc", "UTF-8", "-f", QString::number(first), "-l",
                                          QString::number(last ? last : first), QString::fromStdString(pdf), "-"}));
    }
    // The expected words are flattened like the page text. Otherwise a language text with a line
    // break in it could never be found.
    static ::testing::AssertionResult InReading(const std::string &text, std::vector<std::string> words)
    {
        for (std::string &w : words)
            w = Flat(w);
        return InOrder(text, words);
    }
    // The embedded pictures of a page as "width x height".
    static std::vector<std::string> Pictures(const std::string &pdf, int page)
    {
        std::vector<std::string> out;
        std::istringstream lines(RunTool("pdfimages", {"-f", QString::number(page), "-l", QString::number(page),
                                                       "-list", QString::fromStdString(pdf)}));
        std::string line;
        // The table starts with two lines, the column names and a rule of dashes; both are read
        // and dropped before the loop.
        std::getline(lines, line), std::getline(lines, line); // the heading
        for (; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string p, num, type, width, height;
            words >> p >> num >> type >> width >> height;
            out.push_back(width + "x" + height);
        }
        return out;
    }
    std::unique_ptr<Tform_RSReport_PDF> Form;
    std::vector<std::string> Rendered, RenderedSizes;
    std::string Out;
    int Boxes = 0;
};

// The plain case: no remarks, all four flanks on, so there are exactly four pages and the data
// page is page 2. The expected texts are built from the data the form holds after the print, so
// the test does not depend on particular values in the example.
TEST_F(RoomSituationReport, SingleReportPrintsCoverAndComponentData)
{
    TData_Raum *wall = Element(0);
    ASSERT_TRUE(wall);
    // Values typed by the user would produce remark lines and with them a remarks page, which
    // would shift every later page by one. The next check makes sure none are left.
    ClearTypedValues(wall);
    ASSERT_EQ(RemarkText(wall), std::vector<std::string>{});
    const std::string pdf = Print(wall);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(Boxes, 0);
    EXPECT_TRUE(PdfStructureOk(pdf));
    EXPECT_EQ(wall->OpenForm, nullptr) << "no editor is opened for the report";
    // Taken after Print, as the form then holds the data the pages were filled from. The wall
    // itself is not used for the calculated numbers.
    const TData_Raum &d = *Form->Data();
    const TNumericData_Raum &n = d.NumData;
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"qr_RS_P1", "qr_RS_P3", "qr_RS_P3_A", "qr_RS_P4"}));
    ASSERT_EQ(PdfPages(pdf), 4);
    // Looks the text up in the report's own data rather than in the wall.
    auto item = [&](const char *key) { return ItemTextByKey(d.DataItems, key); };
    EXPECT_TRUE(InReading(Reading(pdf, 1), {GetLngText("Schalltechnische_Untersuchung"), GetLngText("E_DIN_4109_SE"),
                                            CurrentProjectData->NAME, GetLngText("Berechnung_der_Schalldaemmung"),
                                            item("R1_NAME"), GetLngText("and"), item("R2_NAME")}));
    const std::string p3 = Reading(pdf, 2);
    EXPECT_TRUE(
        InReading(p3, {CurrentProjectData->NAME, wall->GetName(), GetLngText("RepRoomGeo"),
                       GetLngText("Room 1") + ": " + item("R1_NAME"),
                       "L x W x H : " + item("R1_L") + " x " + item("R1_W") + " x " + item("R1_H") + " [m]",
                       GetLngText("Volume") + " = " + N(n.R1.VOLUME, 2), GetLngText("Room 2"),
                       GetLngText("RepShiftHorY") + " " + item("SHIFT_Y") + " m",
                       GetLngText("RepShiftHorZ") + " " + item("SHIFT_Z") + " m", GetLngText("RepElementData")}));
    // A separate check from the one before, so its search starts again at the top of the page. The
    // values follow one another from the separating element down to the first flank.
    EXPECT_TRUE(InReading(p3, {item("SE_NAME"), GetLngText("RepSE_Area") + " S = " + N(n.SE.AREA, 2),
                               GetLngText("ConstructionSE"), N(n.SE.Layers.L1_D, 3) + " m   " + item("SE_L1_NAME"),
                               N(n.SE.Layers.L2_D, 3) + " m   " + item("SE_L2_NAME"),
                               GetLngText("RepAreaMass1") + " m' = " + N(n.SE.M, 1),
                               GetLngText("Hint_RwTB") + " Rw = " + N(n.SE.R, 1) + " dB", GetLngText("RepFlanks"),
                               GetLngText("F1") + ": " + item("F1_NAME"), GetLngText("RepConstruction")}));
    EXPECT_EQ(p3.find("(RDK"), std::string::npos) << "a density class of 0.0 is none";
    EXPECT_TRUE(InReading(Reading(pdf, 3), {GetLngText("F2") + ": " + item("F2_NAME"), GetLngText("F3"),
                                            GetLngText("F4") + ": " + item("F4_NAME")}));
    // The 3-D picture on the data page, the section sketches of the nine massive constructions.
    const std::vector<std::string> pictures = Pictures(pdf, 2);
    // Pictures are counted by size and not by the length of the list, so other pictures on the
    // page do not disturb the check. Three sketches here and six on the continuation page make up
    // the nine.
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "457x376"), 1);
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "130x122"), 3);
    const std::vector<std::string> continued = Pictures(pdf, 3);
    EXPECT_EQ(std::count(continued.begin(), continued.end(), "130x122"), 6);
    EXPECT_EQ(Rendered, std::vector<std::string>{wall->GetName()}) << "rendered once, from the element";
    EXPECT_EQ(RenderedSizes, std::vector<std::string>{"457x376"}) << "at the size it is printed";
}

// A flank band names its shared length once, the value and its unit on one line; the
// results page cuts names longer than their column with an ellipsis before the values.
TEST_F(RoomSituationReport, FlankLengthsReadOnceAndLongNamesStayInTheirColumn)
{
    TData_Raum *wall = Element(0);
    ASSERT_TRUE(wall);
    std::string se, flank;
    for (int i = 1; i <= 12; ++i) {
        se += "Trennname" + std::to_string(i) + " ";
        flank += "Flankenname" + std::to_string(i) + " ";
    }
    Set(wall, "SE_NAME", se);
    Set(wall, "F1_NAME", flank);
    const std::string pdf = Print(wall);
    ASSERT_FALSE(pdf.empty());
    const long double length = Form->Data()->NumData.Flank[0].L;
    std::string data = PdfText(pdf, 2);
    // A no-break space is the two bytes C2 A0 in UTF-8. Turning each into an ordinary blank lets
    // the search match wherever the report used one to keep value and unit together. The loop ends
    // because each replacement removes a match and creates none.
    for (size_t at; (at = data.find("\xC2\xA0")) != std::string::npos;)
        data.replace(at, 2, " ");
    EXPECT_NE(data.find("lf = " + N(length, 2) + " m"), std::string::npos) << data;
    EXPECT_EQ(data.find("[m] " + N(length, 2)), std::string::npos) << "the unit before the value";
    // The values' column starts at 218 design pixels.
    const float column = PdfX(218);
    // Counts the words that belong to the two names. Without this the loop could pass by finding
    // nothing at all, so more than two are demanded below.
    int seen = 0;
    bool cut = false;
    for (const TPdfWord &w : PdfWords(pdf, PdfPages(pdf))) {
        // rfind with position 0 tests whether the word starts with the prefix. Words of other
        // texts are skipped, as the limit applies only to the names.
        if (w.Text.rfind("Trenn", 0) != 0 && w.Text.rfind("Flanken", 0) != 0)
            continue;
        ++seen;
        EXPECT_LE(w.XMax, column) << w.Text << " runs into the values";
        // The three bytes are the ellipsis in UTF-8. One shortened name is enough, since the loop
        // already checks the right edge of every name word.
        cut = cut || w.Text.find("\xE2\x80\xA6") != std::string::npos;
    }
    EXPECT_GT(seen, 2);
    EXPECT_TRUE(cut) << "a name that does not fit ends with an ellipsis";
}

// The cover names the standard in force, in every language.
TEST_F(RoomSituationReport, CoverNamesTheStandardInForce)
{
    TData_Raum *e = Element(0);
    ASSERT_TRUE(e);
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        for (int norm : {1, 2}) {
            CalcNorm = norm;
            const std::string pdf = Print(e);
            ASSERT_FALSE(pdf.empty());
            const std::string cover = Reading(pdf, 1);
            EXPECT_NE(cover.find(Flat(GetLngText(norm == 2 ? "E_SIA_181_SE" : "E_DIN_4109_SE"))), std::string::npos)
                << language << "/" << norm;
            // Compares two truth values, so it checks both directions at once: under norm 1 the
            // cover must contain "DIN 4109", under norm 2 it must not.
            EXPECT_EQ(cover.find("DIN 4109") == std::string::npos, norm == 2) << language << "/" << norm;
        }
    }
}

// Takes the example as shipped, without clearing typed values, so some situations may have remarks
// pages. The test therefore works out how many pages are left over for them instead of demanding a
// fixed total.
TEST_F(RoomSituationReport, EveryExampleSituationGetsItsPagesInGermanAndFrench)
{
    for (int language : {1, 3}) {
        LanguageIndex = language;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        for (int i = 0; i < 4; ++i) {
            TData_Raum *e = Element(i);
            ASSERT_TRUE(e);
            const std::string pdf = Print(e);
            ASSERT_FALSE(pdf.empty()) << i;
            EXPECT_TRUE(PdfStructureOk(pdf));
            const auto &flanks = Form->Data()->NumData.Flank;
            // CHK set means the flank is switched off. The continuation page carries flanks 2 to
            // 4, so one of them being on is enough to need it; flank 1 has its place on the data
            // page.
            const bool continued = !(flanks[1].CHK && flanks[2].CHK && flanks[3].CHK);
            // Three pages are fixed: cover, data page and results page. Four pages with flank 3 on
            // give 4 - 3 - 1 = 0 remarks pages. A negative number would mean that one of the fixed
            // pages is missing.
            const int remarks = PdfPages(pdf) - 3 - int(continued);
            EXPECT_GE(remarks, 0) << i;
            const std::string all = PdfText(pdf);
            EXPECT_NE(all.find(GetLngText("ConstructionSE")), std::string::npos) << i;
            // A "#" in the output stands for a key that has no text in the loaded language, so
            // this catches gaps in the language file wherever they are printed.
            EXPECT_EQ(all.find("#"), std::string::npos) << "a key without text in " << e->GetName();
            EXPECT_EQ(all.find("nan"), std::string::npos);
        }
    }
}

// A right-aligned symbol wider than its label grows to the left; the comparison sign before
// it stays clear of it and of the margin symbol on its left, and a subscript starts behind
// its letter as printed, in every language.
TEST_F(RoomSituationReport, SymbolsAndSignsStayClearOfEachOther)
{
    const std::pair<const char *, const char *> subscripts[] = {{"lb3_erfRw_1a", "lb3_erfRw_1b"},
                                                                {"lb3_recRwMaker_1a", "lb3_recRwMaker_1b"},
                                                                {"lb3_erfLnw_1", "lb3_erfLnw_1b"},
                                                                {"lb3_recLnw_1", "lb3_recLnw_1b"},
                                                                {"lb3_recLnw_3", "lb3_recLnw_3b"}};
    // Each row is a sign with the label on its right and, where there is one, the margin symbol on
    // its left. nullptr means there is no left neighbour to check.
    const struct {
        const char *sign, *left, *right;
    } rows[] = {{"Img_GT1", "lb_uprog_b2", "lb3_erfRw_2a"},    {"Img_GT2", "lb_uprog_c2", "lb3_recRwMaker_2a"},
                {"QRImage1", nullptr, "lb3_recRwUser_2a"},     {"QRImage2", nullptr, "lb3_recRw_6"},
                {"Img_LT1", "lb_TS_uprog_b2", "lb3_erfLnw_2"}, {"Img_LT2", "lb_TS_uprog_c2", "lb3_recLnw_2"},
                {"QRImage3", nullptr, "lb3_recLnw_4"},         {"QRImage5", nullptr, "lb3_recLnw_6"}};
    // Measures a caption with the PDF font and size in which it is printed, since the widths of
    // the screen font would differ. Dividing by kScaleX brings the result back to design pixels,
    // the unit of Left and Width.
    auto textWidth = [](const TLabel *l) {
        const TPdfFont font = SelectPdfFont(l->Font->Name(), l->Font->Style().Contains(fsBold));
        return PdfTextWidth(font, float(PdfFontSize(l->Font->Size())), ToWinAnsi(l->Caption())) / kScaleX;
    };
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        for (int i = 0; i < 4; ++i) {
            ASSERT_FALSE(Print(Element(i)).empty());
            for (const auto &r : rows) {
                const auto *sign = dynamic_cast<TImage *>(Form->FindComponent(r.sign));
                const auto *right = dynamic_cast<TLabel *>(Form->FindComponent(r.right));
                ASSERT_TRUE(sign && right) << r.sign;
                // The text ends at the label's right edge, so its start follows from its width. A
                // label at 100 that is 20 wide and holds 30 of text starts at 90, to the left of
                // the label itself. Comparing the sign with Left() alone would miss that overlap.
                const float textLeft = float(right->Left() + right->Width()) - textWidth(right);
                EXPECT_LE(float(sign->Left() + sign->Width()), textLeft)
                    << "language " << language << ", " << Element(i)->GetName() << ": " << r.sign << " under "
                    << right->Caption();
                // The margin symbol is left-aligned, so its text ends at Left plus its width.
                // Together with the check above, the sign has to fit between the two texts.
                if (const auto *left = r.left ? dynamic_cast<TLabel *>(Form->FindComponent(r.left)) : nullptr) {
                    EXPECT_GE(float(sign->Left()), float(left->Left()) + textWidth(left)) << r.sign;
                }
            }
            // Main letter and subscript are separate labels. The subscript has to be placed by the
            // printed width of the letter, otherwise the two would run into each other or depend
            // on the screen font.
            for (const auto &[main, sub] : subscripts) {
                const auto *m = dynamic_cast<TLabel *>(Form->FindComponent(main));
                const auto *b = dynamic_cast<TLabel *>(Form->FindComponent(sub));
                ASSERT_TRUE(m && b) << main;
                EXPECT_GE(float(b->Left()), float(m->Left()) + textWidth(m))
                    << "language " << language << ": " << sub << " behind " << m->Caption();
            }
        }
    }
}

// Each case lists the flanks switched off, the pages expected and which flank bands may appear.
// One flank off among 2 to 4 keeps the continuation page; only when all three are off does it go.
// Any flank off adds the remarks page qr_RS_P2.
TEST_F(RoomSituationReport, FlanksSwitchedOffLeaveTheirBandsAndTheContinuationPageOut)
{
    TData_Raum *wall = Element(0);
    ASSERT_TRUE(wall);
    ClearTypedValues(wall);
    const struct {
        std::vector<int> off;
        std::vector<std::string> pages;
        std::vector<std::string> shown, absent;
    } cases[] = {
        {{}, {"qr_RS_P1", "qr_RS_P3", "qr_RS_P3_A", "qr_RS_P4"}, {"F1", "F2", "F3", "F4"}, {}},
        // A flank switched off is remarked as such.
        {{3}, {"qr_RS_P1", "qr_RS_P2", "qr_RS_P3", "qr_RS_P3_A", "qr_RS_P4"}, {"F1", "F2", "F4"}, {"F3"}},
        {{2, 3, 4}, {"qr_RS_P1", "qr_RS_P2", "qr_RS_P3", "qr_RS_P4"}, {"F1"}, {"F2", "F3", "F4"}},
        {{1, 2, 3, 4}, {"qr_RS_P1", "qr_RS_P2", "qr_RS_P3", "qr_RS_P4"}, {}, {"F1", "F2", "F3", "F4"}},
    };
    for (const auto &c : cases) {
        // All four flags are written for every case, true for off, so a case does not inherit the
        // flanks of the one before.
        for (int n = 1; n <= 4; ++n)
            SetFlag(wall, "F" + std::to_string(n) + "_CHK", std::find(c.off.begin(), c.off.end(), n) != c.off.end());
        const std::string pdf = Print(wall);
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(PageNames(), c.pages);
        const std::string text = PdfText(pdf);
        const TData_Raum &d = *Form->Data();
        // The label is searched together with the flank's name. A remark that merely mentions a
        // flank as switched off therefore does not count as its band.
        for (const std::string &f : c.shown)
            EXPECT_NE(text.find(GetLngText(f) + ": " + ItemTextByKey(d.DataItems, f + "_NAME")), std::string::npos)
                << f;
        for (const std::string &f : c.absent)
            EXPECT_EQ(text.find(GetLngText(f) + ": " + ItemTextByKey(d.DataItems, f + "_NAME")), std::string::npos)
                << f;
    }
}

// The cases sit on the page limits. Without a plan the first remarks page holds 60 lines, with one
// 31, and a continuation page 62. So 122 lines fit on 60 + 62, while 123 need a second
// continuation. For 300 lines with a plan, 31 + 4 * 62 = 279 is too few, hence five.
TEST_F(RoomSituationReport, RemarksPagesForTheCountedLines)
{
    TData_Raum *wall = Element(0);
    ASSERT_TRUE(wall);
    ClearTypedValues(wall);
    // The plan is twice as wide as high. It is expected in the PDF as 822x411, which shows that
    // its proportions are kept.
    QImage plan(200, 100, QImage::Format_RGB32);
    plan.fill(Qt::gray);
    const std::string planPath = Dir + "/plan.png";
    ASSERT_TRUE(plan.save(QString::fromStdString(planPath)));
    // Remark lines in all: the description's heading and blank line, its lines (the two
    // empty lines at its end are not counted).
    const struct {
        int lines;
        bool plan;
        int continuation;
    } cases[] = {{0, false, 0},  {31, true, 0},   {31, false, 0},  {32, true, 1},   {60, false, 0}, {60, true, 1},
                 {61, false, 1}, {122, false, 1}, {123, false, 2}, {300, false, 4}, {300, true, 5}};
    for (const auto &c : cases) {
        std::string text;
        // Heading and blank line take two of the counted lines, so 31 lines mean 29 lines of text.
        // Zero lines mean no description and hence no heading either.
        const int described = c.lines > 0 ? c.lines - 2 : 0;
        for (int i = 1; i <= described; ++i)
            text += "Zeile " + std::to_string(i) + "\r\n";
        Set(wall, "RS_REM", text);
        // Set for every case, also without a plan, so the picture of the case before does not stay
        // behind.
        Set(wall, "IMG_PATH", c.plan ? planPath : "");
        const std::string pdf = Print(wall);
        ASSERT_FALSE(pdf.empty()) << c.lines;
        const std::vector<std::string> pages = PageNames();
        const int remarks = int(std::count(pages.begin(), pages.end(), "qr_RS_P2"));
        const int continued = int(std::count(pages.begin(), pages.end(), "qr_RS_P2_A"));
        EXPECT_EQ(remarks, c.lines > 0 || c.plan ? 1 : 0) << c.lines;
        EXPECT_EQ(continued, c.continuation) << c.lines << (c.plan ? " with plan" : "");
        // Without lines there is no description to read back, and with no plan either page 2 is
        // already the data page.
        if (c.lines == 0)
            continue;
        // Every counted line printed once, in order, the last one on the last remarks page.
        const std::string remarkText = PdfText(pdf, 2, 2 + continued);
        std::vector<std::string> order{GetLngText("DESCRIPTION")};
        // The line end after the number matters: without it "Zeile 1" would also match at "Zeile
        // 10", and a missing line could go unnoticed.
        for (int i = 1; i <= described; ++i)
            order.push_back("Zeile " + std::to_string(i) + "\n");
        EXPECT_TRUE(InOrder(remarkText, order)) << c.lines;
        const std::vector<std::string> pictures = Pictures(pdf, 2);
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "822x411"), c.plan ? 1 : 0);
        EXPECT_NE(PdfText(pdf, 2 + continued).find("Zeile " + std::to_string(described) + "\n"), std::string::npos)
            << c.lines;
    }
}

// Four situations in one report, once with and once without the front page option. A remark on the
// second and a switched-off picture on the third make the situations differ, so that anything
// carried over from one to the next becomes visible.
TEST_F(RoomSituationReport, AProjectReportGivesEachSituationItsTitlePageAndItsOwnPages)
{
    TFormProject dialog(nullptr, Window->ProjectNode());
    // The project report reads its options from this dialog through the global pointer. The dialog
    // and the front form live on the stack, so both registrations are taken back at the end,
    // before the objects go.
    FormProject = &dialog;
    Tform_ReportProject_PDF front(nullptr);
    RegisterProjectReport(&front);
    ReportFolderNodeRS = FirstFolderOf(NT_FOLDER_ROOMSIT);
    std::vector<std::string> names;
    ReportElementList.clear();
    for (int i = 0; i < 4; ++i) {
        ClearTypedValues(Element(i));
        ReportElementList.push_back(Element(i));
        names.push_back(Element(i)->GetName());
    }
    Set(Element(1), "RS_REM", "Decke über dem Wohnzimmer");
    SetFlag(Element(2), "chk_GraficON", false);
    for (bool covers : {true, false}) {
        dialog.chk_PrintFrontPage->Checked = covers;
        dialog.chk_PrintContent->Checked = true;
        dialog.chk_PrintPages->Checked = true;
        dialog.chk_PrintVariants->Checked = false;
        // Print cannot be used here, as it sets the kind for a single report and replaces the
        // queue. The script objects and the call are therefore repeated below.
        ReportKind = kReportKindProject;
        FirstPageNumber = 1;
        // The stub only appends to these lists, so the second pass would otherwise also see the
        // pictures of the first.
        Rendered.clear();
        RenderedSizes.clear();
        TShellScript shell;
        TDialogScript dialogs;
        TMessageBoxScript boxes;
        CreatePDFReport();
        const std::string pdf = ReportEngineForm()->LastReportPath;
        ASSERT_FALSE(pdf.empty()) << covers;
        EXPECT_EQ(boxes.Count(), 0) << covers;
        EXPECT_TRUE(PdfStructureOk(pdf));
        EXPECT_TRUE(InOrder(PdfText(pdf, 2), names)) << "the contents";
        // Each page names its own situation only; a title page carries the 3-D picture
        // when its situation asks for it, rendered once for title and data page.
        const auto &pages = GetCompositeReport();
        for (size_t i = 0; i < pages.size(); ++i) {
            TTreeElement *e = pages[i].Element;
            // Pages without an element belong to the project as a whole, such as the contents, and
            // may name several situations.
            if (!e)
                continue;
            // The page list counts from 0 and the PDF from 1. The list has to include the
            // project's own pages for this to line up.
            const std::string text = Reading(pdf, int(i) + 1);
            // The flanks' and the results page carry no name; the others their own.
            const std::string page = pages[i].Panel->Name();
            for (const std::string &name : names) {
                // Only a page's own name is exempt on these two kinds of page. A foreign name
                // there is still an error, which the comparison below catches. That comparison
                // also needs names of which none contains another.
                if ((page == "qr_RS_P3_A" || page == "qr_RS_P4") && name == e->GetName())
                    continue;
                EXPECT_EQ(text.find(name) != std::string::npos, name == e->GetName())
                    << name << " on page " << i + 1 << " " << page;
            }
            if (page == "qr_RS_P1") {
                EXPECT_TRUE(InReading(text, {ReportFrameHeader(), GetLngText("E_DIN_4109_SE"), CurrentProjectData->NAME,
                                             e->GetName(), GetLngText("Berechnung_der_Schalldaemmung")}));
                // In a project report the title page leaves out this heading, which the cover of a
                // single report does carry.
                EXPECT_EQ(text.find(GetLngText("Schalltechnische_Untersuchung")), std::string::npos);
                const std::vector<std::string> pictures = Pictures(pdf, int(i) + 1);
                EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "700x588"), e == Element(2) ? 0 : 1) << i;
            }
        }
        // Three names for four situations: the third has its picture switched off. Each name
        // appears once although title page and data page both show the view, so the picture is
        // reused and not drawn again.
        EXPECT_EQ(Rendered, (std::vector<std::string>{names[0], names[1], names[3]}));
        // The title page's picture serves the data page; without title pages it is drawn
        // at the data page's size.
        const std::string size = covers ? "700x588" : "457x376";
        EXPECT_EQ(RenderedSizes, (std::vector<std::string>{size, size, size})) << covers;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Element(i)->OpenForm, nullptr);
    }
    RegisterProjectReport(nullptr);
    ReportElementList.clear();
    ReportFolderNodeRS = nullptr;
    FormProject = nullptr;
}

// Each case changes the first element or the project, prints, and expects a complete file with the
// listed texts in order. The number of message boxes is part of the expectation: a missing project
// picture is passed over in silence, a broken one is reported once, and the report is written in
// both cases.
TEST_F(RoomSituationReport, BadInputGivesACompletePdf)
{
    QImage picture(60, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const std::string catalogue = Dir + "/leicht.png", broken = Dir + "/kaputt.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(catalogue)));
    ASSERT_TRUE(WriteFileAtomic(broken, "no picture at all"));
    // 323 characters with no break inside the long runs, so they cannot simply be wrapped at a
    // blank. The middle mixes letters of the code page with an omega that is outside it.
    const std::string longName = std::string(150, 'x') + " Größe Straße été m² Ω " + std::string(150, 'y');
    using TSetup = std::function<void(TData_Raum *)>;
    const struct {
        const char *what;
        TSetup setup;
        std::vector<std::string> shown;
        int boxes = 0;
    } cases[] = {
        {"a lightweight separating element",
         [&](TData_Raum *e) {
             SetInt(e, "SE_TYPE", 1);
             Set(e, "SE_Rw", "47");
             // The doubled backslashes put the characters \r\n themselves into the memo, not a
             // line end. Both halves of the text are expected in the report.
             Set(e, "MEMO_SE", "Ständerwand\\r\\ndoppelt beplankt");
             Set(e, "IMAGE_SE", catalogue);
         },
         {"(" + GetLngText("Lightweight Construction") + ")", "Ständerwand", "doppelt beplankt",
          GetLngText("Hint_RwMS") + " Rw = 47.0 dB"}},
        {"rooms of no size",
         [&](TData_Raum *e) {
             // Lengths, an area and a layer thickness of zero would bring a division by zero or
             // the logarithm of zero to light as nan or inf, which the loop below searches for.
             for (const char *key : {"R1_L", "R1_W", "R1_H", "R2_L", "SE_AREA", "SE_L2_D"})
                 Set(e, key, "0");
         },
         {"L x W x H : 0 x 0 x"}},
        {"enormous rooms",
         [&](TData_Raum *e) {
             // Three sides of 100000000 m give a volume of 1e24 m³, a number far wider than its
             // place on the page.
             for (const char *key : {"R1_L", "R1_W", "R1_H"})
                 Set(e, key, "100000000");
             Set(e, "SE_L2_D", "1000");
         },
         {"L x W x H : 100000000 x"}},
        {"long names beyond the code page",
         [&](TData_Raum *e) {
             Set(e, "NAME", longName);
             Set(e, "R1_NAME", longName);
             Set(e, "SE_NAME", longName);
             Set(e, "F1_NAME", longName);
         },
         {"xxxx", "…", GetLngText("Room 1") + ": xxx"}},
        {"a project picture that is missing",
         [&](TData_Raum *) { CurrentProjectData->IMAGE = Dir + "/nichts.png"; },
         {GetLngText("ConstructionSE")}},
        {"a project picture that is broken",
         [&](TData_Raum *) { CurrentProjectData->IMAGE = broken; },
         {GetLngText("ConstructionSE")},
         1},
    };
    for (const auto &c : cases) {
        TData_Raum *wall = Element(0);
        // The setups change the shared element, so a full copy is kept and written back after the
        // print. The project picture is not part of the element and is saved separately. Without
        // both, the cases would add up.
        const TData_Raum saved(*wall);
        const std::string image = CurrentProjectData->IMAGE;
        c.setup(wall);
        const std::string pdf = Print(wall);
        ASSERT_FALSE(pdf.empty()) << c.what;
        EXPECT_TRUE(PdfStructureOk(pdf)) << c.what;
        EXPECT_EQ(Boxes, c.boxes) << c.what;
        const std::string text = Reading(pdf, 1, PdfPages(pdf));
        EXPECT_TRUE(InReading(text, c.shown)) << c.what;
        // A plain search for letters, so ordinary words count too: "einfach" contains "inf". A
        // text added to these pages or to the example may fail here without any number being
        // wrong.
        for (const char *bad : {"nan", "inf", "NAN", "INF"})
            EXPECT_EQ(text.find(bad), std::string::npos) << c.what << ": " << bad;
        *wall = saved;
        CurrentProjectData->IMAGE = image;
    }
    // A character beyond the code page that the Symbol font holds prints through it; one no
    // font holds prints as a question mark.
    Set(Element(0), "R1_NAME", "Raum Ω 漢");
    const std::string pdf = Print(Element(0));
    const std::string text = Reading(pdf, 1, PdfPages(pdf));
    // The text reader names the Symbol font's omega as the ohm sign.
    EXPECT_NE(text.find(GetLngText("Room 1") + ": Raum \u2126 ?"), std::string::npos) << text;
}

// Covers the way through the editor instead of the queue. The first block prints with nothing
// pending, the second with a change that has not been applied.
TEST_F(RoomSituationReport, TheEditorsPrintButtonReportsItsWorkingCopyAndStaysOpen)
{
    TProjectNode *node = FirstFolderOf(NT_FOLDER_ROOMSIT)->Item(1);
    auto *floor = dynamic_cast<TData_Raum *>(node->Element());
    ASSERT_TRUE(floor);
    OpenEditorForNode(Window, node);
    auto *editor = dynamic_cast<Tform_Raum *>(floor->OpenForm);
    ASSERT_TRUE(editor);
    // The editor reaches the report through this hook, so the real function is put in for the test
    // and the former one is restored at the end.
    const auto savedHook = ReportEngineHooks.CreatePDFReport;
    ReportEngineHooks.CreatePDFReport = CreatePDFReport;
    TShellScript shell;
    TDialogScript dialogs;
    {
        TMessageBoxScript boxes{IDYES};
        // The editor is moved to its results page beforehand, so that the check below can tell
        // that printing switched it to the general page.
        editor->pgctrl_RaumSituation->ActivePage = editor->ts_Results;
        editor->btn_Print->Click();
        const std::string pdf = ReportEngineForm()->LastReportPath;
        ASSERT_FALSE(pdf.empty());
        EXPECT_TRUE(InReading(Reading(pdf, 1, PdfPages(pdf)), {floor->GetName(), GetLngText("RepShiftVertX")}));
        EXPECT_EQ(floor->OpenForm, editor) << "the editor stays open";
        EXPECT_EQ(editor->pgctrl_RaumSituation->ActivePage.Get(), editor->ts_RS_General);
    }
    {
        // A change not applied yet is not printed: the button refuses with a message.
        TMessageBoxScript boxes;
        // The path of the report from the block above would still be here. Clearing it makes the
        // empty path at the end proof that no new report was written.
        ReportEngineForm()->LastReportPath.clear();
        dynamic_cast<TControl *>(editor->FindComponent("ed_RoomSituationName"))->Text = "Noch nicht übernommen";
        ASSERT_TRUE(editor->HasChanges());
        // Calls the preview handler directly, without a sender. One message box and no report is
        // the whole effect expected.
        editor->sbtn_ReportPreviewClick(nullptr);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().Text, GetLngText("NoValidFormData"));
        EXPECT_TRUE(ReportEngineForm()->LastReportPath.empty());
    }
    ReportEngineHooks.CreatePDFReport = savedHook;
}

// The report is cancelled once at every progress step, from 0 up to and including the number of
// pages, six runs for five pages. If a step were never reported, its run would finish and the
// check for an empty path would fail.
TEST_F(RoomSituationReport, CancelOnAnyPageWritesNothingAndOpensNoEditor)
{
    TData_Raum *wall = Element(0);
    // A description adds the remarks page, so its printing can be cancelled as well.
    Set(wall, "RS_REM", "Zeile\r\nZeile");
    const std::string full = Print(wall);
    ASSERT_FALSE(full.empty());
    const int pages = PdfPages(full);
    ASSERT_EQ(pages, 5);
    for (int at = 0; at <= pages; ++at) {
        // The hook takes the step by value and sets the global abort flag when that step is
        // reported. It stays installed until it is replaced for the next round.
        ReportProgressHook = [at](int i) {
            if (i == at)
                PDFReportAborted = true;
        };
        // The files are counted before and after, since an empty path alone would not show a
        // half-written file left in the folder.
        const size_t before = Reports().size();
        EXPECT_TRUE(Print(wall).empty()) << at;
        EXPECT_EQ(Boxes, 0) << "a cancel says nothing";
        EXPECT_EQ(Reports().size(), before) << at;
        EXPECT_EQ(wall->OpenForm, nullptr);
    }
    // The hook goes before the last print, which would otherwise be cancelled too. The abort flag
    // is not cleared here, so that report is whole only if a new run starts with the flag off.
    ReportProgressHook = nullptr;
    // The next report after a cancel is whole again.
    EXPECT_EQ(PdfPages(Print(wall)), pages);
}

// Both elements are printed by the same form, whose labels and bands are filled anew each time.
// The first gets a lightweight element, a memo and a description, which the second lacks; anything
// not reset would show up as text of the wall.
TEST_F(RoomSituationReport, ASecondSituationKeepsNothingOfTheFirst)
{
    TData_Raum *wall = Element(0), *offset = Element(2);
    ClearTypedValues(wall);
    ClearTypedValues(offset);
    SetInt(wall, "SE_TYPE", 1);
    Set(wall, "MEMO_SE", "Nur in der Wand");
    Set(wall, "RS_REM", "Beschreibung der Wand");
    ASSERT_FALSE(Print(wall).empty());
    // With three flanks off, the second report needs fewer bands than the first, the case in which
    // old contents are most likely to stay.
    for (int n = 2; n <= 4; ++n)
        SetFlag(offset, "F" + std::to_string(n) + "_CHK", true);
    const std::string pdf = Print(offset);
    ASSERT_FALSE(pdf.empty());
    const std::string text = Reading(pdf, 1, PdfPages(pdf));
    for (const std::string &stale : {std::string("Nur in der Wand"), std::string("Beschreibung der Wand"),
                                     wall->GetName(), ItemTextByKey(wall->DataItems, "SE_NAME")})
        EXPECT_EQ(text.find(stale), std::string::npos) << stale;
    EXPECT_NE(text.find(offset->GetName()), std::string::npos);
}

// The numbers of the results page are those the editor's results pages show for the
// same element, in the same format: for the example's four situations under DIN and
// SIA 181, read from the editor's own labels and edits.
TEST_F(RoomSituationReport, ResultsPageShowsWhatTheEditorShows)
{
    TShellScript shell;
    for (int norm : {1, 2}) {
        // The standard has to be set before the editor is opened, since the editor calculates with
        // it as well.
        CalcNorm = norm;
        for (int i = 0; i < 4; ++i) {
            TProjectNode *node = FirstFolderOf(NT_FOLDER_ROOMSIT)->Item(i);
            auto *e = dynamic_cast<TData_Raum *>(node->Element());
            OpenEditorForNode(Window, node);
            auto *editor = dynamic_cast<Tform_Raum *>(e->OpenForm);
            ASSERT_TRUE(editor);
            auto shown = [&](const char *name) {
                return dynamic_cast<TControl *>(editor->FindComponent(name))->Caption.Get();
            };
            auto edit = [&](const std::string &name) {
                return dynamic_cast<TControl *>(editor->FindComponent(name))->Text.Get();
            };
            // A reference into the open editor, to be used only until it is closed. The conditions
            // that follow choose the rows from these values.
            const TNumericData_Raum &n = editor->GetWorkNumData();
            // Under DIN a separating element of less than 10 m² is rated by Dn,w instead of R'w;
            // SIA 181 makes no such difference here.
            const bool small = n.SE.AREA < 10 && norm == 1, floor = n.ROOMSIT == 1;
            // The adaptation term is part of the printed text. With RESULT_RwC 2 and 58.3 in the
            // edit the row reads "+ Ctr = 58.3 dB". With no term the text starts with a blank,
            // which Flat removes.
            const std::string s = n.RESULT_RwC == 1 ? "+ C" : n.RESULT_RwC == 2 ? "+ Ctr" : "";
            // Quantity, the editor's text, what the page prints.
            std::vector<std::pair<std::string, std::string>> rows = {
                {small ? "Dn,w - u" : "R'w - u", shown(small ? "lb_Dnw" : "lb_Rw") + " dB"},
                {"DnT,w - u", shown(n.R1.VOLUME >= n.R2.VOLUME ? "lb_DnTw12" : "lb_DnTw21") + " dB"},
                {"RDd,w", s + " = " + edit("edit_RDd_SE") + " dB"},
            };
            // Flanks switched off have no paths and are left out. The other flanks add three rows
            // each, so four active ones give twelve.
            for (int f = 1; f <= 4; ++f)
                if (!n.Flank[size_t(f - 1)].CHK)
                    for (const char *path : {"_RFf", "_RDf", "_RFd"})
                        rows.push_back({std::string("R") + path + "," + std::to_string(f),
                                        s + " = " + edit("edit_F" + std::to_string(f) + path) + " dB"});
            if (floor)
                rows.push_back({"L'n,w + u", shown("lb_Lnw") + " dB"});
            if (norm == 2 && n.RESULT_RwC == 1)
                rows.push_back({"Di,d", shown("lb_Did") + " dB"});
            const std::string pdf = Print(e);
            ASSERT_FALSE(pdf.empty());
            EXPECT_TRUE(PdfStructureOk(pdf));
            const std::string results = Reading(pdf, PdfPages(pdf));
            ASSERT_NE(results.find(GetLngText("Rep_Airborne_Sound")), std::string::npos);
            for (const auto &[quantity, text] : rows)
                EXPECT_NE(results.find(Flat(text)), std::string::npos)
                    << e->GetName() << " under " << (norm == 2 ? "SIA 181" : "DIN") << ": " << quantity << " as '"
                    << text << "'";
            EXPECT_EQ(results.find("nan"), std::string::npos);
            // The bars are the chart model's points: the path values the editor shows.
            auto bar = [&](const std::string &chart, int series) {
                const auto *c = dynamic_cast<TChart *>(Form->FindComponent(chart));
                return c && c->Series(series) && c->Series(series)->Count() == 1 ? N(c->Series(series)->XValue(0), 1)
                                                                                 : std::string("<no bar>");
            };
            EXPECT_EQ(bar("QRChart_SE", 4), edit("edit_RDd_SE")) << e->GetName();
            for (int f = 1; f <= 4; ++f) {
                if (n.Flank[size_t(f - 1)].CHK)
                    continue;
                const std::string d = std::to_string(f);
                // In this chart the flanks run backwards: flank 1 is series 3 and flank 4 is
                // series 0, with the direct path at series 4.
                EXPECT_EQ(bar("QRChart_SE", 4 - f), edit("edit_F" + d + "_RFd")) << e->GetName() << " flank " << f;
                EXPECT_EQ(bar("QRChart_F" + d, 1), edit("edit_F" + d + "_RFf")) << e->GetName() << " flank " << f;
                EXPECT_EQ(bar("QRChart_F" + d, 0), edit("edit_F" + d + "_RDf")) << e->GetName() << " flank " << f;
            }
            editor->Close();
            // Closing only schedules the deletion of the editor. With no event loop running in the
            // test, the pending deletions are carried out here, so that the next round starts
            // without the old window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Walks through the blocks of the results page and what switches them: kind of situation,
// standard, and the two reporting flags. The results page is the last page throughout, whatever
// comes before it.
TEST_F(RoomSituationReport, ResultsPageBandsAndTheirVerdicts)
{
    TData_Raum *wall = Element(0), *floor = Element(1), *sia = Element(3);
    // A wall: airborne block with its evaluation and the individual results.
    std::string pdf = Print(wall);
    ASSERT_FALSE(pdf.empty());
    std::string results = Reading(pdf, PdfPages(pdf));
    // The numbers are used for the wall's verdict before the next Print replaces the form's data.
    const TNumericData_Raum &w = Form->Data()->NumData;
    // Equality counts as fulfilled. With 55, 2 and a requirement of 53, 55 - 2 >= 53 holds; with
    // 54 the result is 52 and the verdict changes.
    const std::string verdict = GetLngText(w.RwPrime - w.RESULT_VHM >= w.RequiredRw ? "fulfiled" : "notfulfiled");
    EXPECT_TRUE(InReading(results, {GetLngText("Rep_Airborne_Sound"), GetLngText("Rep_DIN_LS"),
                                    ReportNumber(w.RequiredRw, 0) + " dB", verdict, GetLngText("Rep_FootNote1"),
                                    GetLngText("Rep_AW_individual_results"), GetLngText("Rep_RF")}));
    EXPECT_EQ(results.find(GetLngText("Rep_SIA")), std::string::npos);
    // ΔR of the linings prints its delta from the Symbol font.
    EXPECT_NE(results.find("\u2206"), std::string::npos);
    // A floor's impact block with ΔLw and its evaluation; without impact results reported, none.
    pdf = Print(floor);
    results = Reading(pdf, PdfPages(pdf));
    for (const char *key : {"Rep_Impact_Sound", "Rep_lbLnw", "Rep_DLw", "Rep_FootNote3", "Rep_LnTw"})
        EXPECT_NE(results.find(GetLngText(key)), std::string::npos) << key;
    EXPECT_NE(results.find("\u2206 Lw"), std::string::npos);
    // The same element printed again with only this flag changed, so the missing block can have no
    // other cause.
    SetFlag(floor, "CHK_REP_LNW", false);
    pdf = Print(floor);
    EXPECT_EQ(Reading(pdf, PdfPages(pdf)).find(GetLngText("Rep_Impact_Sound")), std::string::npos);
    // SIA 181 with C: the SIA 181 airborne values and Kp, no evaluation.
    CalcNorm = 2;
    pdf = Print(sia);
    results = Reading(pdf, PdfPages(pdf));
    EXPECT_TRUE(InReading(results, {GetLngText("Rep_SIA"), GetLngText("Rep_SIA_Cv") + " Cv ="}));
    EXPECT_NE(results.find("- Kp"), std::string::npos);
    EXPECT_EQ(results.find(GetLngText("Rep_DIN_LS")), std::string::npos);
    // The airborne results off: neither the airborne block nor the individual results.
    CalcNorm = 1;
    // Only the airborne flag is switched off. The individual results disappear together with the
    // block they belong to.
    SetFlag(wall, "CHK_REP_Rw", false);
    pdf = Print(wall);
    results = Reading(pdf, PdfPages(pdf));
    EXPECT_EQ(results.find(GetLngText("Rep_Airborne_Sound")), std::string::npos);
    EXPECT_EQ(results.find(GetLngText("Rep_AW_individual_results")), std::string::npos);
}

// Takes away every path for the sound that has a value, so that no main result can be formed, and
// checks that the page says so instead of printing a number.
TEST_F(RoomSituationReport, ResultsOfNoValueShowNone)
{
    // Every flank off, the separating element of no area: no value, no verdict, no NaN.
    TData_Raum *wall = Element(0);
    for (int f = 1; f <= 4; ++f)
        SetFlag(wall, "F" + std::to_string(f) + "_CHK", true);
    Set(wall, "SE_AREA", "0");
    // The flag marks the area as typed by the user, so the zero is taken as it stands.
    SetFlag(wall, "SE_CHK_AREA", true);
    const std::string pdf = Print(wall);
    ASSERT_FALSE(pdf.empty());
    EXPECT_TRUE(PdfStructureOk(pdf));
    const std::string results = Reading(pdf, PdfPages(pdf));
    const TNumericData_Raum &n = Form->Data()->NumData;
    // Confirms that the setup really leaves no result. Otherwise the missing verdict below would
    // be tested on an ordinary situation. The value is converted to double for the message.
    ASSERT_TRUE(RSMainResultMissing(n)) << double(n.RwPrime);
    EXPECT_TRUE(InReading(results, {GetLngText("Rep_Airborne_Sound"), "---"}));
    // Both verdicts are on the list: without a result the requirement is neither met nor missed,
    // and the page may claim neither.
    const std::string bad[] = {"nan", "inf", "999.9", GetLngText("fulfiled"), GetLngText("notfulfiled")};
    for (const std::string &b : bad)
        EXPECT_EQ(results.find(b), std::string::npos) << b;
}

} // namespace
