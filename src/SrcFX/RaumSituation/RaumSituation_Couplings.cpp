// The coupling choice of each flank (pictures, radio buttons, hover marks) and the junction
// boxes beside it.
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"

namespace {

// Handles the choice of a coupling per flank, by radio button or by picture, and lights a mark
// beside the picture under the pointer. ConnectCouplingHandlers wires it up once Flank and the
// named controls exist. Clicks end in a refresh of form and geometry; pointer moves only recolour
// marks, and moves over the surrounding controls put the light out again.
const TColor kHoverColour = RGBColor(196, 225, 255);

} // namespace

// The room highlights are dropped in any case, but while the form is loading the method stops
// there, so that filling in stored values does not mark the project as modified.
void Tform_Raum::FlankCouplingRadioButtonClick()
{
    Room1Highlighted = Room2Highlighted = false;
    if (IsLoading)
        return;
    SetModified();
    RefreshForm();
    UpdateGeometry();
}

// The flank counts from 1, the choice from 0. The click handler is called directly, so the picture
// has the effect of the button without relying on what setting Checked triggers.
void Tform_Raum::CouplingPictureClick(int flank, int choice)
{
    Flank[static_cast<std::size_t>(flank - 1)].rbCoupling[static_cast<std::size_t>(choice)]->Checked = true;
    FlankCouplingRadioButtonClick();
}

void Tform_Raum::ResetCouplingMarks()
{
    const TColor form = MainWindowFormColour();
    // Runs on every pointer move, so only marks with another colour are set and repainted.
    for (TRaumFlank &f : Flank)
        for (TShape *mark : f.shapeCoupling)
            if (mark->Brush->Color != form) {
                mark->Brush->Color = form;
                mark->update();
            }
}

void Tform_Raum::CouplingPictureHover(int flank, int choice)
{
    // Clearing all flanks first leaves at most one mark lit.
    ResetCouplingMarks();
    TShape *mark = Flank[static_cast<std::size_t>(flank - 1)].shapeCoupling[static_cast<std::size_t>(choice)];
    mark->Brush->Color = kHoverColour;
    mark->update();
}

void Tform_Raum::chk_XStossClick(TObject *)
{
    Room1Highlighted = Room2Highlighted = false;
    RefreshForm();
    UpdateGeometry();
    SetModified();
}

// Mouse tracking is switched on because Qt otherwise reports moves only while a button is pressed.
void Tform_Raum::ResetCouplingMarksOnMove(TControl *control)
{
    // A mark stays lit until the pointer moves over some other part of the editor; a move
    // handler set there before keeps running too.
    control->Widget()->setMouseTracking(true);
    // The capture copies the old handler before the assignment replaces it. A handler assigned
    // later would displace this one, so others must be set first.
    control->OnMouseMove = [this, before = control->OnMouseMove](TObject *s, TShiftState sh, int x, int y) {
        ResetCouplingMarks();
        if (before)
            before(s, sh, x, y);
    };
}

void Tform_Raum::ConnectCouplingHandlers()
{
    ResetCouplingMarks();
    for (const char *name :
         {"pgctrl_RaumSituation", "ts_RS_General", "ts_SepElement", "ts_Results", "pgctrl_Results", "ts_Summary",
          "ts_Judgment", "panel_General_RaumSit", "panel_General_SE", "panel_MainGraf", "grid_SE"})
        ResetCouplingMarksOnMove(ControlNamed(name));
    ResetCouplingMarksOnMove(this);
    for (int n = 1; n <= 4; ++n) {
        TRaumFlank &f = Flank[static_cast<std::size_t>(n - 1)];
        const std::string d = std::to_string(n);
        // The pictures are indexed by the radio buttons' count, so each button needs a picture at
        // the same index.
        for (int k = 0; k < static_cast<int>(f.rbCoupling.size()); ++k) {
            const auto b = static_cast<std::size_t>(k);
            f.rbCoupling[b]->OnClick = [this](TObject *) { FlankCouplingRadioButtonClick(); };
            f.imgCoupling[b]->OnClick = [this, n, k](TObject *) { CouplingPictureClick(n, k); };
            f.imgCoupling[b]->OnMouseMove = [this, n, k](TObject *, TShiftState, int, int) {
                CouplingPictureHover(n, k);
            };
        }
        // The casts give the list one common pointer type.
        for (TControl *c : {static_cast<TControl *>(f.ts), static_cast<TControl *>(f.pgctrl),
                            static_cast<TControl *>(f.tsConstruct), static_cast<TControl *>(f.tsResult),
                            static_cast<TControl *>(f.panelGeneral), static_cast<TControl *>(f.panelCoupling)})
            ResetCouplingMarksOnMove(c);
        for (const char *box : {"chk_XStoss_F", "chk_StumpfStoss_F", "chk_CalcDKij_F"})
            ControlNamed<TCheckBox>(std::string(box) + d)->OnClick = [this](TObject *s) { chk_XStossClick(s); };
        auto *buttJoint = ControlNamed<TCheckBox>("chk_StumpfStoss_F" + d);
        // Makes the label act like the box's own caption: a click on it flips the box.
        ControlNamed("lb_AnbindungSS_F" + d)->OnClick = [buttJoint](TObject *) {
            buttJoint->Checked = !buttJoint->Checked;
        };
    }
}
