// The junction of each flank from the X box, the shift and the room sizes, and its pictures.
#include "RaumFormSupport.h"
#include "SrcFX/RaumSituation/RaumSituation_Junctions.h"
#include "platform/FormHelpers.h"
#include "platform/MessageBox.h"
#include "platform/base/Paths.h"

#include <QImage>

#include <set>
#include <string>

namespace {

using S = TJunctionState;

// Gives two equal rooms of 5 x 4 x 2.5 and puts in the shifts, so that a table row differs from a
// plain T junction by its shift and its X tick alone. XTicked is left to the caller.
TJunctionInputs Rooms(bool sideBySide, long double x, long double y, long double z)
{
    TJunctionInputs in;
    in.SideBySide = sideBySide;
    in.X = x;
    in.Y = y;
    in.Z = z;
    in.L1 = in.L2 = 5.0L;
    in.W1 = in.W2 = 4.0L;
    in.H1 = in.H2 = 2.5L;
    return in;
}

// The rows sit close to the 0.1 limit and on both sides of it, because flanks treat equality
// differently. Flank 1 with Z = 0.1 is already Offset3, while flank 2 with Y = 0.1 still gives T.
TEST(RaumJunctions, StateTableWithItsBoundaries)
{
    // Worked rows for rooms 2.5 high and 4 wide: flank 2 with Y = 0.2 has 2.7 against 2.6 and
    // becomes Offset2; one above the other with X = 0.3 it has 4 - 0.3 = 3.7 against 4 and becomes
    // Offset3.
    struct {
        int Flank;
        bool SideBySide, X;
        long double ShiftX, ShiftY, ShiftZ;
        S Expected;
    } cases[] = {
        {1, true, false, 0, 0, 0.1L, S::Offset3}, // equality counts
        {1, true, false, 0, 0, 0.05L, S::T},
        {1, false, true, 0, 0, 0.05L, S::X},
        {1, true, true, 0, 0, -0.2L, S::Offset2}, // an offset beats X
        {2, true, false, 0, 0.1L, 0, S::T},       // H2 + Y = H1 + 0.1: strict
        {2, true, false, 0, 0.2L, 0, S::Offset2},
        {2, true, false, 0, -0.2L, 0, S::Offset3},
        {2, false, false, 0.3L, 0, 0, S::Offset3}, // above: W2 - X against W1
        {2, false, false, -0.3L, 0, 0, S::Offset2},
        {3, true, false, 0, 0, 0.2L, S::Offset2}, // L2 + Z against L1
        {3, false, true, 0, 0, -0.2L, S::Offset3},
        {4, true, false, 0, -0.1L, 0, S::Offset2},
        {4, true, false, 0, 0.1L, 0, S::Offset3},
        {4, true, true, 0.5L, 0, 0, S::X}, // side by side: X shift plays no part
        {4, false, false, 0.3L, 0, 0, S::Offset2},
        {4, false, false, -0.1L, 0, 0, S::Offset3},
    };
    for (const auto &c : cases) {
        TJunctionInputs in = Rooms(c.SideBySide, c.ShiftX, c.ShiftY, c.ShiftZ);
        in.XTicked = c.X;
        // The message repeats flank, arrangement and shifts, since a failing row of the table
        // could not be told from the others by its state alone.
        EXPECT_EQ(JunctionStateOf(c.Flank, in), c.Expected)
            << c.Flank << (c.SideBySide ? " hor " : " vert ") << double(c.ShiftX) << "/" << double(c.ShiftY) << "/"
            << double(c.ShiftZ);
    }
}

// An empty input stands for text that gave no number. A flank that needs it falls back to X when
// the box is ticked and to T otherwise, and the other flanks go on as usual.
TEST(RaumJunctions, InputsThatAreNoNumberKeepTOrX)
{
    TJunctionInputs in = Rooms(true, 0, 0, 0);
    // Flank 1 is decided by Z, so without it the tick alone decides.
    in.Z.reset();
    in.XTicked = true;
    EXPECT_EQ(JunctionStateOf(1, in), S::X);
    in = Rooms(true, 0, 0.5L, 0);
    // With H2 present, Y = 0.5 would give 3.0 against 2.6 and so Offset2. Without it flank 2 has
    // nothing to compare and stays T, while flank 4 reads the shift directly and still finds
    // Offset3.
    in.H2.reset();
    EXPECT_EQ(JunctionStateOf(2, in), S::T);
    EXPECT_EQ(JunctionStateOf(4, in), S::Offset3) << "flank 4 needs no room size";
}

// Flanks 1 and 4 share the drawings marked 14, flanks 2 and 3 those marked 23. Offset2 is no fixed
// letter or path: flank 2 takes q and Path_hor2 side by side, but p and Path_hor1 one above the
// other. The path names keep "hor" in both arrangements.
TEST(RaumJunctions, PictureTable)
{
    struct {
        int Flank;
        bool SideBySide;
        S State;
        const char *Junction, *Path;
    } cases[] = {
        {1, true, S::T, "T14_hor", "Path_hor0"},         {4, true, S::X, "X14_hor", "Path_hor0"},
        {1, true, S::Offset2, "q14_hor", "Path_hor2"},   {4, true, S::Offset3, "p14_hor", "Path_hor1"},
        {4, false, S::Offset2, "q14_vert", "Path_hor1"}, {1, false, S::Offset3, "p14_vert", "Path_hor2"},
        {2, true, S::Offset2, "q23_hor", "Path_hor2"},   {3, true, S::Offset3, "p23_hor", "Path_hor1"},
        {2, false, S::Offset2, "p23_vert", "Path_hor1"}, {3, false, S::Offset3, "q23_vert", "Path_hor2"},
        {3, false, S::T, "T23_vert", "Path_hor0"},
    };
    for (const auto &c : cases) {
        // Called without a coupling, which has to give the plain name without a suffix.
        const TJunctionPictures p = JunctionPicturesOf(c.Flank, c.SideBySide, c.State);
        EXPECT_EQ(p.Junction, c.Junction) << c.Flank << " " << int(c.State);
        EXPECT_EQ(p.Path, c.Path) << c.Flank << " " << int(c.State);
    }
}

// Coupling 0 keeps the plain name and couplings 1 to 4 append _c1 to _c4. The loops then go
// through the 4 x 2 x 4 x 5 = 160 combinations and load the picture for each one, so a name
// without a file fails here.
TEST(RaumJunctions, TheJunctionPictureShowsTheCouplingAndEveryOneIsShipped)
{
    EXPECT_EQ(JunctionPicturesOf(1, true, S::T, 0).Junction, "T14_hor");
    EXPECT_EQ(JunctionPicturesOf(1, true, S::T, 1).Junction, "T14_hor_c1");
    EXPECT_EQ(JunctionPicturesOf(2, false, S::Offset2, 4).Junction, "p23_vert_c4");
    EXPECT_EQ(JunctionPicturesOf(3, true, S::X, 3).Path, "Path_hor0") << "the paths do not change with the coupling";
    for (int flank = 1; flank <= 4; ++flank)
        for (bool sideBySide : {true, false})
            for (S state : {S::T, S::X, S::Offset2, S::Offset3}) {
                // Starts empty for each flank, arrangement and state, because drawings are
                // compared just among the five couplings of one junction.
                std::set<std::string> drawings;
                for (int coupling = 0; coupling <= 4; ++coupling) {
                    const std::string name = JunctionPicturesOf(flank, sideBySide, state, coupling).Junction;
                    QImage picture(QString::fromStdString(ProgramFile("Images/Junctions/" + name + ".png")));
                    // Stops the test at a picture that could not be loaded, since width and pixels
                    // of a null image would say nothing.
                    ASSERT_FALSE(picture.isNull()) << name;
                    EXPECT_EQ(picture.width(), 80) << name;
                    // The raw pixels are collected instead of the names, so a copy of one drawing
                    // shipped under a second name is noticed.
                    const QByteArray bits(reinterpret_cast<const char *>(picture.constBits()),
                                          static_cast<int>(picture.sizeInBytes()));
                    drawings.insert(bits.toStdString());
                }
                // The set drops duplicates: two couplings with the same pixels would leave 4
                // entries instead of 5.
                EXPECT_EQ(drawings.size(), 5u) << "each coupling draws its own junction: flank " << flank;
            }
}

class RaumJunctionFormTest : public RaumFormTest {};

// Copying the wall of room 1 to room 2 of flank 2 serves as the witness. It comes after the
// junctions in the refresh, so a junction step that throws on bad text would leave the room 2 grid
// empty.
TEST_F(RaumJunctionFormTest, BadShiftOrRoomTextNeverStopsTheRefresh)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    auto *identical = C<TCheckBox>("chk_Identical_f2");
    // Has to be clear first, because setting a box that is already ticked would be no change and
    // would run no refresh.
    identical->Checked = false;
    C<TStringGrid>("grid_F2R1")->Cells[0][1] = "Kalksandstein";
    // Covers a lone sign, an empty field, letters, an exponent beyond the range of double and a
    // decimal comma.
    for (const char *typed : {"-", "", "abc", "1e400", "1,5"}) {
        TMessageBoxScript boxes;
        C<TEdit>("edit_Shift_Z")->Text = typed;
        Form->grid_Room[1]->Cells[0][1] = typed;
        // Empties the target, so that the name found after the refresh was copied in this pass and
        // is no remnant of the last one.
        C<TStringGrid>("grid_F2R2")->Cells[0][1] = "";
        identical->Checked = true; // runs the refresh
        EXPECT_EQ(C<TStringGrid>("grid_F2R2")->Cells[0][1].Get(), "Kalksandstein")
            << typed << ": steps after the junctions ran";
        EXPECT_EQ(boxes.Count(), 0) << typed;
        identical->Checked = false;
    }
}

