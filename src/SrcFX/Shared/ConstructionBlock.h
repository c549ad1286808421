#pragma once
// One construction block of an editor: the name and type row with the catalogue button,
// the layer grid with its linings, or the lightweight values with their picture and
// description, and the typed values beside them. The room situation has nine, the
// external wall nine; what is shown of a block follows its type by one rule.
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TSpeedButton;
class TStringGrid;

struct TConstructionBlock {
    TPanel *panel = nullptr; // the name and type row
    TEdit *editName = nullptr;
    TComboBox *comboType = nullptr;
    TSpeedButton *btnDB = nullptr;
    TStringGrid *grid = nullptr, *gridLeicht = nullptr;
    // The lining and, where the block has one, the second lining (the other room side).
    TCheckBox *chkVS = nullptr, *chkVS2 = nullptr;
    TStringGrid *gridVS = nullptr, *gridVS2 = nullptr;
    TImage *img = nullptr;
    TMemo *memo = nullptr;
    // The hidden edits that carry the picture's path and the description.
    TEdit *edImg = nullptr, *edMemo = nullptr;
    // Typed in place of the calculated values: the area mass, Rw and its spectrum terms.
    TCheckBox *chkM = nullptr, *chkRw = nullptr;
    TEdit *editM = nullptr, *editRw = nullptr, *editC = nullptr, *editCtr = nullptr;
    TLabel *lbC = nullptr, *lbCtr = nullptr;
    TSpeedButton *btnClear = nullptr; // empties a lightweight construction
};

// What a block shows: the layer grid and the lining boxes with the layers, a lining's
// grid while its box is ticked as well; the lightweight grid, description and clear
// button with the lightweight values, and their picture while one is loaded.
struct TConstructionInputs {
    bool Layers = false, Lining = false, Lining2 = false, Lightweight = false, Picture = false;
};
TConstructionInputs ConstructionInputs(bool layers, bool lightweight, bool liningTicked, bool lining2Ticked,
                                       bool pictureLoaded);

// Shows the inputs; a control the block lacks (a second lining, lightweight inputs) is
// passed over, and the picture is left as it is unless `withPicture`.
void ShowConstructionInputs(TConstructionBlock &b, const TConstructionInputs &in, bool withPicture);
