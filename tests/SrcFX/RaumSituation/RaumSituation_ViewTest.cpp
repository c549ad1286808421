// The room-situation editor's 3-D view: colour panels and the dialog, the flank values
// of the geometry, the camera's hidden edits and the boxes of what is drawn.
#include "RaumFormSupport.h"
#include "SrcFX/RaumSituation/RaumSituation_View.h"
#include "SrcBA/UElementeTree.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "views/GLViewFrame.h"
#include "views/SelectTexture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QAbstractScrollArea>

namespace {

// Drives the room-situation form through its panels, bars, boxes and grid, then compares what the
// controls show with the working copy in WorkData and with the state the 3-D view draws from. A
// fixture loads a record of two equal rooms and answers modal dialogs through a hook that is
// global to the forms. One distinction runs through the tests: a change to the room leaves the
// form with pending changes, while a change of view does not and is written through to the stored
// element. The hover test at the end sends synthetic mouse moves and reads the form's two
// highlight flags.
const long double Share = 0.00392156862745098;

class RaumViewTest : public RaumFormTest {
protected:
    // ModalHook is static and outlives the test, so it is cleared before the base class tears
    // down. Otherwise a later test that opens a dialog would run the hook left here, including one
    // that refers to locals already gone.
    void TearDown() override
    {
        TForm::ModalHook = nullptr;
        RaumFormTest::TearDown();
    }
    // Fills both rooms alike as text, then lets UpdateNumData derive the numbers from it. A test
    // that changes a row afterwards has to call UpdateNumData again before loading the record.
    static TData_Raum Rooms()
    {
        TData_Raum d("v");
        for (const char *room : {"R1_", "R2_"}) {
            RowText(d, std::string(room) + "L") = "4.5";
            RowText(d, std::string(room) + "W") = "3.5";
            RowText(d, std::string(room) + "H") = "2.75";
        }
        d.UpdateNumData();
        return d;
    }
    Tform_Raum &Loaded(TData_Raum d = Rooms())
    {
        Make().LoadFromData(d);
        return *Form;
    }
    // The dialog accepts this colour with a texture, or is cancelled.
    static void AnswerDialog(int colour, const std::string &texture, int zoom)
    {
        // Captures by copy, because the hook runs after AnswerDialog has returned and its
        // parameters are gone.
        TForm::ModalHook = [=](TForm &form) {
            auto &dialog = dynamic_cast<Tform_SelectTexture &>(form);
            if (colour < 0) {
                dialog.btnCancelClick();
                return;
            }
            dialog.chk_ShowTexture->Checked = true;
            dialog.Work.DialogColor = colour;
            dialog.Work.TextureName = texture;
            dialog.sb_TextureZoom->Position = zoom;
            dialog.btn_AcceptClick();
        };
    }
};

TEST_F(RaumViewTest, AColourChoiceReachesPanelEditsWorkingCopyRecordAndTheIdenticalRoom2)
{
    Loaded();
    ASSERT_TRUE(Form->Flank[0].chkIdentical->Checked);
    ASSERT_FALSE(Form->HasChanges());
    AnswerDialog(0x00FF8000, "brick.jpg", 2000);
    // Panels alternate the rooms within a flank: 1 is flank 1 in room 1, 2 the same flank in room
    // 2. The view's colour slots group by room instead, so panel 2 corresponds to slot 5.
    TPanel *f1 = Form->panel_SetCol[1], *f1Room2 = Form->panel_SetCol[2];
    f1->OnClick(f1);
    for (TPanel *p : {f1, f1Room2})
        EXPECT_EQ(int(p->Color), 0x00FF8000) << p->Name.Get();
    EXPECT_EQ(C<TEdit>("ed_Col_F1R1")->Text.Get(), std::to_string(0x00FF8000));
    EXPECT_EQ(C<TEdit>("ed_Col_F1R2")->Text.Get(), std::to_string(0x00FF8000));
    for (const char *edit : {"ed_Tex_F1", "ed_Tex_fk1"})
        EXPECT_EQ(C<TEdit>(edit)->Text.Get(), "brick.jpg") << edit;
    EXPECT_EQ(C<TEdit>("ed_Tex_fk1_Zoom")->Text.Get(), "2000");
    EXPECT_EQ(RowText(Form->WorkData, "f1_TEX"), "brick.jpg");
    EXPECT_EQ(RowText(Form->WorkData, "f1_TEX_ZOOM"), "2000");
    // Slot 1 is F1 of room 1, slot 5 f1 of room 2; the refresh gave them the colour.
    for (int slot : {1, 5}) {
        const COLOR_T &c = Form->GLView->View.Colors[static_cast<std::size_t>(slot)];
        // TColor keeps red in the lowest byte, so 0x00FF8000 splits into red 0x00, green 0x80 =
        // 128 and blue 0xFF = 255. The comparison is exact: the view has to arrive at the very
        // same long double as this product with Share, and a division by 255 could differ in the
        // last bits.
        EXPECT_EQ(c.Red, 0 * Share) << slot;
        EXPECT_EQ(c.Green, 128 * Share) << slot;
        EXPECT_EQ(c.Blue, 255 * Share) << slot;
        EXPECT_EQ(c.TextureName, "brick.jpg") << slot;
        EXPECT_EQ(c.Zoom, 2000) << slot;
    }
    EXPECT_TRUE(Form->HasChanges());
    // A flank that is not identical keeps its own room-2 colour.
    EXPECT_NE(int(Form->panel_SetCol[4]->Color), 0x00FF8000);
}

TEST_F(RaumViewTest, CancellingTheDialogChangesNothing)
{
    Loaded();
    const int colour = Form->panel_SetCol[0]->Color;
    const std::string edit = C<TEdit>("ed_Col_SE")->Text;
    AnswerDialog(-1, "", 0);
    Form->panel_SetCol[0]->OnClick(Form->panel_SetCol[0]);
    EXPECT_EQ(int(Form->panel_SetCol[0]->Color), colour);
    EXPECT_EQ(C<TEdit>("ed_Col_SE")->Text.Get(), edit);
    EXPECT_EQ(Form->GLView->View.Colors[0].TextureName, NoTexture);
    EXPECT_FALSE(Form->HasChanges());
}

// The dialog names the surface it edits and says that its button cancels, and its colour
// picker starts at the surface's colour, not at black.
TEST_F(RaumViewTest, TheDialogNamesItsSurfaceAndStartsAtItsColour)
{
    Loaded();
    const struct {
        int Panel;
        const char *Surface;
    } cases[] = {{0, "Trennbauteil"},
                 {4, "Flanke 2, Raum 2"},
                 {10, "Vorsatzschale des Trennbauteils in Raum 2"},
                 {16, "Vorsatzschale der Flanke 2, Raum 2"}};
    for (const auto &c : cases) {
        TPanel *panel = Form->panel_SetCol[static_cast<std::size_t>(c.Panel)];
        std::string caption, cancel;
        // Starts at a value that no panel is expected to have, so a colour picker that never opens
        // fails the comparison below.
        TColor start = -1;
        // Captures this iteration's locals by reference, so the click has to happen within the
        // same iteration. The next one installs a fresh hook before it clicks.
        TForm::ModalHook = [&](TForm &form) {
            auto &dialog = dynamic_cast<Tform_SelectTexture &>(form);
            caption = dialog.lb_Surface->Caption;
            cancel = dialog.btnCancel->Caption;
            TDialogScript picker;
            // Reads the start colour and returns false without choosing one. The texture dialog is
            // cancelled as well, which is why the form must have no changes at the end.
            picker.Answer([&](TCommonDialog &d) {
                start = dynamic_cast<TColorDialog &>(d).Color;
                return false;
            });
            dialog.panel_ElementColorClick();
            dialog.btnCancelClick();
        };
        panel->OnClick(panel);
        EXPECT_EQ(caption, c.Surface);
        EXPECT_EQ(cancel, "Abbrechen");
        EXPECT_EQ(start, TColor(panel->Color)) << c.Surface;
        // Rules out a pass in which panel and picker are both black and therefore agree.
        EXPECT_NE(start, TColor(0)) << c.Surface;
    }
    EXPECT_FALSE(Form->HasChanges());
}

TEST_F(RaumViewTest, FlankAreasFollowTheGeometryWithoutAPaintAndTypedValuesStay)
{
    TData_Raum d = Rooms();
    d.Flag(RowOf(d, "F2_CHK_AREA")) = true;
    RowText(d, "F2_AREA") = "7.5";
    d.UpdateNumData();
    Loaded(d);
    // 2.75 x 3.5 = 9.625, shown with two decimals as 9.63.
    EXPECT_EQ(Form->Flank[0].editAreaR1->Text.Get(), "9.63"); // H1 x W1
    EXPECT_EQ(Form->Flank[0].editL->Text.Get(), "2.75");
    TMessageBoxScript boxes;
    TStringGrid *grid = Form->grid_Room[0];
    // The cell is set and its edit handler called by hand, as typing would do. This cell is the
    // width of room 1: 2.75 x 4 gives the 11.00 expected below, while flank 2 has its area flag
    // set and keeps the typed 7.5.
    grid->Cells[1][1] = "4";
    grid->OnSetEditText(grid, 1, 1, "4");
    EXPECT_EQ(Form->Flank[0].editAreaR1->Text.Get(), "11.00");
    EXPECT_EQ(RowText(Form->WorkData, "F1_AREA"), "11.00");
    EXPECT_EQ(Form->WorkData.NumData.Flank[0].F.AREA, 11.0L);
    EXPECT_EQ(Form->Flank[1].editAreaR1->Text.Get(), "7.5");
    EXPECT_EQ(RowText(Form->WorkData, "F2_AREA"), "7.5");
}

TEST_F(RaumViewTest, TheStoredCameraComesBackAndTheZoomBarMovesIt)
{
    TData_Raum d = Rooms();
    RowText(d, "RotX") = "12.5";
    RowText(d, "TransY") = "-1.25";
    RowText(d, "TransZ") = "2";
    d.UpdateNumData();
    Loaded(d);
    const TCamera &camera = Form->GLView->View.Camera;
    EXPECT_EQ(camera.RotX, 12.5L);
    EXPECT_EQ(camera.TransY, -1.25L);
    EXPECT_EQ(camera.TransZ, 2.0L);
    // The bar counts tenths: TransZ 2 stands at position 20, and position 30 gives 3.0, stored as
    // text with four decimals.
    EXPECT_EQ(int(Form->sb_TransZ_RoomSit->Position), 20);
    EXPECT_FALSE(Form->HasChanges());
    Form->sb_TransZ_RoomSit->Position = 30;
    EXPECT_EQ(camera.TransZ, 3.0L);
    EXPECT_EQ(Form->edit_TransZ->Text.Get(), "3.0000");
    EXPECT_FALSE(Form->HasChanges()) << "a change of view is no edit";
    EXPECT_EQ(RowText(Form->WorkData, "TransZ"), "3.0000");
}

TEST_F(RaumViewTest, TheBarsOfTransparencyAndBrightnessRefillTheColours)
{
    Loaded();
    Form->sb_alpha->Position = 4;
    EXPECT_EQ(Form->edit_Transparency->Text.Get(), "4");
    // Position 4 becomes 4 / 10. The exact comparison with 0.4L needs the division done in long
    // double, since a double 0.4 widened afterwards is a different number where long double is
    // more precise.
    EXPECT_EQ(Form->GLView->View.Colors[0].Transparency, 0.4L);
    EXPECT_EQ(Form->GLView->View.Colors[24].Transparency, 10.0L) << "the fixed surface keeps its own";
    EXPECT_FALSE(Form->HasChanges()) << "a change of view is no edit";
    EXPECT_EQ(RowText(Form->WorkData, "Transparency"), "4");
}

// Turning, zooming or thinning the view, or choosing what it draws, goes straight into
// the element: the editor has nothing pending, prints, and the project is to be saved.
// A flank switched off is an edit, and the view boxes it clears go with it.
TEST_F(RaumViewTest, AChangeOfViewGoesIntoTheElementAndBlocksNoPrint)
{
    TData_Raum made = Rooms();
    TProjectNode folder("f");
    MakeRoomSituationFolder(folder);
    auto *window = new TFElementeTree(nullptr);
    const struct {
        const char *Name, *Key, *Value;
        std::function<void(Tform_Raum &)> Change;
    } changes[] = {
        {"zoom", "TransZ", "2.5000", [](Tform_Raum &f) { f.sb_TransZ_RoomSit->Position = 25; }},
        {"camera", "RotX", "40.0000",
         [](Tform_Raum &f) {
             f.GLView->View.Camera.RotX = 40;
             // The callback is called by hand after the camera is set, in place of a turn made in
             // the view itself.
             f.GLView->OnCameraChanged();
         }},
        {"transparency", "Transparency", "3", [](Tform_Raum &f) { f.sb_alpha->Position = 3; }},
        {"separating element hidden", "chk_SE", "0", [](Tform_Raum &f) { f.chk_TrennBT->Checked = false; }},
        {"axes hidden", "chk_Coord", "0",
         [](Tform_Raum &f) { f.ControlNamed<TCheckBox>("chk_Coordinates")->Checked = false; }},
    };
    for (const auto &c : changes) {
        // Each case gets an element of its own, so no change carries over into the next one.
        TData_Raum &stored = *InsertRaumElement(folder, made);
        Form = std::make_unique<Tform_Raum>(nullptr, stored.ElementNode);
        Form->LoadFromData(stored);
        // Cleared after loading, so that the flag checked below can only come from the change
        // itself.
        window->ProjectModified = false;
        c.Change(*Form);
        EXPECT_FALSE(Form->HasChanges()) << c.Name;
        EXPECT_TRUE(Form->btn_Print->Visible) << c.Name;
        EXPECT_EQ(TDataIO::ValueToText(*FindDataItem(stored.DataItems, c.Key)), c.Value) << c.Name;
        EXPECT_EQ(TDataIO::ValueToText(*FindDataItem(Form->WorkData.DataItems, c.Key)), c.Value) << c.Name;
        EXPECT_TRUE(window->ProjectModified) << c.Name;
        // Destroys the form before the next one is built; assigning over it would construct the
        // new form while the old one still exists.
        Form.reset();
    }
    TData_Raum &stored = *InsertRaumElement(folder, made);
    Form = std::make_unique<Tform_Raum>(nullptr, stored.ElementNode);
    Form->LoadFromData(stored);
    // Checked means switched off here, the reverse of the view boxes. The box chk_R1F2 is cleared
    // as part of this edit, so the stored element still holds 1, whereas chk_SE, unticked directly
    // above, was written at once.
    Form->Flank[1].chkF->Checked = true;
    EXPECT_TRUE(Form->HasChanges()) << "switching a flank off is an edit";
    EXPECT_EQ(TDataIO::ValueToText(*FindDataItem(stored.DataItems, "chk_R1F2")), "1") << "until OK";
    // The form belongs to the fixture and would outlive this test's folder and window, so it goes
    // first.
    Form.reset();
    delete window;
}

TEST_F(RaumViewTest, TheBoxesOfWhatIsDrawnFollowOnlyActiveFlanks)
{
    Loaded();
    Form->Flank[1].chkF->Checked = true; // flank 2 off
    OGLDATA_T &view = Form->GLView->View;
    Form->chk_R1F[0]->Checked = false;
    EXPECT_FALSE(view.ShowF[0]);
    Form->chk_TrennBT->Checked = false;
    EXPECT_FALSE(view.ShowSE);
    const bool flank2 = view.Showf[1];
    TCheckBox *all = C<TCheckBox>("chk_R2_Fall");
    // Ends on a real change to unchecked from either start: an unticked box goes to ticked and
    // back, a ticked one is cleared here and the next line alters nothing.
    all->Checked = !all->Checked;
    all->Checked = false;
    // Showf with a small f holds the flanks of room 2, ShowF those of room 1. Index 1, flank 2, is
    // left out because it is switched off.
    EXPECT_FALSE(view.Showf[0] || view.Showf[2] || view.Showf[3]);
    EXPECT_EQ(view.Showf[1], flank2) << "an inactive flank keeps its flag";
}

TEST_F(RaumViewTest, TheButtonsTurnTheViewAndCycleTheBackground)
{
    Loaded();
    auto *rot = C<TSpeedButton>("btn_Rot");
    rot->OnClick(rot);
    EXPECT_TRUE(Form->GLView->AutoRotating());
    EXPECT_TRUE(Form->AutoRotate);
    rot->OnClick(rot);
    EXPECT_FALSE(Form->GLView->AutoRotating());
    for (int next : {2, 0, 1}) { // from the start value 1: black, white, the panel colour
        Form->btn_BG->OnClick(Form->btn_BG);
        EXPECT_EQ(Form->BackgroundMode, next);
    }
    EXPECT_EQ(C<TSpeedButton>("btn_CopyGrafic")->Hint.Get(), "CopyClipboard");
}

TEST_F(RaumViewTest, TheTappingMachineNeedsTheVerticalShiftBarAtZero)
{
    // 3 mm keep the bar at 0 (half centimetres); 5 mm move it.
    for (const auto &[shift, atZero] : {std::pair{"0.003", true}, std::pair{"0.005", false}, std::pair{"0", true}}) {
        TData_Raum d = Rooms();
        RowText(d, "SHIFT_Y") = shift;
        d.UpdateNumData();
        // The scene input works from the record and the form from its bar, and both must agree on
        // zero. Half-centimetre steps are cut off, not rounded: 0.003 m is 0.6 of a step and stays
        // at 0, while 0.005 m is one full step.
        EXPECT_EQ(RaumSceneInputFromData(d).VerticalShiftAtZero, atZero) << shift;
        Loaded(d);
        EXPECT_EQ(Form->sb_Versatz[1]->Position == 0, atZero) << shift;
    }
}

// A move without a button, as the window system sends it while the pointer hovers: to
// the deepest widget at that point.
void Hover(QWidget *w, QPoint at = {4, 4})
{
    while (QWidget *child = w->childAt(at)) {
        // The point has to be converted while w is still the parent, because childAt expects it in
        // the coordinates of the widget it is called on.
        at = child->mapFrom(w, at);
        w = child;
    }
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the caller can read the highlight flags without running the
    // event loop.
    QApplication::sendEvent(w, &move);
}

TEST_F(RaumViewTest, TheRoomUnderThePointerIsHighlightedUntilThePointerLeavesItsControls)
{
    Loaded();
    Form->Show(); // laid out, so that a move knows the widget under the pointer
    auto *room1Grid = dynamic_cast<QAbstractScrollArea *>(Form->grid_Room[0]->Widget());
    // Stops the test before the table below calls viewport() on a null pointer. The cells lie in
    // the viewport, so the move is aimed there and not at the frame.
    ASSERT_TRUE(room1Grid);
    TLabel *geometry = C<TLabel>("lb_Geometry_SE");
    const struct {
        const char *name;
        QWidget *widget;
        QPoint at;
        bool room1, room2;
    } cases[] = {
        {"room 1's grid cells", room1Grid->viewport(), {10, 10}, true, false},
        {"room 2's name edit", Form->edit_NameRoom[1]->Widget(), {4, 4}, false, true},
        {"room 2's flank f3 layers", Form->Construction[7].grid->Widget(), {4, 4}, false, true},
        {"room 1's lining colour of F2", Form->panel_SetCol[12]->Widget(), {2, 2}, true, false},
        {"the separating element's geometry", geometry->Widget(), {2, 2}, false, false},
        // A label lets the move climb on to its panel and page: still room 1.
        {"room 1's name label", C<TLabel>("lb_Room1_Name")->Widget(), {2, 2}, true, false},
    };
    for (const auto &c : cases) {
        // Both flags start opposite to the expected result, so a move that reaches no handler
        // fails. For the separating element both are set first and must be cleared.
        Form->Room1Highlighted = !c.room1;
        Form->Room2Highlighted = !c.room2;
        Hover(c.widget, c.at);
        EXPECT_EQ(Form->Room1Highlighted, c.room1) << c.name;
        EXPECT_EQ(Form->Room2Highlighted, c.room2) << c.name;
    }
    // The last case left room 2 unhighlighted, so a true flag here comes from this move.
    Hover(Form->edit_Shift[0]->Widget());
    EXPECT_TRUE(Form->Room2Highlighted) << "the shift edits belong to room 2";
    EXPECT_FALSE(Form->HasChanges());
}

} // namespace