// Goes from the edit text over the state to the picture name and the loaded image. The sign counts
// as the edit shows it: -0.300 gives flank 1 Offset2, as a negative Z does in the state table.
TEST_F(RaumJunctionFormTest, ShiftChoosesThePictureAndCouplingShowsItsImprovement)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    Form->rbtn_Separation_HOR->Checked = true;
    C<TEdit>("edit_Shift_Z")->Text = "-0.300";
    Form->RefreshForm();
    EXPECT_EQ(Form->JunctionState[0], S::Offset2);
    EXPECT_EQ(Form->JunctionPictureShown[0], "q14_hor");
    EXPECT_EQ(Form->JunctionPictureShown[1], "Path_hor2");
    EXPECT_EQ(C<TImage>("img_F1")->Picture->Width(), 80) << "the shipped picture is loaded";
    C<TEdit>("edit_Shift_Z")->Text = "0.000";
    // No RefreshForm follows from here on, so the tick and the coupling choices below have to run
    // the refresh themselves.
    C<TCheckBox>("chk_XStoss_F1")->Checked = true;
    EXPECT_EQ(Form->JunctionPictureShown[0], "X14_hor");

    // A coupling picked by its button or its picture is drawn into the junction at once.
    TRaumFlank &f1 = Form->Flank[0];
    f1.rbCoupling[2]->Checked = true;
    EXPECT_EQ(Form->JunctionPictureShown[0], "X14_hor_c2");
    EXPECT_EQ(C<TImage>("img_F1")->Picture->Width(), 80);
    f1.imgCoupling[4]->OnClick(f1.imgCoupling[4]);
    EXPECT_EQ(Form->JunctionPictureShown[0], "X14_hor_c4");
    f1.imgCoupling[0]->OnClick(f1.imgCoupling[0]);
    EXPECT_EQ(Form->JunctionPictureShown[0], "X14_hor");

    // The control names count from 1, the arrays from 0: rb_F3Coupling_1 is the first choice,
    // which has no improvement value, so its box and edit stay hidden.
    for (int k = 1; k <= 5; ++k) {
        C<TRadioButton>("rb_F3Coupling_" + std::to_string(k))->Checked = true;
        Form->RefreshForm();
        EXPECT_EQ(C("chk_F3_CoupD")->Visible.Get(), k > 1) << k;
        EXPECT_EQ(C("edit_F3_CoupD")->Visible.Get(), k > 1) << k;
    }
}

