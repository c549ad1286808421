// The room-situation editor's life cycle, geometry, loading and reading back.
#include "RaumFormSupport.h"
#include "HelpViewerScript.h"
#include "SrcBA/UTreeElement.h"
#include "platform/MessageBox.h"

#include <QTest>
#include <cmath>

namespace {

// The page wanted is handed over in the global NaviPageRS, which the constructor reads and sets
// back to 106, so the next editor starts on the general page unless told otherwise. Codes outside
// the range, such as 99 and 107, lead to the general page too.
TEST_F(RaumFormTest, ConstructionCountsAndStartsOnTheNavigationPage)
{
    struct {
        int Code;
        const char *Page;
    } cases[] = {{100, "ts_SepElement"}, {101, "ts_Flank1"},     {103, "ts_Flank3"},    {104, "ts_Flank4"},
                 {105, "ts_Results"},    {106, "ts_RS_General"}, {99, "ts_RS_General"}, {107, "ts_RS_General"}};
    for (const auto &c : cases) {
        NaviPageRS = c.Code;
        Make();
        // Still one more than at the start although Make runs once per row: the editor it replaces
        // has been counted down by then.
        EXPECT_EQ(OpenEditorCountRS, SavedCount + 1);
        EXPECT_EQ(std::string(Form->pgctrl_RaumSituation->ActivePage.Get()->Name), c.Page) << c.Code;
        EXPECT_EQ(NaviPageRS, 106);
    }
    Form.reset();
    EXPECT_EQ(OpenEditorCountRS, SavedCount);
    {
        // The inner block ends this editor's life before the count is read again.
        Tform_Raum plain(nullptr); // the owner-only constructor counts as well
        EXPECT_EQ(OpenEditorCountRS, SavedCount + 1);
    }
    EXPECT_EQ(OpenEditorCountRS, SavedCount);
}

// Index 0 of the thicknesses is the separating element and starts at 0.2, the other constructions
// at 0.1. The values are compared exactly, which works because both sides are long double; a
// double 0.2 would differ where long double is wider.
TEST_F(RaumFormTest, NewEditorStartsWithItsDefaults)
{
    OpenEditorsMinimised = true;
    Make();
    EXPECT_EQ(Form->WindowState.Get(), wsMinimized);
    EXPECT_EQ(Form->DrawThickness[0], 0.2L);
    for (int i = 1; i < RaumConstructionCount; ++i)
        EXPECT_EQ(Form->DrawThickness[static_cast<std::size_t>(i)], 0.1L) << i;
    for (const TRaumFlankDraw &d : Form->FlankDraw)
        EXPECT_TRUE(d.IdenticalToRoom1);
    EXPECT_FALSE(Form->ts_HiddenTab->TabVisible);
    EXPECT_FALSE(Form->ts_CaptureBitmap->TabVisible);
    EXPECT_EQ(Form->FixedSurfaceColor, RGBColor(0, 61, 121));
    EXPECT_FALSE(Form->HasChanges());
    EXPECT_TRUE(Form->btn_Print->Visible);
}

// A new element of each direction New offers opens as it was made: nothing pending,
// so that closing or saving asks about nothing.
TEST_F(RaumFormTest, NewElementOfEveryDirectionOpensUnchanged)
{
    for (int direction = 0; direction <= 3; ++direction) {
        TData_Raum made("Neu");
        TProjectNode folder("f");
        MakeRoomSituationFolder(folder);
        TData_Raum *data = InsertRaumElement(folder, made, direction);
        ASSERT_NE(data, nullptr);
        TMessageBoxScript boxes;
        Make();
        Form->LoadFromData(*data);
        EXPECT_FALSE(Form->HasChanges()) << "direction " << direction;
        EXPECT_TRUE(Form->btn_Print->Visible) << "direction " << direction;
        EXPECT_EQ(boxes.Count(), 0) << "direction " << direction;
        // Closes the editor while the folder and the element it was loaded from still exist, as
        // they end with this pass.
        Form.reset();
    }
}

TEST(RaumRounding, HalfGoesUp)
{
    const std::pair<long double, long double> cases[] = {{2.5L, 3}, {-2.5L, -2}, {-0.5L, 0}, {2.4999L, 2}, {0, 0}};
    for (auto [x, r] : cases)
        EXPECT_EQ(RoundHalfUp(x), r) << double(x);
}

TEST_F(RaumFormTest, FourEditorsAtMostWhileTheLimitHolds)
{
    // The limit is a global switch, so its value is kept here and put back at the end for the
    // tests that follow.
    const bool limit = LimitOpenEditors;
    LimitOpenEditors = true;
    TMessageBoxScript boxes;
    TData_Raum element("x");
    std::vector<std::unique_ptr<TForm>> open;
    // Starts at the number of editors already open, since those count towards the four as well.
    for (int i = SavedCount; i < 4; ++i)
        open.emplace_back(element.MakeDialog(nullptr, nullptr));
    // The fifth request gives no dialog but one message; the caller has to expect a null pointer.
    EXPECT_EQ(element.MakeDialog(nullptr, nullptr), nullptr);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, "Max. 4 " + GetLngTextLines("MSGBOX_NoOpenForms"));
    // Destroying the dialog counts it down, so the next request succeeds without another message.
    open.pop_back();
    open.emplace_back(element.MakeDialog(nullptr, nullptr));
    EXPECT_NE(open.back(), nullptr) << "a closed editor frees its place";
    EXPECT_EQ(boxes.Count(), 1);
    LimitOpenEditors = false;
    open.emplace_back(element.MakeDialog(nullptr, nullptr));
    EXPECT_NE(open.back(), nullptr);
    LimitOpenEditors = limit;
}

