// The results page of the room-situation report: its bands with their framed cells,
// symbols and value labels as data, and the fill that writes what RSResultsPage gives.
#include "reports/RaumSituation/FReportRaumSituation_PDF.h"

#include "SrcBA/MainGlobals.h"
#include "platform/TChart.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/base/Assert.h"
#include "reports/RaumSituation/RSReportResults.h"
#include "reports/Shared/ReportSketches.h"

#include <algorithm>

namespace {

// Label flags.
enum : unsigned { kBold = 1, kCentre = 2, kRight = 4, kWrap = 8, kSymbolFont = 16 };

// One label of a band, filled by position in the table, so the member order is part of the table's
// format. Name is also the key under which the fill finds the label; it may be empty but not null,
// because addLabel reads its first character.
struct TLabelDef {
    const char *Name; // "" for a fixed label
    int X, Y, W, H, Px;
    // A sum of the label flags. When kCentre and kRight are both set, centring wins, because
    // addLabel tests it first.
    unsigned Flags;
    const char *Caption; // a fixed label's text
};
// A symbol pair: the subscript follows its letter as it prints.
struct TSymbolDef {
    // Both must name labels registered in R->Labels; the fill asserts on a name it can't find.
    const char *Main, *Sub;
};
// A framed rectangle with no name, because the fill has no need to reach it again. Its place is
// relative to the band, not to the page.
struct TCellDef {
    int X, Y, W, H;
    TColor Fill;
};
// A picture place that is registered by name when the page is made; the fill later sets its
// picture and its visibility through that name.
struct TImageDef {
    const char *Name;
    int X, Y, W, H;
};
// A >= or <= sign between the two symbols of a comparison, and the right-hand symbol's label.
struct TSignDef {
    // X is the sign's rightmost place. The fill starts again from this table value each time and
    // only ever moves the sign left of it, so a shift for one element does not carry over to the
    // next.
    const char *Name;
    int X, Y, W, H;
    const char *Right;
};
// One band of the page as data. The first letter of Name has a meaning: 'T' gives the band's signs
// the <= picture, and another letter gives >=. Height is the starting height, which the fill can
// replace by band name.
struct TBandDef {
    const char *Name;
    int Height;
    std::vector<TCellDef> Cells;
    std::vector<TLabelDef> Labels;
    std::vector<TImageDef> Images; // verdict pictures
    std::vector<TSignDef> Signs;
};

constexpr TColor kAirborneBar = TColor(0xEAEAEA), kImpactBar = TColor(0xD8D8D8), kBarColour = TColor(0xC08080);
// The value labels sit inside the value column that Row frames from 672 to 832: they run from 676
// to 826, which leaves the frame lines free on both sides.
constexpr int kValueX = 676, kValueW = 150;

// Framed cells of a row: the text column, and the symbol and value columns in lines.
std::vector<TCellDef> Row(int top, std::initializer_list<int> lines, int bottom)
{
    // The text cell spans the full height of the row, while the two columns beside it are split at
    // the lines. Row(35, {63}, 91) gives one text cell 56 high, then symbol and value cells from
    // 35 to 63 and from 63 to 91, five cells in all.
    std::vector<TCellDef> cells{{10, top, 472, bottom - top, clWhite}};
    // Top, lines and bottom together form the cell borders. The lines must be ascending and lie
    // between top and bottom, or a cell gets a negative height.
    std::vector<int> edges{top};
    edges.insert(edges.end(), lines.begin(), lines.end());
    edges.push_back(bottom);
    // Two neighbouring edges make one line of cells. There are at least two edges, so an empty
    // list of lines still gives one symbol cell and one value cell.
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        // The columns join without a gap: text from 10 to 482, symbols from 482 to 672, values
        // from 672 to 832. The last edge is also the right edge of the heading bars (10 + 822), so
        // a change to one width means changing the others.
        cells.push_back({482, edges[i], 190, edges[i + 1] - edges[i], clWhite});
        cells.push_back({672, edges[i], 160, edges[i + 1] - edges[i], clWhite});
    }
    return cells;
}
// Joins rows in the order given. A plain braced cell list can stand beside a Row, which is how the
// heading bars get in front of their first row.
std::vector<TCellDef> Cells(std::initializer_list<std::vector<TCellDef>> rows)
{
    std::vector<TCellDef> out;
    for (const auto &r : rows)
        out.insert(out.end(), r.begin(), r.end());
    return out;
}

