// Typing one value in the room-situation editor of the example project's first room
// situation, opened from the project tree (offscreen, nothing painted):
// - a room size typed into its cell: the cell's handler until the working copy holds
//   the size and the volume label shows it;
// - a layer thickness typed and OK pressed: until the tree element's row holds the
//   value and the editor's R'w label shows the result of its calculation.
// Goal: under 5 ms each.
#include "EditorBenchSupport.h"
#include "QtBenchSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementeTree.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcFX/AW/AW_Folder.h"
#include "SrcFX/HTW/II_HTW_Folder.h"
#include "SrcFX/LW/LW_Folder.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"
#include "platform/MessageBox.h"

#include <memory>
#include <string>

namespace {

// The example project in a tree window with the editor of its first room situation open.
class TOpenEditor {
public:
    explicit TOpenEditor(benchmark::State &state) : Settings(state)
    {
        LoadLanguageFile(LanguageFilePath());
        RegisterFolderKindRaumSituation();
        RegisterFolderKindHTW();
        RegisterFolderKindAW();
        RegisterFolderKindLW();
        Window = std::make_unique<TFElementeTree>(nullptr);
        ProjectEvents.AddInfoMessage = [](int, const std::string &) {};
        if (!Settings.Ok() || !Window->OpenProjectFile(JoinPath(ProgramFolder(), "Examples/Raumsituationen.son"))) {
            state.SkipWithError("example project missing");
            return;
        }
        for (int f = 0; f < Window->ProjectNode()->Count() && !Element; ++f) {
            TProjectNode *folder = Window->ProjectNode()->Item(f);
            if (folder->Count() > 0)
                Element = dynamic_cast<TData_Raum *>(folder->Item(0)->Element());
            if (Element)
                Node = folder->Item(0);
        }
        if (!Element) {
            state.SkipWithError("no room situation in the example");
            return;
        }
        OpenEditorForNode(Window.get(), Node);
        Editor = dynamic_cast<Tform_Raum *>(Element->OpenForm);
        if (!Editor)
            state.SkipWithError("the editor did not open");
    }
    ~TOpenEditor()
    {
        Window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProjectEvents = TProjectEvents{};
    }
    template <class T> T *Control(const std::string &name) { return dynamic_cast<T *>(Editor->FindComponent(name)); }
    // Types the text into the cell as the cell editor does.
    static void Type(TStringGrid *grid, int col, int row, const std::string &text)
    {
        grid->Cells[col][row] = text;
        grid->OnSetEditText(grid, col, row, text);
    }

    TScratchSettings Settings;
    TMessageBoxScript Boxes;
    std::unique_ptr<TFElementeTree> Window;
    TProjectNode *Node = nullptr;
    TData_Raum *Element = nullptr;
    Tform_Raum *Editor = nullptr;
};

void BM_TypeRoomSize(benchmark::State &state)
{
    TOpenEditor open(state);
    if (!open.Editor)
        return;
    auto *grid = open.Control<TStringGrid>("grid_Room1");
    const std::string sizes[2] = {"3.5", "4"};
    int i = 0;
    for (auto _ : state) {
        const std::string &size = sizes[i++ % 2];
        TOpenEditor::Type(grid, 1, 1, size);
        benchmark::DoNotOptimize(open.Editor->lb_VolR[0]->Caption.Get());
        if (open.Editor->WorkData.Text(RaumRowRooms + 2) != size) {
            state.SkipWithError("the working copy missed the size");
            break;
        }
    }
    state.counters["boxes"] = double(open.Boxes.Count());
}
BENCHMARK(BM_TypeRoomSize)->Unit(benchmark::kMillisecond);

void BM_TypeLayerThicknessAndAccept(benchmark::State &state)
{
    TOpenEditor open(state);
    if (!open.Editor)
        return;
    auto *grid = open.Control<TStringGrid>("grid_SE");
    auto *rw = open.Control<TLabel>("lb_Rw");
    const int row = FindDataItem(open.Element->DataItems, "SE_L2_D")->Index();
    const std::string thickness[2] = {"0.18", "0.2"};
    int i = 0;
    for (auto _ : state) {
        const std::string &d = thickness[i++ % 2];
        TOpenEditor::Type(grid, 1, 2, d);
        open.Editor->btnUebernehmen->Click();
        if (open.Element->Text(row) != d || std::string(rw->Caption).empty()) {
            state.SkipWithError("the element or the result label missed the value");
            break;
        }
    }
    state.counters["boxes"] = double(open.Boxes.Count());
}
BENCHMARK(BM_TypeLayerThicknessAndAccept)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunUnderQt(argc, argv); }