// An element points to its open editor. Detaching has to clear that pointer, or the element would
// keep the address of a closed form.
TEST_F(RaumFormTest, DetachingClearsTheElementsEditor)
{
    TProjectNode node("room");
    auto descr = std::make_unique<TNodeDescr>();
    descr->Element = std::make_unique<TData_Raum>("room");
    node.SetData(std::move(descr));
    Form = std::make_unique<Tform_Raum>(nullptr, &node);
    // The form is built directly here, so the link from the element to it is set by hand.
    node.Element()->OpenForm = Form.get();
    Form->DetachFromElement();
    EXPECT_EQ(node.Element()->OpenForm, nullptr);
    Make(); // without a node nothing happens
    Form->DetachFromElement();
}

// --- geometry --------------------------------------------------------------------

struct RaumGeometryTest : RaumFormTest {
    // Holds the element that a test changes row by row before it loads it; the changes add up from
    // one Load to the next.
    TData_Raum Data{"g"};
    // Writes the three sizes as text under the row keys, so room 1 fills R1_L, R1_W and R1_H. The
    // form sees them at the next Load.
    void Room(int r, const char *l, const char *w, const char *h)
    {
        const std::string p = "R" + std::to_string(r);
        RowText(Data, p + "_L") = l;
        RowText(Data, p + "_W") = w;
        RowText(Data, p + "_H") = h;
    }
    // Makes an editor just when there is none, so a second Load goes into the same form. A test
    // that needs a fresh one resets Form first.
    void Load()
    {
        if (!Form)
            Make();
        Form->LoadFromData(Data);
    }
};

// The default rooms are 4.0 long, 3.0 wide and 2.6 high: 4.0 x 3.0 x 2.6 = 31.20 for the volume
// and 4.0 x 2.6 = 10.40 for the common wall.
TEST_F(RaumGeometryTest, EqualRoomsSideBySide)
{
    Load();
    EXPECT_EQ(Text("lb_VolR1"), "V1 = 31.20 " + GetLngText("UNIT_m3"));
    EXPECT_EQ(Text("lb_VolR2"), "V2 = 31.20 " + GetLngText("UNIT_m3"));
    EXPECT_EQ(Form->SepElementDraw.CommonLength, 4.0L);
    // 2.6 has no exact binary form, so extent and area are compared with a tolerance, while the
    // length 4.0 is exact.
    EXPECT_NEAR(double(Form->SepElementDraw.CrossExtent), 2.6, 1e-12);
    EXPECT_NEAR(double(Form->SepElementDraw.Area), 10.4, 1e-12);
    EXPECT_EQ(Text("lb_GeoSE"),
              GetLngText("Area") + " Ss = 10.40 " + GetLngText("UNIT_[m2]") + "   ( l = 4.00 [m]   h = 2.60 [m] )");
    EXPECT_EQ(Text("lb_L_SE"), GetLngText("Length") + " l  = 4.00 [m]");
    EXPECT_FALSE(Form->lb_Warning_SEarea->Visible);
    EXPECT_EQ(std::string(Form->edit_Area_SE->Text), "10.40");
    EXPECT_EQ(int(Form->sb_TransZ_RoomSit->Min), -90);
    EXPECT_FALSE(Form->HasChanges());
}

