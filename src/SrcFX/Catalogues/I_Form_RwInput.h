#pragma once
// Tform_RwInput: a corrected Rw with C and Ctr typed in place of the mass-law value
// of a masonry construction, handed straight into the caller's three edits.
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"

class TCatalogueHost;

class Tform_RwInput : public TForm {
public:
    // Owner: the calling editor (a room-situation or external-wall editor); the three
    // controls receive Rw, C and Ctr; Rw is the mass-law value; junctionFlag non-zero
    // shows the junction remarks.
    Tform_RwInput(TComponent *Owner, TControl *RwControl, TControl *CControl, TControl *CtrControl, long double Rw,
                  int WallType, int JunctionFlag);

    TLabel *lb_Inp0, *lb_Inp1, *lb_Rw, *lb_Inp2, *lb_R_corr, *Label1, *Label2, *Label202, *Label203;
    TLabel *lb_Inp3, *Label3, *lb_Inp4;
    TMemo *memo_Inp, *memo_Rem, *memo_KorrDKij;
    TEdit *edit_RwNew, *edit_CNew, *edit_CtrNew;
    TPanel *Panel1;
    TButton *btn_Accept, *btn_Help;
    TBevel *Bevel21;

    void SetCaptions();
    void HandBackValues();
    void btn_AcceptClick(TObject *Sender);
    // Opens the manual; when it cannot be opened a message says so and the dialog stays open.
    void btn_HelpClick(TObject *Sender);
    void CheckPositivFloatChar(TObject *Sender, TKeyChar &Key);
    void CheckNegativFloatChar(TObject *Sender, TKeyChar &Key);

private:
    void CreateControls();
    TCatalogueHost *Host;
    TControl *RwControl, *CControl, *CtrControl;
};
