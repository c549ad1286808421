#pragma once
// Program-wide values that the main window sets and the element kinds read. They
// live below the main window so that element kinds can read them without
// depending on it; the calculations get theirs passed in (CurrentCalcSettings).

#include "calc/CalcSettings.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Calculation standard in force: 1 DIN EN 12354 / DIN 4109-2, 2 SIA 181.
extern int CalcNorm;

// The language key of a text that names the standard or its safety margin: the SIA 181
// one while SIA 181 is in force.
inline const char *KeyByCalcNorm(const char *dinKey, const char *siaKey) { return CalcNorm == 2 ? siaKey : dinKey; }

// The settings every calculation takes: CalcNorm and LanguageIndex as they are now.
TCalcSettings CurrentCalcSettings();

// Calculation type chosen for the next new element: -1 unset, 0 R'w, 1 R'w + C,
// 2 R'w + Ctr. The element readers copy 0..2 into RESULT_RwC; New resets it to -1.
extern int DefaultCalcType;

// Transmission direction chosen for the next new room situation: -1 unset,
// 0 horizontal, 1 vertical, 2 diagonal, 3 upward. Reset to -1 with DefaultCalcType.
extern int DefaultDirection;

// Resets both choices of New on every way out of it, failures included.
class TNewElementChoiceGuard {
public:
    TNewElementChoiceGuard() = default;
    ~TNewElementChoiceGuard()
    {
        DefaultCalcType = -1;
        DefaultDirection = -1;
    }
    TNewElementChoiceGuard(const TNewElementChoiceGuard &) = delete;
    TNewElementChoiceGuard &operator=(const TNewElementChoiceGuard &) = delete;
};

// The shared list of range-check messages: the elements' Calculate and the
// editors' validation clear it before they fill it.
extern std::vector<std::string> CheckMessageList;

// At most four editors of one kind while set (true at start); the project
// report clears it while it opens the editors of its elements.
extern bool LimitOpenEditors;
// Open room-situation editors (their constructors count up, the destructor down).
extern int OpenEditorCountRS;
// Open double-wall and lift-shaft-wall editors, counted the same way.
extern int OpenHTWFormCount, OpenLWFormCount;
// Editors and comparison windows created while set open minimised and unshown
// (false at start; set by the project report). Three names, one flag.
extern bool OpenEditorsMinimised;
inline bool &OpenEditorsMinimized = OpenEditorsMinimised;
inline bool &OpenFormsMinimized = OpenEditorsMinimised;

// The folder of the example projects, with a trailing '/'. Projects and
// reports are never saved there.
std::string ExamplesFolder();
// True when path lies in the examples folder (real paths compared, so ".."
// and links do not get past it).
bool IsInExamplesFolder(const std::string &path);

// Where the open and save dialogs start (settings key IDIR).
extern std::string InitialFolder;

// The manual's page numbers, each the text of one language key; filled
// whenever the language is applied.
extern std::map<std::string, std::string, std::less<>> HelpPages;
// The keys of HelpPages.
const std::vector<std::string_view> &HelpPageKeys();
void SetHelpPages();
// The page of a key ("" when the key has none).
std::string HelpPage(std::string_view key);

class TForm;
class TStringGrid;

// The main window. Its hidden controls (pictures, colour panels, carriers) are
// found by name with MainWindowControl.
extern TForm *MainForm;

// The temporary view picture "SonitusView-<process id>.bmp" in the private temporary folder.
extern std::string ViewBitmapFile;

// The copy buffers: hidden grids of the main window, valid for the whole run.
// The flags are false at start, set by any copy and never cleared.
extern TStringGrid *MassiveCopyBuffer;     // 8 columns x 5 rows, cells (c, r), r = 1..4
extern TStringGrid *LiningCopyBuffer;      // 8 columns x 2 rows; Tag = columns copied
extern TStringGrid *LightweightCopyBuffer; // 6 columns x 2 rows
extern bool MassiveCopyBufferFilled;
extern bool LiningCopyBufferFilled;
extern bool LightweightCopyBufferFilled;
inline bool &MassiveCopyAvailable = MassiveCopyBufferFilled;
inline bool &LiningCopyAvailable = LiningCopyBufferFilled;
inline bool &LightweightCopyAvailable = LightweightCopyBufferFilled;
// The escaped description and the picture path of the last copied lightweight construction.
extern std::string LightweightCopyMemo;
extern std::string LightweightCopyImage;
inline std::string &LightweightCopyPicture = LightweightCopyImage;

// The page code of the navigation node through which the next editor is
// opened; the project tree window sets it, the editor's constructor reads it
// and sets it back to its general page. Room situation 100..106 (106 general),
// external wall 200..206 (206 general).
extern int NaviPageRS;
extern int EditorStartPage;