// The length of the separating element is the overlap of the rooms along z.
TEST_F(RaumGeometryTest, LengthIsTheOverlapOfTheRooms)
{
    // With rooms of 4.0 and 3.0 and a shift of -0.5, room 2 lies from 0.5 to 3.5 inside room 1 and
    // keeps its 3.0; with +0.5 it lies from -0.5 to 2.5 and 2.5 remain. The last row shows that a
    // shift of 0.00004 is not rounded away.
    const struct {
        const char *R1L, *R2L, *ShiftZ;
        long double Length;
    } cases[] = {{"4.0", "3.0", "-0.5", 3.0L}, {"4.0", "3.0", "-1.5", 2.5L},       {"4.0", "3.0", "0.5", 2.5L},
                 {"3.0", "4.0", "0.5", 3.0L},  {"3.0", "4.0", "-0.5", 2.5L},       {"3.0", "4.0", "1.5", 2.5L},
                 {"4.0", "4.0", "-0.7", 3.3L}, {"4.0", "4.0", "0.00004", 3.99996L}};
    for (const auto &c : cases) {
        RowText(Data, "R1_L") = c.R1L;
        RowText(Data, "R2_L") = c.R2L;
        RowText(Data, "SHIFT_Z") = c.ShiftZ;
        Load();
        EXPECT_NEAR(double(Form->SepElementDraw.CommonLength), double(c.Length), 1e-9) << c.R1L << c.R2L << c.ShiftZ;
        // Room 1 spans [0, R1_L], room 2 [-s, R2_L - s].
        const long double s = std::stold(c.ShiftZ), r1 = std::stold(c.R1L), r2 = std::stold(c.R2L);
        // Computes the overlap once more from the two spans, which guards the expected lengths of
        // the table against a slip.
        EXPECT_NEAR(double(Form->SepElementDraw.CommonLength), double(std::min(r1, r2 - s) - std::max(0.0L, -s)), 1e-9);
    }
}

// A shift in height concerns flanks 2 and 4, so their X boxes are cleared and locked with one note
// each, while flanks 1 and 3 keep theirs.
TEST_F(RaumGeometryTest, ShiftUpwardsTakesBackTheXJunctionsItBreaks)
{
    for (int n = 1; n <= 4; ++n)
        Data.Flag(RaumFlankRow(n, 1)) = true; // F<n>_CHK_X
    Load();
    for (const TRaumFlank &f : Form->Flank)
        ASSERT_TRUE(f.chkX->Checked);
    TMessageBoxScript boxes;
    // The bar has 200 steps to the metre: 40 / 200 = 0.200 in the edit, and the common height
    // falls from 2.6 to 2.4.
    Form->sb_Versatz[1]->Position = 40; // 0.2 m
    EXPECT_EQ(std::string(Form->edit_Shift[1]->Text), "0.200");
    EXPECT_NEAR(double(Form->SepElementDraw.CrossExtent), 2.4, 1e-12);
    // Indexed from 0, so the entries 1 and 3 are flanks 2 and 4.
    const bool takenBack[4] = {false, true, false, true};
    for (std::size_t f = 0; f < 4; ++f) {
        EXPECT_EQ(Form->Flank[f].chkX->Checked, !takenBack[f]) << f;
        EXPECT_EQ(Form->Flank[f].chkX->Enabled, !takenBack[f]) << f;
    }
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Shown()[0].Text, GetLngText("Flank") + " 2: " + GetLngText("resetXStoss"));
    EXPECT_EQ(boxes.Shown()[1].Text, GetLngText("Flank") + " 4: " + GetLngText("resetXStoss"));
    EXPECT_EQ(boxes.Last().Caption, GetLngText("Note"));
    EXPECT_TRUE(Form->HasChanges());
}

