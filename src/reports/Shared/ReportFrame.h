#pragma once
// What every report form shares: page panels of 952 x 1347 design pixels with their
// print area and bands, header and footer texts, the logo choice and the loaders of
// the project picture and the company logo.
#include "platform/TForm.h"
#include "platform/base/PictureFit.h"

#include <string>
#include <vector>

class TControl;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TStringList;

// A text of the open project by key ("" without a project).
std::string ProjectText(const char *key);

// A control font size from the character height in design pixels the forms are
// designed with (13 px is 10 pt).
int ReportFontPoints(int pixels);

// A text as a label of fixed size holds it: one line cut with an ellipsis at the
// label's width, or for a word-wrapped label the lines its height holds, the last one
// cut; a text that fits is kept as it is.
std::string FittedCaption(const TLabel *label, const std::string &text);
// A one-line text that holds typed names (rooms, constructions) kept to a label's or memo's width:
// where it is too long, each of those names in it is cut alike with an ellipsis, so that
// the words around them stay whole. A text without any of them stays as it is.
std::string FittedNames(const TControl *label, const std::string &text, const std::vector<std::string> &names);

// A memo's lines at once and only when they differ: the control lays its text out once,
// not once per line, and not again for the same text.
void SetReportLines(TStringList *memo, const std::vector<std::string> &lines);

// The remark layout: memo top and height with and without a plan picture, and the lines
// of the remarks page and of each continuation page.
inline constexpr int RemarkMemoTopWithPlan = 565, RemarkMemoHeightWithPlan = 600, RemarkLinesWithPlan = 31;
inline constexpr int RemarkMemoTop = 65, RemarkMemoHeight = 1085, RemarkLinesWithoutPlan = 60;
inline constexpr int RemarkLinesPerPage = 62;

// The plan picture's box on a remarks page and the project picture's on a cover, in design pixels.
inline constexpr int PlanBoxWidth = 822, PlanBoxHeight = 500, ProjectPictureBoxWidth = 353,
                     ProjectPictureBoxHeight = 270;

// Where the kinds' covers differ: character heights in design pixels and a few places.
struct TCoverLayout {
    int Header, Title1, Title2, Title3, Address, Title, Standard, Body;
    bool StandardBold;
    int Title1Top, Title1Height, TitleTop, StandardWidth, StandardHeight, ProjectTop, NameTop, BodyHeight;
    int MemoTop = 490, PictureTop = 670;
    // The comparison title under the standard text (0: none).
    int Variants = 0, VariantsTop = 387;
    int Title2Top = 90;
};

// The names of a cover's footer controls.
struct TFooterNames {
    std::string Maker = "QRImage_LogoMaker1", Association = "QRImage_LogoAssoc1", Text = "lb_Footer1",
                PageNr = "lb_PageNr_P1";
};

class TReportFrame : public TForm {
public:
    explicit TReportFrame(TComponent *owner);
    double PageScale = 1.0;

    // Header: REM_HEADER, or company, street, ZIP and location when it is empty.
    static std::string ReportHeaderText();
    static std::string ReportFooterText();
    // Maker logo below language index 2, the association logo from 2 on.
    static void ApplyLogoChoice(TImage *maker, TImage *association);

    // Fitted into 353 x 270 (a side never below 20) and shown; hidden when the file is
    // missing or empty; a picture that cannot be read shows the "Load image" box.
    void LoadProjectPicture(TImage *image, const std::string &path, bool scaled);
    void LoadLogo(TImage *image, const std::string &path);

    // An element's remarks page and its continuation page, built by MakeRemarkPages.
    struct TRemarkPages {
        TPanel *Page, *PageContinued;
        TLabel *Header, *HeaderContinued, *Project, *Situation, *PageNr, *PageNrContinued;
        TImage *Plan;
        TMemo *Memo, *MemoContinued;
        TImage *Maker, *Association, *MakerContinued, *AssociationContinued;
        TLabel *Footer, *FooterContinued;
    };
    // The remark text as the remarks memo prints it: wrapped at its width in its font.
    std::vector<std::string> RemarkLines(const std::string &text) const;
    // Fills the remarks page with the first 31 (plan) or 60 lines; the plan picture
    // from planPath, left out silently when it cannot be read (the memo moves up).
    void FillRemarksPage(const std::string &elementName, const std::vector<std::string> &lines, bool plan,
                         const std::string &planPath);
    // The next 62 lines behind those the remarks page or the previous continuation page took.
    void FillRemarksContinued();
    int NextRemarkLine = 0;
    TRemarkPages Remark{};

    // The footer band with the two logos, the footer label and the page-number label.
    struct TFooter {
        TPanel *Band;
        TImage *Maker, *Association;
        TLabel *Text, *PageNr;
    };
    struct TCoverPage {
        TPanel *Page, *Area, *Header, *Body;
        TLabel *lb_Header1, *lb_RM_Text_1, *lb_RM_Text_2, *lb_RM_Text_3;
        TLabel *lb_Company, *lb_Street, *lb_ZIPCode_City, *lb_Remark4, *lb_ReviserName1, *lb_Remark1, *lb_Remark2,
            *lb_Remark3, *lb_Date, *lb_AccountNo1, *lb_Text1, *lb_Norm, *lb_Project, *lb_Comm1, *lb_Comm2, *lb_Name,
            *lb_Variants, *lb_Text5, *lb_ReviserName2;
        TMemo *memo_Anm;
        TImage *image_Project, *image_Logo;
        TFooter Footer;
        TLabel *PageNr;
    };
    TCoverPage CoverPage{};

protected:
    // The cover named pageName; its standard-text label is named normName.
    void MakeCoverPage(const std::string &pageName, const std::string &normName, const TCoverLayout &layout,
                       const TFooterNames &footer = {});
    // A whole-project report's title page: header text, projectTitle, the project's name
    // and `name`; a single report's cover: address block, standard text, variantsTitle
    // and `name` below the project's texts.
    void FillCoverPage(const std::string &standardText, const std::string &projectTitle, const std::string &name,
                       const std::string &variantsTitle);

    // Builds the two remark page panels named prefix + page and prefix + page + "_A".
    void MakeRemarkPages(const std::string &prefix, const std::string &page = "Page2");
    TPanel *Page(const std::string &name);
    TPanel *PrintArea(TPanel *page, const std::string &name);
    TPanel *Band(TPanel *area, const std::string &name, int top, int height);
    TLabel *Label(TPanel *band, const std::string &name, int l, int t, int w, int h, int px, bool bold = false);
    TMemo *Memo(TPanel *band, const std::string &name, int l, int t, int w, int h, int px, bool bold = false);
    TImage *Picture(TPanel *band, const std::string &name, int l, int t, int w, int h, bool stretch);
    TFooter Footer(TPanel *area, const std::string &suffix, const std::string &makerName, const std::string &assocName,
                   const std::string &textName, const std::string &pageNrName);

private:
    TCoverLayout FCoverLayout{};
    std::vector<std::string> FRemarkLines; // the current element's, as the remarks memo wraps them
};
