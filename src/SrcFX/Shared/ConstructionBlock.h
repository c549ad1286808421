#pragma once
// One construction block of an editor: the name and type row with the catalogue button,
// the layer grid with its linings, or the lightweight values with their picture and
// description, and the typed values beside them. The room situation has nine, the
// external wall nine; what is shown of a block follows its type by one rule.
#include <span>
#include <string>

class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TObject;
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
    // The parts an external wall's flank block stacks, each a panel of its own (`panel`
    // is its name and type row), and the note that takes the place of inputs that carry
    // nothing across the junction.
    TPanel *panelLayers = nullptr, *panelLining = nullptr, *panelLight = nullptr, *panelValues = nullptr;
    TLabel *lbNote = nullptr;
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

// Which of a block's controls a lookup asks for: its layer grid, one of its lining grids,
// its lightweight grid, its catalogue button or its description.
enum class TBlockPart { Grid, Lining, Lightweight, Catalogue, Description };

// The index of the block whose `part` is `control`; -1 when no block's is (or control is null).
int BlockOf(std::span<const TConstructionBlock> blocks, TBlockPart part, const TObject *control);

// A stored description (line breaks escaped) shown in the memo, line by line.
void FillMemoFromText(const std::string &text, TMemo *memo);

// The description memo `sender` of one of the blocks changed: its hidden edit takes what
// fits (pasted text never passes the key handler, so what lies beyond the limits goes).
void KeepDescription(std::span<TConstructionBlock> blocks, TObject *sender, bool loading);

// The block's lightweight values, description and picture into the buffer every editor
// shares, and back: a paste shows the description and loads the picture.
void CopyLightweight(const TConstructionBlock &b);
void PasteLightweight(TConstructionBlock &b);

// Empties the block's lightweight values, description and picture; the picture's path
// becomes `noPicture`, so that an opened element does not bring the picture back.
void ClearLightweight(TConstructionBlock &b, const std::string &noPicture);