// 3.33 x 3.0 = 9.99 is small enough for the warning, which the norm setting 2 suppresses. Once the
// area box is ticked, the typed area replaces the computed one in labels, drawing and warning.
TEST_F(RaumGeometryTest, SmallAreaWarnsExceptUnderSiaAndTheUsersAreaTakesOver)
{
    Room(1, "3.33", "3.0", "3.0");
    Room(2, "3.33", "3.0", "3.0");
    for (auto [norm, warned] : {std::pair{1, true}, std::pair{2, false}}) {
        CalcNorm = norm;
        Load();
        EXPECT_EQ(std::string(Form->edit_Area_SE->Text), "9.99");
        EXPECT_EQ(Form->lb_Warning_SEarea->Visible, warned) << norm;
    }
    // Back to the norm setting that warns, so the hidden warning below is owed to the typed 12 and
    // not to the norm.
    CalcNorm = 1;
    Form->chk_Area_SE->Checked = true;
    Form->edit_Area_SE->Text = "12";
    EXPECT_FALSE(Form->lb_Warning_SEarea->Visible);
    EXPECT_EQ(Text("lb_GeoSE"), "12.00 " + GetLngText("UNIT_[m2]") + " (" + GetLngText("Area_Ss_SetUser") + ")");
    EXPECT_EQ(Text("lb_Area_SE"), "12.00 " + GetLngText("UNIT_[m2]"));
    EXPECT_EQ(Form->SepElementDraw.Area, 12.0L);
    Form->edit_Area_SE->Text = "abc"; // no number: the labels keep their texts
    EXPECT_EQ(Text("lb_Area_SE"), "12.00 " + GetLngText("UNIT_[m2]"));
}

TEST_F(RaumGeometryTest, LargeAreaAndFloorsHaveTheirFormats)
{
    Room(1, "10.0", "4.0", "10.0");
    Room(2, "10.0", "4.0", "10.0");
    Load();
    EXPECT_EQ(Text("lb_GeoSE"),
              GetLngText("Area") + " Ss = 100.0 " + GetLngText("UNIT_[m2]") + "   ( l = 10.0 [m]   h = 10.0 [m] )");
    // Puts the rooms one above the other, so the area is length times width, 10.0 x 4.0 = 40.00,
    // and the height label turns into one for the width.
    Data.Int(RaumRowRoomSit) = 1;
    Load();
    EXPECT_EQ(Text("lb_GeoSE"),
              GetLngText("Area") + " Ss= 40.00 " + GetLngText("UNIT_[m2]") + "   ( l = 10.00 [m]   w = 4.00 [m] )");
    EXPECT_EQ(Text("lb_H_SE"), GetLngText("Width") + " w = 4.00 [m]");
}

// --- loading and reading back --------------------------------------------------------