TEST_F(RaumJunctionFormTest, CouplingPictureSelectsItsChoiceAndRefreshes)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    ASSERT_FALSE(Form->HasChanges());
    TRaumFlank &f2 = Form->Flank[1];
    // Counts down so that each click picks another choice than the one before, ending with the
    // first, where the improvement inputs have to disappear again.
    for (int k = 4; k >= 0; --k) {
        const auto b = static_cast<std::size_t>(k);
        EXPECT_EQ(f2.imgCoupling[b]->Picture->Width(), 40) << "the shipped picture of choice " << k;
        // Set by hand, so that the check below shows the click clearing the highlight.
        Form->Room1Highlighted = true;
        f2.imgCoupling[b]->OnClick(f2.imgCoupling[b]);
        EXPECT_TRUE(f2.rbCoupling[b]->Checked) << k;
        EXPECT_TRUE(Form->HasChanges()) << k;
        EXPECT_FALSE(Form->Room1Highlighted) << k;
        // The refresh ran: the improvement inputs belong to choices 2 to 5.
        EXPECT_EQ(f2.chkCoupD->Visible.Get(), k > 0) << k;
        EXPECT_EQ(C("lb_F2_Coup_Db")->Visible.Get(), k > 0) << k;
        // Takes the pending state back; otherwise HasChanges in the next pass could still come
        // from this click.
        Form->ShowPendingState(false);
    }
}