// A result label in the value column, centred whatever flags are passed. It has no caption because
// the fill writes it. The height follows the font: Value("lb3_Rw_mVHM", 63, 16, kBold) is 20 high,
// while the default 13 pixel font gives 17.
TLabelDef Value(const char *name, int y, int px = 13, unsigned flags = 0)
{
    return {name, kValueX, y, kValueW, px >= 16 ? 20 : 17, px, flags | kCentre, nullptr};
}
// The empty name keeps the label out of R->Labels, so its text and place stay as they are made
// here. A symbol that has to change with the norm or the language needs a named entry instead.
TLabelDef Fixed(int x, int y, const char *caption, int px = 13, unsigned flags = 0)
{
    return {"", x, y, 60, px >= 13 ? 18 : 15, px, flags, caption};
}
// A fixed subscript, 11 pixels and so 15 high. The caller places it by hand, about 5 below its
// letter, as in Fixed(491, 4, "D") with Sub(501, 9, "nT,w"); it does not move with the printed
// width as the kSymbols pairs do.
TLabelDef Sub(int x, int y, const char *caption, unsigned flags = 0) { return Fixed(x, y, caption, 11, flags); }

const std::vector<TBandDef> &Bands()
{
    // Built on the first call and kept, so the page maker and the fill read the same table and the
    // returned reference stays valid. The order of the entries is the order in which the bands are
    // stacked. Label and image names must be unique over the whole table, because they share one
    // map on the page and a second use would replace the first.
    static const std::vector<TBandDef> bands = {
        {"LSD_Sub0",
         101,
         Cells({{{10, 10, 822, 25, kAirborneBar}}, Row(35, {63}, 91)}),
         {{"lb3_Text_Z1a", 15, 13, 811, 20, 16, kBold, nullptr},
          {"lb3_Text_Z4a", 15, 39, 240, 45, 13, kWrap, nullptr},
          {"lb3_Text_Z4b", 267, 39, 212, 18, 13, 0, nullptr},
          {"lb3_Rw_1a", 491, 39, 20, 18, 13, 0, nullptr},
          {"lb3_Rw_1b", 502, 44, 30, 15, 11, 0, nullptr},
          {"lb3_CCtr1", 523, 39, 40, 18, 13, 0, nullptr},
          Value("lb3_Rw_oVHM", 39),
          {"lb3_Text_Z4c", 267, 65, 212, 18, 13, 0, nullptr},
          {"lb3_Rw_2a", 491, 65, 20, 18, 13, kBold, nullptr},
          {"lb3_Rw_2b", 502, 70, 30, 15, 11, kBold, nullptr},
          {"lb3_CCtr2", 523, 65, 40, 18, 13, kBold, nullptr},
          {"lb_uprog_a1", 555, 65, 30, 18, 13, kBold, nullptr},
          {"lb_uprog_a2", 572, 70, 40, 15, 11, kBold, nullptr},
          Value("lb3_Rw_mVHM", 63, 16, kBold)},
         {},
         {}},
        {"LSD_Sub1",
         169,
         Cells({Row(0, {26}, 59), Row(59, {81}, 107), Row(107, {129}, 157)}),
         {{"lb3_Text_Z5a", 15, 4, 465, 18, 13, 0, nullptr},
          {"lb3_Text_Z5b", 15, 22, 465, 15, 11, 0, nullptr},
          {"lb3_Text_Z5c", 15, 36, 465, 15, 11, 0, nullptr},
          {"lb3_erfRw_1a", 489, 4, 80, 18, 13, kBold, nullptr},
          {"lb3_erfRw_1b", 530, 9, 30, 15, 11, kBold, nullptr},
          {"lb3_Rw_3a", 491, 30, 20, 18, 13, 0, nullptr},
          {"lb3_Rw_3b", 502, 35, 30, 15, 11, 0, nullptr},
          {"lb_uprog_b1", 523, 30, 30, 18, 13, 0, nullptr},
          {"lb_uprog_b2", 540, 35, 30, 15, 11, 0, nullptr},
          {"lb3_erfRw_2a", 578, 30, 49, 18, 13, kRight, nullptr},
          {"lb3_erfRw_2b", 628, 35, 30, 15, 11, 0, nullptr},
          Value("lb3_erfRw", 4, 16, kBold),
          Value("lb3_Text_Z5d", 30),
          {"lb3_Empf_LS_Maker", 15, 62, 465, 40, 13, kWrap, nullptr},
          {"lb3_recRwMaker_1a", 489, 61, 80, 18, 13, 0, nullptr},
          {"lb3_recRwMaker_1b", 530, 66, 30, 15, 11, 0, nullptr},
          {"lb3_Rw_4a", 491, 83, 20, 18, 13, 0, nullptr},
          {"lb3_Rw_4b", 502, 88, 30, 15, 11, 0, nullptr},
          {"lb_uprog_c1", 523, 83, 30, 18, 13, 0, nullptr},
          {"lb_uprog_c2", 540, 88, 30, 15, 11, 0, nullptr},
          {"lb3_recRwMaker_2a", 578, 83, 49, 18, 13, kRight, nullptr},
          {"lb3_recRwMaker_2b", 628, 88, 30, 15, 11, 0, nullptr},
          Value("lb3_Rw_Maker", 61),
          Value("lb3_Text_Z6b", 83),
          {"lb3_Empf_LS_User", 15, 111, 465, 40, 13, kWrap, nullptr},
          {"lb3_recRwUser_1a", 489, 111, 80, 18, 13, 0, nullptr},
          {"lb3_recRwUser_1b", 530, 116, 30, 15, 11, 0, nullptr},
          {"lb3_Rw_5a", 491, 132, 20, 18, 13, 0, nullptr},
          {"lb3_Rw_5b", 502, 137, 30, 15, 11, 0, nullptr},
          Fixed(523, 132, "- u"),
          Sub(540, 137, "prog"),
          {"lb3_recRwUser_2a", 578, 132, 49, 18, 13, kRight, nullptr},
          {"lb3_recRwUser_2b", 628, 137, 30, 15, 11, 0, nullptr},
          Value("lb3_Rw_User", 111),
          Value("lb3_rec_User", 132)},
         {{"Img_DIN_LS", 808, 29, 16, 16}, {"Img_Maker_LS", 808, 82, 16, 16}, {"Img_User_LS", 808, 131, 16, 16}},
         {{"Img_GT1", 568, 34, 7, 11, "lb3_erfRw_2a"},
          {"Img_GT2", 568, 87, 7, 11, "lb3_recRwMaker_2a"},
          {"QRImage1", 568, 136, 7, 11, "lb3_recRwUser_2a"}}},
        {"LSD_Sub2",
         112,
         Cells({Row(0, {25}, 49), Row(49, {71}, 99)}),
         {{"lb3_Text_Z2a", 15, 4, 240, 42, 13, kWrap, nullptr},
          {"lb3_Text_Z2b", 267, 4, 212, 18, 13, 0, nullptr},
          {"lb3_Text_Z2c", 267, 27, 212, 18, 13, 0, nullptr},
          Fixed(491, 4, "D"),
          Sub(501, 9, "nT,w"),
          {"lb3_CCtr3", 528, 4, 40, 18, 13, 0, nullptr},
          Fixed(491, 27, "D"),
          Sub(501, 32, "nT,w"),
          {"lb3_CCtr4", 528, 27, 40, 18, 13, 0, nullptr},
          {"lb_uprog_d1", 558, 27, 30, 18, 13, 0, nullptr},
          {"lb_uprog_d2", 574, 32, 30, 15, 11, 0, nullptr},
          Value("lb3_DnTw_oVHM", 4),
          Value("lb3_DnTw_mVHM", 27),
          {"lb3_Empf_DnTw_User", 15, 53, 465, 40, 13, kWrap, nullptr},
          {"lb3_recRw_5", 470, 52, 70, 18, 13, kRight, nullptr},
          Sub(541, 57, "nT,w"),
          Fixed(491, 74, "D"),
          Sub(501, 79, "nT,w"),
          Fixed(523, 74, "- u"),
          Sub(540, 79, "prog"),
          {"lb3_recRw_6", 558, 74, 70, 18, 13, kRight, nullptr},
          Sub(629, 79, "nT,w"),
          Value("lb3_DnTw_User", 52),
          Value("lb3_recDnTw_User", 74)},
         {{"Img_User_DnTw", 808, 73, 16, 16}},
         {{"QRImage2", 568, 78, 7, 11, "lb3_recRw_6"}}},
        {"LSD_Sub3",
         102,
         Cells({Row(0, {32, 64}, 89)}),
         {{"lb3_Text_Z3a", 15, 6, 465, 18, 13, kBold, nullptr},
          {"lb3_Text_Z3c", 15, 24, 240, 34, 13, kWrap, nullptr},
          Fixed(491, 6, "D"),
          Sub(501, 11, "i,tot"),
          {"", 527, 6, 140, 18, 13, 0, "= D        + C - Cv"},
          Sub(548, 11, "nT,w"),
          Fixed(491, 38, "D", 13, kBold),
          Sub(501, 43, "i,d", kBold),
          {"", 527, 38, 140, 18, 13, kBold, "= D       - Kp"},
          Sub(548, 43, "i,tot", kBold),
          {"lb3_Text_Z3b", 485, 67, 185, 17, 11, kCentre, nullptr},
          Value("lb_Ditot", 6),
          Value("lb_Did", 36, 16, kBold)},
         {},
         {}},
        {"LSD_Sub4",
         79,
         {},
         {{"lb3_FootNote_Dnw", 10, 2, 822, 30, 11, kWrap, nullptr},
          {"lb3_FootNote1", 10, 2, 822, 15, 11, 0, nullptr},
          {"lb3_FootNote2", 10, 20, 822, 15, 11, 0, nullptr}},
         {},
         {}},
        {"TSD_Sub0",
         142,
         Cells({{{10, 10, 822, 25, kImpactBar}}, Row(35, {61, 88, 108}, 132)}),
         {{"lb3_Text_Z7a", 15, 13, 811, 20, 16, kBold, nullptr},
          {"lb3_Text_Z10a", 15, 39, 240, 45, 13, kWrap, nullptr},
          {"lb3_Text_Z10b", 267, 39, 212, 18, 13, 0, nullptr},
          Fixed(491, 39, "L'"),
          Sub(500, 44, "n,w"),
          {"lb3_CI1", 522, 39, 40, 18, 13, 0, nullptr},
          Value("lb3_Lnw", 39),
          {"lb3_Text_Z10c", 267, 63, 212, 18, 13, 0, nullptr},
          Fixed(491, 64, "L'", 13, kBold),
          Sub(501, 69, "n,w", kBold),
          {"lb3_CI2", 527, 63, 40, 18, 13, kBold, nullptr},
          {"lb_TS_uprog_a1", 559, 63, 30, 18, 13, kBold, nullptr},
          {"lb_TS_uprog_a2", 580, 68, 30, 15, 11, kBold, nullptr},
          Value("lb3_Lnw_VHM", 62, 16, kBold),
          {"lb3_Text_Z10d", 267, 92, 212, 15, 11, 0, nullptr},
          {"lb3_DLw1", 491, 88, 12, 18, 12, kSymbolFont, nullptr},
          {"lb3_DLw2", 500, 92, 20, 15, 11, 0, nullptr},
          {"lb3_CIDa", 518, 92, 32, 15, 11, 0, nullptr},
          {"lb3_CIDb", 529, 97, 10, 15, 11, 0, nullptr},
          {"lb3_CIDc", 533, 97, 10, 15, 11, kSymbolFont, nullptr},
          Value("lb3a_DLw", 92, 11),
          {"lb3_Lnweq_CI", 15, 92, 240, 15, 11, 0, nullptr},
          {"lb3_Text_Z10e", 267, 110, 212, 15, 11, 0, nullptr},
          Fixed(491, 110, "K", 11),
          {"lb_indexT", 500, 115, 15, 15, 11, 0, nullptr},
          Value("lb3a_K", 110, 11)},
         {},
         {}},
        {"TSD_Sub1",
         179,
         Cells({Row(0, {26}, 59), Row(59, {81}, 108), Row(108, {130}, 158)}),
         {{"lb3_Text_Z11a", 15, 5, 414, 18, 13, 0, nullptr},
          {"lb3_Text_Z11b", 15, 22, 465, 15, 11, 0, nullptr},
          {"lb3_Text_Z11c", 15, 36, 465, 15, 11, 0, nullptr},
          {"lb3_erfLnw_1", 491, 5, 39, 18, 13, kBold, nullptr},
          {"lb3_erfLnw_1b", 527, 10, 60, 15, 11, kBold, "n,w"},
          Fixed(491, 30, "L'"),
          Sub(500, 35, "n,w"),
          {"lb_TS_uprog_b1", 522, 30, 30, 18, 13, 0, nullptr},
          {"lb_TS_uprog_b2", 540, 35, 30, 15, 11, 0, nullptr},
          {"lb3_erfLnw_2", 581, 30, 39, 18, 13, kRight, nullptr},
          Sub(619, 35, "n,w"),
          Value("lb3_erfLnw", 5, 16, kBold),
          Value("lb3_Text_Z11d", 30),
          {"lb3_Empf_TS_Maker", 15, 62, 465, 40, 13, kWrap, nullptr},
          {"lb3_recLnw_1", 491, 62, 45, 18, 13, 0, nullptr},
          {"lb3_recLnw_1b", 532, 67, 60, 15, 11, 0, "n,w"},
          Fixed(491, 83, "L'"),
          Sub(501, 88, "n,w"),
          {"lb_TS_uprog_c1", 522, 83, 30, 18, 13, 0, nullptr},
          {"lb_TS_uprog_c2", 540, 88, 30, 15, 11, 0, nullptr},
          {"lb3_recLnw_2", 579, 83, 44, 18, 13, kRight, nullptr},
          Sub(622, 88, "n,w"),
          Value("lb3_Lnw_Maker", 62),
          Value("lb3_Text_Z12b", 83),
          {"lb3_Empf_TS_User", 15, 111, 465, 39, 13, kWrap, nullptr},
          {"lb3_recLnw_3", 491, 111, 45, 18, 13, 0, nullptr},
          {"lb3_recLnw_3b", 532, 116, 60, 15, 11, 0, "n,w"},
          Fixed(491, 132, "L'"),
          Sub(501, 137, "n,w"),
          Fixed(522, 132, "+ u"),
          Sub(540, 137, "prog"),
          {"lb3_recLnw_4", 579, 132, 44, 18, 13, kRight, nullptr},
          Sub(622, 137, "n,w"),
          Value("lb3_Lnw_User", 111),
          Value("lb3_recLnw_User", 132)},
         {{"Img_DIN_TS", 808, 29, 16, 16}, {"Img_Maker_TS", 808, 82, 16, 16}, {"Img_User_TS", 808, 131, 16, 16}},
         {{"Img_LT1", 570, 34, 7, 11, "lb3_erfLnw_2"},
          {"Img_LT2", 570, 87, 7, 11, "lb3_recLnw_2"},
          {"QRImage3", 570, 136, 7, 11, "lb3_recLnw_4"}}},
        {"TSD_Sub2",
         108,
         Cells({Row(0, {25}, 50), Row(50, {72}, 100)}),
         {{"lb3_Text_Z8a", 15, 4, 240, 42, 13, kWrap, nullptr},
          {"lb3_Text_Z8b", 267, 4, 212, 18, 13, 0, nullptr},
          {"lb3_Text_Z8c", 267, 27, 212, 18, 13, 0, nullptr},
          Fixed(490, 4, "L'"),
          Sub(501, 9, "nT,w"),
          {"lb3_CI3", 529, 4, 40, 18, 13, 0, nullptr},
          Fixed(490, 27, "L'"),
          Sub(502, 32, "nT,w"),
          {"lb3_CI4", 529, 27, 40, 18, 13, 0, nullptr},
          {"lb_TS_uprog_d1", 557, 27, 30, 18, 13, 0, nullptr},
          {"lb_TS_uprog_d2", 575, 32, 30, 15, 11, 0, nullptr},
          Value("lb3_LnTw", 4),
          Value("lb3_LnTw_VHM", 27),
          {"lb3_Empf_LnTw_User", 15, 53, 465, 40, 13, kWrap, nullptr},
          {"lb3_recLnw_5", 480, 52, 55, 18, 13, kRight, nullptr},
          Sub(536, 57, "nT,w"),
          Fixed(491, 74, "L'"),
          Sub(499, 79, "nT,w"),
          Fixed(524, 74, "+ u"),
          Sub(539, 79, "prog"),
          {"lb3_recLnw_6", 579, 74, 44, 18, 13, kRight, nullptr},
          Sub(622, 79, "nT,w"),
          Value("lb3_LnTw_User", 52),
          Value("lb3_recLnTw_User", 74)},
         {{"Img_User_LnTw", 808, 73, 16, 16}},
         {{"QRImage5", 568, 78, 7, 11, "lb3_recLnw_6"}}},
        {"TSD_Sub3",
         102,
         Cells({Row(0, {32, 64}, 89)}),
         {{"lb3_Text_Z9a", 15, 6, 465, 18, 13, kBold, nullptr},
          {"lb3_Text_Z9c", 15, 24, 240, 34, 13, kWrap, nullptr},
          Fixed(490, 6, "L'"),
          Sub(501, 11, "tot"),
          {"", 521, 6, 140, 18, 13, 0, "= L'        + CI + Cv"},
          Sub(542, 11, "nT,w"),
          Fixed(491, 38, "L'", 13, kBold),
          Sub(500, 43, "d", kBold),
          {"", 521, 38, 140, 18, 13, kBold, "= L'     + Kp"},
          Sub(542, 43, "tot", kBold),
          {"lb3_Text_Z9b", 485, 67, 185, 17, 11, kCentre, nullptr},
          Value("lb_Ltot", 6),
          Value("lb_Ld", 36, 16, kBold)},
         {},
         {}},
        {"TSD_Sub4", 23, {}, {{"lb3_FootNote3", 10, 3, 822, 17, 11, kWrap, nullptr}}, {}, {}},
    };
    return bands;
}