// An element whose every row holds a value of its own that the editor keeps as it is.
TData_Raum DistinctElement()
{
    TData_Raum d("distinct");
    for (TDataItem &row : d.DataItems) {
        if (row.IsEnd())
            break;
        // Most values are built from the row index, so a value that ends up in a neighbouring row
        // shows in the comparison.
        const int i = row.Index();
        switch (row.Type) {
        case DIT_CHECK: d.Flag(i) = i % 3 == 0; break;
        case DIT_TEXT:
            d.Text(i) = row.ControlKind() == CK_GRIDCELL ? "name " + std::to_string(i) : "t" + std::to_string(i);
            break;
        case DIT_DECIMAL: d.Text(i) = std::to_string(i) + ".25"; break;
        case DIT_INTTEXT: d.Text(i) = std::to_string(i % 50); break;
        case DIT_MEMO: d.Text(i) = "first line\r\nsecond line"; break;
        default: break;
        }
    }
    // Values that loading derives from others: equal rooms without shift keep every junction.
    for (const char *key : {"R1_L", "R2_L"})
        RowText(d, key) = "4.5";
    for (const char *key : {"R1_W", "R2_W"})
        RowText(d, key) = "3.5";
    for (const char *key : {"R1_H", "R2_H"})
        RowText(d, key) = "2.75";
    for (const char *key : {"SHIFT_X", "SHIFT_Y", "SHIFT_Z"})
        RowText(d, key) = "0.000";
    // With these boxes ticked the typed volumes and the typed area stand; otherwise the geometry
    // would overwrite them on loading.
    d.Flag(RowOf(d, "R1_CHK_V")) = d.Flag(RowOf(d, "R2_CHK_V")) = d.Flag(RowOf(d, "SE_CHK_AREA")) = true;
    // Typed flank areas and lengths stay; the geometry gives the others.
    for (int n = 1; n <= 4; ++n)
        for (const std::string key : {"F#_CHK_AREA", "f#_CHK_AREA", "F#_CHK_L"})
            d.Flag(RowOf(d, key.substr(0, 1) + std::to_string(n) + key.substr(2))) = true;
    // Side by side a stored special situation restricts nothing, so every value stays.
    d.Int(RaumRowRoomSit) = 0;
    d.Int(RaumRowSpecialRS) = 1;
    d.Int(RowOf(d, "SE_TYPE")) = 1;
    d.Int(RowOf(d, "F2_TYPE")) = 1;
    d.Int(RowOf(d, "RESULT_RwC")) = 2;
    d.Int(RowOf(d, "RESULT_LnwCI")) = 1;
    d.Int(RowOf(d, "DINBuildingType")) = 0; // R'w + Ctr offers no evaluation
    d.Int(RowOf(d, "DINElementType")) = 7;
    d.Int(RowOf(d, "RW_DNTW")) = 1;
    // Four different couplings, none of them the first choice, so flanks that are mixed up or not
    // read at all are noticed.
    for (int n = 1; n <= 4; ++n)
        d.Int(RaumFlankRow(n, RaumFlankRowCPL)) = n;
    for (const char *key : {"Transparency", "Brightness"})
        RowText(d, key) = "5";
    RowText(d, "IMG_PATH") = ""; // a plan that cannot be read is dropped
    // Values the refresh derives from others: a clear coupling box resets its value, an
    // identical room 2 copies room 1, a lightweight construction carries no lining.
    for (int n = 1; n <= 4; ++n) {
        d.Flag(RowOf(d, "F" + std::to_string(n) + "_CHK_D")) = true;
        d.Flag(RowOf(d, "f" + std::to_string(n) + "_CHK_ID")) = false;
    }
    d.Flag(RowOf(d, "F2_CHK_VS")) = false;
    for (const char *key : {"CHK_VHM", "CHK_VHM_TS", "CHK_REP_Rw"})
        d.Flag(RowOf(d, key)) = true;
    // Comes last, so that the numbers match the texts set above.
    d.UpdateNumData();
    return d;
}

// Goes the whole round from the element to the controls and back into a second element, row by
// row. DistinctElement avoids values that loading would rightly replace, so a difference here is a
// loss.
TEST_F(RaumFormTest, LoadThenGetDataGivesEveryValueBack)
{
    TData_Raum source = DistinctElement();
    Make().LoadFromData(source);
    EXPECT_FALSE(Form->HasChanges());
    // The controls are bound to the rows just while data moves; a pointer left behind would tie
    // the working copy to them.
    for (const TDataItem &row : Form->WorkData.DataItems)
        EXPECT_EQ(row.Control, nullptr) << row.Key << ": loading leaves the table unbound";
    TData_Raum back("other");
    back.GetData(Form.get());
    // Stops before the closing row, which holds no value. The sum on the left avoids subtracting
    // from an unsigned size.
    for (std::size_t i = 0; i + 1 < source.DataItems.size(); ++i)
        EXPECT_EQ(TDataIO::ValueToText(back.DataItems[i]), TDataIO::ValueToText(source.DataItems[i]))
            << i << " " << source.DataItems[i].Key;
    // Loading the same element again gives the same working copy.
    std::vector<std::string> first;
    // Keeps the texts of the first load, because the second one overwrites the working copy they
    // are compared with.
    for (std::size_t i = 0; i + 1 < Form->WorkData.DataItems.size(); ++i)
        first.push_back(TDataIO::ValueToText(Form->WorkData.DataItems[i]));
    Form->LoadFromData(source);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(TDataIO::ValueToText(Form->WorkData.DataItems[i]), first[i]) << i;
}