TEST_F(RaumJunctionFormTest, HoverMarksTheCouplingPictureUnderTheMouseOnly)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    const TColor hover = RGBColor(196, 225, 255);
    // Collects the names of the marked shapes over the four flanks, so one comparison shows both
    // that the right one is marked and that no second one is.
    auto marked = [this] {
        std::vector<std::string> names;
        for (const TRaumFlank &f : Form->Flank)
            for (TShape *mark : f.shapeCoupling)
                if (mark->Brush->Color == hover)
                    names.push_back(mark->Name);
        return names;
    };
    // Index 1 and 2 in the arrays is flank 2, choice 3 in the control names.
    TImage *over = Form->Flank[1].imgCoupling[2];
    over->OnMouseMove(over, TShiftState(), 5, 5);
    EXPECT_EQ(marked(), std::vector<std::string>{"shape_F2Coupling_3"});
    // Moves straight on to another flank without leaving the first picture, so the old mark has to
    // go when the new one comes.
    over = Form->Flank[3].imgCoupling[0];
    over->OnMouseMove(over, TShiftState(), 5, 5);
    EXPECT_EQ(marked(), std::vector<std::string>{"shape_F4Coupling_1"});
    Form->Flank[3].tsConstruct->OnMouseMove(Form->Flank[3].tsConstruct, TShiftState(), 600, 300);
    EXPECT_TRUE(marked().empty());

    // The rest of the editor takes the mark away too.
    for (const char *elsewhere : {"form_Raum", "pgctrl_RaumSituation", "ts_RS_General", "ts_SepElement", "ts_Results",
                                  "pgctrl_Results", "panel_General_RaumSit", "panel_General_SE", "panel_MainGraf",
                                  "grid_SE", "pgctrl_Flank2", "panel_CouplingF3"}) {
        over->OnMouseMove(over, TShiftState(), 5, 5);
        // Without a mark to begin with, the empty result below would prove nothing.
        ASSERT_EQ(marked().size(), 1u);
        TControl *c = std::string(elsewhere) == "form_Raum" ? static_cast<TControl *>(Form.get()) : C(elsewhere);
        ASSERT_TRUE(c->OnMouseMove) << elsewhere;
        c->OnMouseMove(c, TShiftState(), 1, 1);
        EXPECT_TRUE(marked().empty()) << elsewhere;
    }
}

// Each control is tried on a fresh editor with a shift set behind its back, so q14_hor can appear
// just through a refresh that the control itself started. It also holds for the X box, since an
// offset beats X.
TEST_F(RaumJunctionFormTest, JunctionBoxesRefreshAndTheButtJointCaptionTogglesItsBox)
{
    for (const char *box : {"chk_XStoss_F1", "chk_StumpfStoss_F1", "chk_CalcDKij_F1", "lb_AnbindungSS_F1"}) {
        TData_Raum d("x");
        Make().LoadFromData(d);
        // A shift the refresh has not seen yet.
        SetTextSilently(C<TEdit>("edit_Shift_Z"), "-0.300");
        Form->Room2Highlighted = true;
        if (std::string(box) == "lb_AnbindungSS_F1")
            C(box)->OnClick(C(box));
        else
            C<TCheckBox>(box)->Checked = true;
        EXPECT_EQ(Form->JunctionPictureShown[0], "q14_hor") << box;
        EXPECT_TRUE(Form->HasChanges()) << box;
        EXPECT_FALSE(Form->Room2Highlighted) << box;
    }
    EXPECT_TRUE(C<TCheckBox>("chk_StumpfStoss_F1")->Checked) << "the caption ticks the butt joint";
    // The editor of the last pass is still open, with the butt joint ticked by its caption, so a
    // second click has to clear it.
    C("lb_AnbindungSS_F1")->OnClick(C("lb_AnbindungSS_F1"));
    EXPECT_FALSE(C<TCheckBox>("chk_StumpfStoss_F1")->Checked);
}

} // namespace