// The labels whose subscript follows them as they print.
constexpr TSymbolDef kSymbols[] = {
    {"lb3_Rw_1a", "lb3_Rw_1b"},
    {"lb3_Rw_2a", "lb3_Rw_2b"},
    {"lb3_Rw_3a", "lb3_Rw_3b"},
    {"lb3_Rw_4a", "lb3_Rw_4b"},
    {"lb3_Rw_5a", "lb3_Rw_5b"},
    {"lb3_erfRw_1a", "lb3_erfRw_1b"},
    {"lb3_erfRw_2a", "lb3_erfRw_2b"},
    {"lb3_recRwMaker_1a", "lb3_recRwMaker_1b"},
    {"lb3_recRwMaker_2a", "lb3_recRwMaker_2b"},
    {"lb3_recRwUser_1a", "lb3_recRwUser_1b"},
    {"lb3_recRwUser_2a", "lb3_recRwUser_2b"},
    {"lb3_erfLnw_1", "lb3_erfLnw_1b"},
    {"lb3_recLnw_1", "lb3_recLnw_1b"},
    {"lb3_recLnw_3", "lb3_recLnw_3b"},
};

} // namespace

// Builds the results page with empty values and registers its named controls in R. It has to run
// before qr_RS_P4DblClick, which looks its controls up there and creates none of its own.
void Tform_RSReport_PDF::MakePage4()
{
    // A fresh register comes first, because MakePathBands adds to the same maps and the same
    // stacking order further down.
    R = std::make_unique<TResultsControls>();
    TResultsControls &r = *R;
    Page4 = MakeDataPage("qr_RS_P4", "P4");
    TPanel *area = Page4.Area;
    auto addLabel = [&](TPanel *band, const TLabelDef &d) {
        TLabel *l = Label(band, d.Name, d.X, d.Y, d.W, d.H, d.Px, d.Flags & kBold);
        l->Alignment = d.Flags & kCentre ? taCenter : d.Flags & kRight ? taRightJustify : taLeftJustify;
        l->WordWrap = d.Flags & kWrap;
        if (d.Flags & kSymbolFont)
            l->Font->Name = "Symbol";
        // Not only nameless labels have a caption: "lb3_erfLnw_1b", for example, starts with "n,w"
        // and is also registered, since the fill moves it behind its letter.
        if (d.Caption)
            l->Caption = d.Caption;
        if (*d.Name)
            r.Labels[d.Name] = l;
        return l;
    };
    const QImage ge = GreaterOrEqualSign(), le = LessOrEqualSign();
    for (const TBandDef &b : Bands()) {
        // The band is made at top 0 and gets its real place from StackBands at the end of the
        // fill. It is registered under the same name that the fill later reads back with
        // band->Name().
        TPanel *band = r.Bands[b.Name] = Band(area, b.Name, 0, b.Height);
        r.Order.push_back(band);
        for (const TCellDef &c : b.Cells)
            Cell(band, c.X, c.Y, c.W, c.H, c.Fill);
        for (const TLabelDef &d : b.Labels)
            addLabel(band, d);
        for (const TImageDef &i : b.Images)
            r.Images[i.Name] = Picture(band, i.Name, i.X, i.Y, i.W, i.H, false);
        // Airborne sound insulation has to reach at least the required value and impact sound
        // level may be at most the required value, so the signs differ. The choice hangs on the
        // band's name alone.
        const bool impact = b.Name[0] == 'T';
        for (const TSignDef &i : b.Signs)
            r.Images[i.Name] = FixedPicture(band, i.Name, i.X, i.Y, i.W, i.H, impact ? le : ge);
    }
    // Called after the table's bands, so the path bands follow them in the stacking order.
    MakePathBands();
    Page4.Page->OnDblClick = [this](TObject *) { qr_RS_P4DblClick(); };
}