// The shift along z changes its sign between the element and the edit: 1.25 is shown as -1.250 and
// read back as 1.250, and a typed 0.5 is stored as -0.500. Code that touches one direction has to
// keep the other in step.
TEST_F(RaumFormTest, SeparationCouplingAndShiftAlongZ)
{
    TData_Raum d("s");
    d.Int(RaumRowRoomSit) = 1;
    // Rows count flanks from 1 and the form's array from 0, so this coupling is found in Flank[1];
    // its value 3 is the button index itself.
    d.Int(RaumFlankRow(2, RaumFlankRowCPL)) = 3;
    RowText(d, "SHIFT_Z") = "1.25";
    Make().LoadFromData(d);
    EXPECT_TRUE(Form->rbtn_Separation_VERT->Checked);
    EXPECT_FALSE(Form->rbtn_Separation_HOR->Checked);
    EXPECT_TRUE(Form->imgR1vert->Visible && Form->imgR2vert->Visible);
    EXPECT_FALSE(Form->imgR1hor->Visible || Form->imgR2hor->Visible);
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(Form->Flank[1].rbCoupling[static_cast<std::size_t>(b)]->Checked, b == 3) << b;
    EXPECT_EQ(std::string(Form->edit_Shift[2]->Text), "-1.250");
    TData_Raum back("b");
    back.GetData(Form.get());
    EXPECT_EQ(RowText(back, "SHIFT_Z"), "1.250");
    EXPECT_EQ(back.Int(RaumRowRoomSit), 1);
    EXPECT_EQ(back.Int(RaumFlankRow(2, RaumFlankRowCPL)), 3);
    Form->edit_Shift[2]->Text = "0.5";
    back.GetData(Form.get());
    EXPECT_EQ(RowText(back, "SHIFT_Z"), "-0.500");
    EXPECT_TRUE(Form->HasChanges());
}

// Codes out of range are shown as the first choice and the editor keeps the repair pending.
TEST_F(RaumFormTest, OutOfRangeCodesAreNormalisedAndLeftPending)
{
    // The first row is the valid one, to show that the pending state comes from the repair and not
    // from loading as such.
    const struct {
        int RoomSit, Coupling;
        bool Pending;
    } cases[] = {{0, 0, false}, {5, 0, true}, {0, 7, true}, {-1, -2, true}};
    for (const auto &c : cases) {
        TData_Raum d("o");
        d.Int(RaumRowRoomSit) = c.RoomSit;
        d.Int(RaumFlankRow(3, RaumFlankRowCPL)) = c.Coupling;
        Make().LoadFromData(d);
        EXPECT_TRUE(Form->rbtn_Separation_HOR->Checked);
        EXPECT_TRUE(Form->Flank[2].rbCoupling[0]->Checked);
        EXPECT_EQ(Form->HasChanges(), c.Pending) << c.RoomSit << " " << c.Coupling;
        // The repair takes place in the editor's working copy; the element changes when it reads
        // the data back.
        EXPECT_EQ(d.Int(RaumRowRoomSit), c.RoomSit) << "the element keeps its value";
        TData_Raum back("b");
        back.GetData(Form.get());
        EXPECT_EQ(back.Int(RaumRowRoomSit), 0);
        EXPECT_EQ(back.Int(RaumFlankRow(3, RaumFlankRowCPL)), 0);
    }
}

TEST_F(RaumFormTest, RemarksAndDescriptionsWithinTheirLimits)
{
    TData_Raum d("r");
    // One character run of 91 is too long for a remark line, so the memo breaks it and its text no
    // longer equals the stored one.
    d.Text(4) = std::string(91, 'x');
    Make().LoadFromData(d);
    EXPECT_TRUE(Form->HasChanges()) << "a re-wrapped remark is a change";
    EXPECT_FALSE(Form->btn_Print->Visible);

    std::string lines;
    // Builds 401 lines, one above the limit; the memo keeps 400 and yet nothing becomes pending.
    for (int i = 0; i < 401; ++i)
        lines += (i ? "\r\n" : "") + std::to_string(i);
    d.Text(4) = lines;
    std::string twelve;
    // These are the four characters of the written-out escape and not a real line break; loading
    // turns them into breaks, which gives twelve lines.
    for (int i = 0; i < 12; ++i)
        twelve += (i ? "\\r\\n" : "") + std::string("line ") + std::to_string(i);
    RowText(d, "MEMO_F2R1") = twelve;
    RowText(d, "MEMO_SE") = " ";
    Make().LoadFromData(d);
    EXPECT_EQ(int(Form->memo_Anm->Lines->Count), 400);
    EXPECT_FALSE(Form->HasChanges());
    ASSERT_EQ(int(Form->Construction[2].memo->Lines->Count), 12) << "a loaded description is shown whole";
    EXPECT_EQ(Form->Construction[2].memo->Lines->Lines()[11], "line 11");
    EXPECT_EQ(Form->Construction[2].edMemo->Text.Get().find("line 10"), std::string::npos);
    EXPECT_NE(Form->Construction[2].edMemo->Text.Get().find("line 9"), std::string::npos);
    ASSERT_EQ(int(Form->Construction[0].memo->Lines->Count), 1);
    EXPECT_EQ(Form->Construction[0].memo->Lines->Lines()[0], " ");
}

// Beside each other the rooms have no shift across the width, so a stored one is set to zero in
// the working copy and its edit is locked. The element keeps its 1.0.
TEST_F(RaumFormTest, SideBySideDropsAShiftAcrossTheWidth)
{
    TData_Raum d("x");
    RowText(d, "SHIFT_X") = "1.0";
    d.UpdateNumData();
    Make().LoadFromData(d);
    EXPECT_EQ(Form->WorkData.Text(RowOf(d, "SHIFT_X")), "0.000");
    EXPECT_EQ(std::string(Form->edit_Shift[0]->Text), "0.000");
    EXPECT_FALSE(Form->edit_Shift[0]->Enabled);
    EXPECT_EQ(RowText(d, "SHIFT_X"), "1.0");
}

TEST_F(RaumFormTest, GraphOptionsBoxFollowsTheViewBoxes)
{
    TData_Raum d("v");
    Make().LoadFromData(d);
    EXPECT_FALSE(Form->chk_GraphOptions->Checked) << "all nine shown";
    // One hidden part of the view is enough to tick the options box, which tells the user that
    // something is not shown.
    d.Flag(RowOf(d, "chk_R2f3")) = false;
    Form->LoadFromData(d);
    EXPECT_TRUE(Form->chk_GraphOptions->Checked);
}

} // namespace

namespace {

// F1 opens the manual's topic of the page in front, in the planner's language.
TEST_F(RaumFormTest, F1OpensTheTopicOfThePageInFront)
{
    Make();
    // Flank pages share one topic, as codes 101 and 104 show. Language 3 opens the file ending in
    // _fr, languages 1 and 2 the plain name, and a page without a topic opens the whole manual.
    const struct {
        int Code, Language;
        const char *Opens;
    } cases[] = {{106, 1, "Help/Topics/I_FormTab1.pdf"},    {100, 2, "Help/Topics/I_FormTab2.pdf"},
                 {101, 3, "Help/Topics/I_FormTab3_fr.pdf"}, {104, 1, "Help/Topics/I_FormTab3.pdf"},
                 {105, 3, "Help/Topics/I_FormTab4_fr.pdf"}, {0, 1, "Help/Sonitus_Manual.pdf"}};
    for (const auto &c : cases) {
        LanguageIndex = c.Language;
        if (c.Code)
            Form->ShowPage(c.Code);
        else
            Form->pgctrl_RaumSituation->ActivePage = Form->ts_HiddenTab;
        // Stands in for the viewer and records what would be opened.
        THelpViewerScript shell;
        QTest::keyClick(Form->pgctrl_RaumSituation, Qt::Key_F1);
        EXPECT_EQ(shell.Opened(), c.Opens) << c.Code;
    }
}

// The element shown again by its open editor: unapplied edits go, the element's values come.
TEST_F(RaumFormTest, RefreshOpenFormShowsTheElementAgain)
{
    TData_Raum element("e");
    Make().LoadFromData(element);
    // RefreshOpenForm finds its editor through this pointer, which is set by hand because the form
    // did not come from the element.
    element.OpenForm = Form.get();
    Form->Construction[0].editName->Text = "getippt";
    EXPECT_TRUE(Form->HasChanges());
    element.Text(RaumRowSE_NAME) = "aus dem Element";
    element.RefreshOpenForm();
    EXPECT_EQ(std::string(Form->Construction[0].editName->Text), "aus dem Element");
    EXPECT_FALSE(Form->HasChanges());
}

} // namespace