// Adds the bands of the single sound paths: the separating element with its chart, one band per
// flank, and the band with the room pictures. They are made in code rather than in the table
// because the names and rows repeat by flank number and the charts need axes and series.
void Tform_RSReport_PDF::MakePathBands()
{
    TResultsControls &r = *R;
    TPanel *area = Page4.Area;
    auto label = [&](TPanel *band, const char *name, int x, int y, int w, int h, int px, bool bold = false) {
        TLabel *l = Label(band, name, x, y, w, h, px, bold);
        // The map keeps its own copy of the name, so the temporary strings built in the flank
        // loops can serve as keys.
        if (*name)
            r.Labels[name] = l;
        return l;
    };
    // An R with its subscript at a fixed offset of 10 to the right and 5 down. Neither part is
    // registered, so the fill can't change them.
    auto symbol = [&](TPanel *band, int x, int y, const std::string &sub) {
        label(band, "", x, y, 12, 18, 13)->Caption = "R";
        label(band, "", x + 10, y + 5, 40, 15, 11)->Caption = sub;
    };
    auto unit = [&](TPanel *band, int y) {
        TLabel *l = label(band, "", 818, y, 21, 15, 11);
        l->Caption = "[dB]";
        l->Font->Color = TColor(0x808080);
    };
    // Makes a chart with a fixed number of empty series. The fill addresses them by chart name and
    // series index, so the count given here limits the indices it may use.
    auto chart = [&](TPanel *band, const std::string &name, int y, int h, int series) {
        TChart *c = Create<TChart>(name, band, 568, y, 246, h);
        c->Model.LegendVisible = false;
        // The same fixed range for the separating element and the flanks lets bar lengths be
        // compared from band to band.
        c->BottomAxis().SetMinMax(30, 90);
        c->BottomAxis().Increment = 5;
        c->BottomAxis().Grid = false;
        c->BottomAxis().LabelColor = clGray;
        c->BottomAxis().AxisLineVisible = c->BottomAxis().TicksVisible = false;
        c->Model.FrameColor = clSilver;
        // The position axis takes in every bar: the direct path lies above flank 1's, flank 4's below.
        if (series == 5)
            c->LeftAxis().SetMinMax(-0.45, 6.41);
        else
            c->LeftAxis().SetMinMax(0.5, 2.5);
        // Hiding the axis only removes its drawing; the range set above still decides where the
        // bars lie against the symbol rows on their left.
        c->LeftAxis().Visible = false;
        c->LeftAxis().Grid = false;
        for (int s = 0; s < series; ++s) {
            TChartSeries *x = c->AddSeries(TSeriesKind::HorizBar, "", kBarColour);
            x->BarWidthPercent = 60;
            x->Outline = false;
        }
        r.Charts[name] = c;
    };
    TPanel *sw = r.Bands["QRSubDetail_SW"] = Band(area, "QRSubDetail_SW", 0, 168);
    r.Order.push_back(sw);
    label(sw, "lb3_Text7a", 15, 34, 410, 18, 13, true);
    label(sw, "lb3_NameSE", 15, 52, 200, 67, 13)->WordWrap = true;
    symbol(sw, 218, 53, "d,w");
    label(sw, "lb3_Rw", 265, 53, 170, 18, 13);
    TLabel *delta = label(sw, "", 218, 86, 10, 18, 12);
    delta->Font->Name = "Symbol";
    // In the Symbol font a "D" prints as a capital delta, so this label and the R beside it read
    // as the improvement of the direct path.
    delta->Caption = "D";
    symbol(sw, 227, 88, "Dd,w");
    label(sw, "lb3_DRDdw", 265, 88, 170, 18, 13);
    symbol(sw, 438, 33, "Dd,w");
    label(sw, "lb3_SE_Dd", 475, 33, 92, 18, 13);
    // The row tops of the four Fd paths, indexed by flank number less one. They stand beside the
    // bars of the chart, so the rows and the chart's height and range have to be changed together.
    const int fdY[] = {55, 74, 93, 115};
    for (int n = 1; n <= 4; ++n) {
        symbol(sw, 438, fdY[n - 1], "Fd," + std::to_string(n));
        label(sw, ("lb3_F" + std::to_string(n) + "_Fd").c_str(), 475, fdY[n - 1], 92, 18, 13);
    }
    // Five series: the direct path and one Fd path for each of the four flanks. The flank charts
    // below have two, for Ff and Df.
    chart(sw, "QRChart_SE", 34, 108, 5);
    unit(sw, 127);
    label(sw, "lb3_Text8a", 15, 147, 200, 20, 13, true);
    label(sw, "lb3_Text8b", 218, 147, 599, 20, 13, true);
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        TPanel *b = r.Bands["QRSubDetail_F" + d] = Band(area, "QRSubDetail_F" + d, 0, 52);
        r.Order.push_back(b);
        label(b, ("lb3_NameF" + d + "R1").c_str(), 15, 4, 200, 18, 13);
        symbol(b, 218, 4, "f" + d + ",w");
        label(b, ("lb3_R" + d + "w").c_str(), 265, 4, 170, 18, 13);
        symbol(b, 438, 4, "Ff," + d);
        label(b, ("lb3_F" + d + "_Ff").c_str(), 475, 4, 92, 18, 13);
        symbol(b, 438, 24, "Df," + d);
        label(b, ("lb3_F" + d + "_Df").c_str(), 475, 24, 92, 18, 13);
        chart(b, "QRChart_F" + d, 6, 43, 2);
        unit(b, 35);
    }
    TPanel *w = r.Bands["QRSubDetail_Wege"] = Band(area, "QRSubDetail_Wege", 0, 86);
    r.Order.push_back(w);
    label(w, "lb_Grafikverdeckung", 11, 5, 518, 108, 13)->Caption = " ";
    // The two pictures lie over each other (210 to 462 and 231 to 367 across), so they would cover
    // each other if both were shown. Both are registered so that the fill can switch them by name.
    r.Images["img_horRoom"] = Picture(w, "img_horRoom", 210, 6, 252, 92, true);
    r.Images["img_vertRoom"] = Picture(w, "img_vertRoom", 231, 6, 136, 107, true);
    label(w, "lb3_Text9a", 15, 6, 191, 30, 11)->WordWrap = true;
    label(w, "lb3_Text9b", 15, 36, 191, 17, 11);
    label(w, "lb3_Text9c", 15, 52, 191, 17, 11);
    label(w, "lb3_Text9d", 15, 68, 191, 17, 11);
    label(w, "lb_grafic_room1", 218, 9, 80, 15, 11);
    label(w, "lb_grafic_room2", 372, 9, 80, 15, 11);
}