namespace {

TEST_F(RaumGeometryTest, ShiftBarsTakeTheirRangesAndTypedShiftsMoveThem)
{
    Load();
    // The ranges fit the default rooms 3.0, 2.6 and 4.0 less half a metre at 200 steps to the
    // metre: 2.5 x 200 = 500, 2.1 x 200 = 420 and 3.5 x 200 = 700.
    const std::pair<int, int> ranges[3] = {{-500, 500}, {-420, 420}, {-700, 700}};
    // Cut towards zero: a product just below the integer (2.6 has no exact binary form) loses one step.
    for (std::size_t a = 0; a < 3; ++a) {
        EXPECT_NEAR(int(Form->sb_Versatz[a]->Min), ranges[a].first, 1) << a;
        EXPECT_NEAR(int(Form->sb_Versatz[a]->Max), ranges[a].second, 1) << a;
    }
    EXPECT_FALSE(Form->sb_Versatz[0]->Enabled) << "no shift across the width beside each other";
    EXPECT_TRUE(Form->sb_Versatz[1]->Enabled);

    // A typed shift along z: the edit shows it negated, the working copy keeps its sign.
    Form->edit_Shift[2]->Text = "0.5";
    EXPECT_EQ(Form->GetShiftZ(), -0.5L);
    // The bar follows the stored sign and not the one in the edit: -0.5 x 200 = -100.
    EXPECT_EQ(int(Form->sb_Versatz[2]->Position), -100);
    EXPECT_NEAR(double(Form->SepElementDraw.CommonLength), 3.5, 1e-12);
    EXPECT_TRUE(Form->HasChanges());
    Form->edit_Shift[2]->Text = "-"; // half typed: stores 0, the bar stays, nothing is thrown
    EXPECT_EQ(Form->GetShiftZ(), 0.0L);
    EXPECT_EQ(int(Form->sb_Versatz[2]->Position), -100);
    // The stored shift is already 0 after the half-typed text, so the edit and the bar are what
    // show that the button worked.
    Form->btn_ResetVersatz[2]->Click();
    EXPECT_EQ(Form->GetShiftZ(), 0.0L);
    EXPECT_EQ(std::string(Form->edit_Shift[2]->Text), "0.000");
    EXPECT_EQ(int(Form->sb_Versatz[2]->Position), 0);
}

TEST_F(RaumGeometryTest, TypedRoomSizesAndTheSeparationRedoTheGeometry)
{
    Load();
    Form->grid_Room[0]->Cells[0][1] = "5.0";
    // Setting the cell alone does not stand for typing, so the event is raised as well, with
    // column 0 and row 1; the volume then becomes 5.0 x 3.0 x 2.6 = 39.00.
    Form->grid_Room[0]->OnSetEditText(Form->grid_Room[0], 0, 1, "5.0"); // as the cell editor does per key
    EXPECT_EQ(Text("lb_VolR1"), "V1 = 39.00 " + GetLngText("UNIT_m3"));
    EXPECT_TRUE(Form->HasChanges());

    RowText(Data, "SHIFT_Z") = "0.3";
    // Load would reuse the open editor, so it is closed to start from one without the typed
    // length.
    Form.reset();
    Load();
    // Switching the separation drops the loaded shift of 0.3 and swaps the bars: across the width
    // becomes possible, in height no longer.
    Form->rbtn_Separation_VERT->Checked = true;
    EXPECT_EQ(Form->GetRoomSit(), 1);
    EXPECT_EQ(Form->GetShiftZ(), 0.0L) << "a new separation starts without shift";
    EXPECT_TRUE(Form->imgR1vert->Visible);
    EXPECT_FALSE(Form->imgR1hor->Visible);
    EXPECT_TRUE(Form->sb_Versatz[0]->Enabled);
    EXPECT_FALSE(Form->sb_Versatz[1]->Enabled);
    EXPECT_EQ(Text("lb_H_SE"), GetLngText("Width") + " w = 3.00 [m]");
    EXPECT_TRUE(Form->HasChanges());
}

} // namespace