// Writes the current element into the page made by MakePage4. The order matters: captions first,
// then fonts, alignment and places, then the steps that measure printed text, and the stacking
// last. The same controls serve for one element after another, so whatever RSResultsPage leaves
// out of its maps keeps its state from the fill before.
void Tform_RSReport_PDF::qr_RS_P4DblClick()
{
    TakeCurrent();
    TResultsControls &r = *R;
    FillDataFrame(Page4);
    const TRSResultsPage page = RSResultsPage(*FData, CalcNorm);
    // Looks a name up and asserts that it exists. Using operator[] instead would quietly insert a
    // null pointer for a misspelt name, and the failure would show up somewhere else.
    auto named = [](auto &map, const std::string &name) {
        auto it = map.find(name);
        SONITUS_ASSERT(it != map.end());
        return it->second;
    };
    for (const auto &[name, text] : page.Text)
        named(r.Labels, name)->Caption = text;
    // Typed names keep to their column: cut with an ellipsis before the values beside them.
    for (const char *name : {"lb3_NameSE", "lb3_NameF1R1", "lb3_NameF2R1", "lb3_NameF3R1", "lb3_NameF4R1"}) {
        TLabel *l = named(r.Labels, name);
        // Works on the caption written just above, so it must stay after the text loop; otherwise
        // the full name would overwrite the shortened one.
        l->Caption = FittedCaption(l, l->Caption());
    }
    // The footnote of the direction names both rooms on its one line.
    TLabel *direction = named(r.Labels, "lb3_FootNote2");
    direction->Caption = FittedNames(direction, direction->Caption(),
                                     {ItemText(FData->DataItems, "R1_NAME"), ItemText(FData->DataItems, "R2_NAME")});
    // Heights come in the units of the layout table and are scaled here. They must be set before
    // StackBands runs at the end.
    for (const auto &[name, height] : page.Height)
        named(r.Bands, name)->Height = int(height * PageScale);
    for (const auto &[name, left] : page.Left)
        named(r.Labels, name)->Left = int(left * PageScale);
    for (const auto &[name, top] : page.Top)
        named(r.Labels, name)->Top = top;
    for (const auto &[name, bold] : page.Bold) {
        // The style is read, changed and written back as a whole, so the label's other font styles
        // are kept. This has to happen before the subscripts are placed, because bold text prints
        // wider.
        TFontStyles style = named(r.Labels, name)->Font->Style;
        bold ? style << fsBold : style >> fsBold;
        named(r.Labels, name)->Font->Style = style;
    }
    // False means left-aligned, not centred, so a value label named in this map loses the centring
    // it was made with.
    for (const auto &[name, right] : page.RightAligned)
        named(r.Labels, name)->Alignment = right ? taRightJustify : taLeftJustify;
    for (const auto &[name, picture] : page.Picture)
        named(r.Images, name)->Picture->SetImage(MainWindowPicture(RaumPictureName(picture)));
    for (const auto &[name, visible] : page.Visible)
        named(r.Images, name)->Visible = visible;
    // The key is a chart name and a series index joined by a slash: "QRChart_F1/0" is the first
    // series of flank 1's chart. A key without the slash would fail, as std::stoi would then be
    // given the chart name.
    for (const auto &[key, bars] : page.Bar) {
        const size_t slash = key.find('/');
        TChartSeries *s = named(r.Charts, key.substr(0, slash))->Series(std::stoi(key.substr(slash + 1)));
        SONITUS_ASSERT(s);
        // Without this the bars of the element printed before would remain beneath the new ones.
        s->Clear();
        for (const TRSBar &b : bars)
            s->AddXY(b.X, b.Y, b.Label);
    }
    // A subscript follows its letter as the letter prints.
    for (const TSymbolDef &s : kSymbols) {
        TLabel *main = named(r.Labels, s.Main), *sub = named(r.Labels, s.Sub);
        // The right edge of the letter. A right-aligned caption ends at the label's edge; a
        // left-aligned one ends where its text does, so the width is measured. With Left 491 and a
        // caption 9 wide the edge is 499, and the subscript starts at 500.
        const int right =
            main->Alignment() == taRightJustify ? main->Left() + main->Width() : main->Left() + CaptionWidth(main) - 1;
        sub->Left = right + 1;
    }
    // A right-aligned symbol wider than its label grows to the left: the sign before it
    // moves aside rather than be covered (the French abbreviations are longer).
    for (const TBandDef &b : Bands())
        for (const TSignDef &s : b.Signs) {
            const TLabel *right = named(r.Labels, s.Right);
            // With a scale of 1, a label at 578 that is 49 wide ends at 627. A caption 60 wide
            // then starts at 567, and a sign 7 wide moves from 568 to 558. A caption 30 wide
            // starts at 597, and the sign stays at 568.
            const int textLeft = right->Left() + right->Width() - CaptionWidth(right);
            named(r.Images, s.Name)->Left = std::min(int(s.X * PageScale), textLeft - s.W - 2);
        }
    // The result must hold an entry for each band in the stacking order, including those that are
    // not printed, because the lookup below asserts on a missing name. A new band therefore needs
    // an entry in RSBandsPrinted too.
    const std::map<std::string, bool> printed = RSBandsPrinted(FData->NumData, CalcNorm);
    for (TPanel *band : r.Order)
        band->Visible = named(printed, band->Name());
    // Comes last, when the heights and the visibility of the bands are settled.
    StackBands(r.Order, 35);
}
