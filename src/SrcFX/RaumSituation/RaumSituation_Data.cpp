/*
 * Holds a room situation as a table of rows plus the numeric data converted from them, and ties it
 * to the project file, the project tree and the calculation. A new element takes its defaults in
 * the constructor, while one from a file is built bare and filled by ReadFromList. ReadElementRaum
 * drives that second path: it reads the block, lays the choices made for a new element over it and
 * then adds the navigation nodes. The calculation works on NumData, so code that changes rows has
 * to call UpdateNumData afterwards. The folder leaves its window handling to ComparisonFolder.
 */
#include "SrcFX/RaumSituation/RaumSituation_Data.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "SrcFX/Shared/EditedRowElement.h"
#include "SrcFX/Shared/ElementItemsByKey.h"
#include "SrcFX/Shared/InfoLines.h"
#include "views/ViewCamera.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "SrcFX/RaumSituation/URaumSitVergleich.h"
#include "SrcBA/ExprEval.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "platform/TForm.h"

// The instantiation stands here because the header only forward-declares Tform_Raum, while the
// form's header included above makes it a complete type.
template class TEditedRowElement<TData_Raum, Tform_Raum, TNumericData_Raum>;

namespace {

constexpr const char *kUnknownObject = "unknown";
constexpr const char *kCaptionKey = "Room_Situation";

// The keys this program first wrote for the separating element's lining textures:
// files saved with them keep their textures.
constexpr TFormerKey kFormerKeys[] = {
    {"SE_VS1_TEX", "SE_TEX_VS1"},
    {"SE_VS2_TEX", "SE_TEX_VS2"},
    {"SE_VS1_TEX_ZOOM", "SE_TEX_VS1_ZOOM"},
    {"SE_VS2_TEX_ZOOM", "SE_TEX_VS2_ZOOM"},
};

} // namespace

TData_Raum::TData_Raum() : TData_Raum(kUnknownObject) {}

TData_Raum::TData_Raum(const std::string &objectName) : TEditedRowElement(RaumRows(), RaumElementBlock, objectName)
{
    // Kept in a named local so that it lives until the end of the constructor, across both the
    // defaults and their conversion.
    const auto rows = RowsInUse();
    TDataIO::SetDefaults(DataItems);
    UpdateNumData();
}

TData_Raum::TData_Raum(const std::string &objectName, TForReading)
    : TEditedRowElement(RaumRows(), RaumElementBlock, objectName)
{}

void TData_Raum::CheckData(bool &valid, std::vector<std::string> &messages) { CheckRows(valid, messages); }

void TData_Raum::ReadFromList(const std::string &name)
{
    ReaderNodeName = name;
    const auto rows = RowsInUse();
    // Rows stored under a former key are matched through kFormerKeys. A failed read leaves through
    // FailElementRead, so the conversion below runs on a completely read table.
    if (!ReadElementItemsByKey(*this, DataItems, TReadRecovery::StopOnFault, {}, kFormerKeys))
        FailElementRead();
    UpdateNumData();
}

std::string TData_Raum::NaviCaption(int page)
{
    if (page == NaviSeparating)
        return Text(RaumRowSE_NAME);
    // Page 103 gives flank 3. The results page 105 gives 5 and falls out of the range, as does any
    // other page that is no flank.
    const int flank = page - NaviFlank1 + 1;
    if (flank < 1 || flank > 4)
        return "";
    const std::string key = "F" + std::to_string(flank);
    // The flag is inverted: set means the flank is switched off.
    const bool off = Flag(RaumFlankRow(flank, RaumFlankRowCHK));
    return GetLngText(key) + LabelColon() +
           (off ? GetLngText("Nonactive flank") : Text(RaumFlankRow(flank, RaumFlankRowName)));
}

void TData_Raum::AddChildNodes(TProjectNode *node)
{
    AddNaviNode(node, NaviCaption(NaviSeparating), NT_NAVI_RS_SEPARATING, NaviSeparating);
    for (int page = NaviFlank1; page < NaviFlank1 + 4; ++page)
        AddNaviNode(node, NaviCaption(page), NT_NAVI_RS_FLANK, page);
    AddNaviNode(node, GetLngText("Results"), NT_NAVI_RS_RESULTS, NaviResults);
}

void TData_Raum::CheckForCalculation(bool &valid, std::vector<std::string> &messages)
{
    CheckData(valid, messages);
    // The heading goes in front after the check has run, because only then is it known whether it
    // is needed.
    if (!valid)
        messages.insert(messages.begin(), GetLngText(kCaptionKey) + LabelColon() + GetName());
}

void TData_Raum::RunCalculation(const TCalcSettings &settings) { CalcRaumSituation(NumData, settings); }

void TFolder_RaumSituation::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    WriteFolderBlock(node, lines, level, RaumFolderBlock);
}

TForm *TFolder_RaumSituation::MakeDialog(TForm *owner, TProjectNode *node)
{
    return ComparisonFolder::Make<Tform_RSVergleich, Tform_Raum>(owner, node, LngKey("Room_Situation"));
}

void TFolder_RaumSituation::PutData(TForm *form) { ComparisonFolder::Refresh(form); }

void TFolder_RaumSituation::ChildrenChanged() { ComparisonFolder::Refresh(OpenForm); }

void TFolder_RaumSituation::CloseForm()
{
    if (OpenForm)
        OpenForm->Close();
}

namespace {

// A new element of a special situation is made as its editor shows it: only the floor
// and flank 1, passing through, without decoupling and alike in both rooms, no further
// lining of the floor, no airborne report and the simplified impact method.
void TakeSpecialSituation(TData_Raum &element, int special)
{
    // The result of the lookup is dereferenced at once, so each key used below must exist in the
    // element's table.
    auto row = [&](const char *key) { return FindDataItem(element.DataItems, key)->Index(); };
    element.Flag(row("F1_CHK_X")) = true;
    element.Int(row("F1_CPL")) = 0;
    element.Flag(row("f1_CHK_ID")) = true;
    for (const char *off : {"F2_CHK", "F3_CHK", "F4_CHK"})
        element.Flag(row(off)) = true;
    element.Int(row("SE_TYPE")) = 0;
    // Only special situation 0 fixes the type of flank 1; for situation 1 the row keeps the value
    // it was read with.
    if (special == 0)
        element.Int(row("F1_TYPE")) = 0;
    element.Flag(row("SE_CHK_VS2")) = false;
    element.Flag(row("CHK_REP_Rw")) = false;
    element.Flag(row("CHK_REP_Detail")) = false;
    element.Flag(row("CALC_Lnw12354")) = false;
}

// A new element's 3-D view starts with the camera of its direction: the items' defaults
// are those of rooms side by side and would cut rooms above each other off.
void TakeStartCamera(TData_Raum &element)
{
    const bool sideBySide = element.Int(RaumRowRoomSit) == 0;
    const auto texts = CameraTexts(StartCamera(TViewKind::RoomSituation, sideBySide));
    // The order must match that of the camera texts, which are paired with these keys by index;
    // there may be no more than five of them.
    const char *const keys[] = {"RotX", "RotY", "TransX", "TransY", "TransZ"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        element.Text(FindDataItem(element.DataItems, keys[i])->Index()) = texts[i];
}

} // namespace

TElementPtr ReadElementRaum(TProjectNode *node)
{
    auto element = std::make_unique<TData_Raum>(ReaderNodeName, TData_Raum::TForReading{});
    try {
        element->ReadFromList(ReaderNodeName);
    } catch (const EProjectRead &) {
        // The half-read element is freed with its unique_ptr; other exceptions pass on to the
        // caller.
        return nullptr;
    }
    // New asks for the calculation type of the element it inserts.
    if (DefaultCalcType >= 0 && DefaultCalcType <= 2) {
        element->Int(RaumRowResultRwC) = DefaultCalcType;
        element->UpdateNumData();
    }
    // ... and, for a room situation, its transmission direction; the editor cannot change it later.
    if (DefaultDirection >= 0 && DefaultDirection <= 3) {
        // Directions 1 to 3 all store 1 here, and 2 and 3 also name a special situation. So 1
        // gives room situation 1 with special -1, and 3 gives room situation 1 with special 1.
        element->Int(RaumRowRoomSit) = DefaultDirection == 0 ? 0 : 1;
        element->Int(RaumRowSpecialRS) = DefaultDirection >= 2 ? DefaultDirection - 2 : -1;
        if (DefaultDirection >= 2)
            TakeSpecialSituation(*element, DefaultDirection - 2);
        // Has to follow the room situation set above, since the camera is chosen from that row.
        TakeStartCamera(*element);
        element->UpdateNumData();
    }
    element->ElementNode = node;
    // The nodes come last because their captions are taken from the rows at this moment: after a
    // special situation, flanks 2 to 4 already read as nonactive.
    if (node)
        element->AddChildNodes(node);
    return element;
}

TElementPtr ReadFolderRaum(TProjectNode *)
{
    auto folder = std::make_unique<TFolder_RaumSituation>();
    folder->SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    return folder;
}

const NODE_TYPE_T &RaumSituationNodeType()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const NODE_TYPE_T kType{NT_FOLDER_ROOMSIT,  RaumFolderBlock,  ReadFolderRaum,  1, 1, 1, 1,
                                   NT_ELEMENT_ROOMSIT, RaumElementBlock, ReadElementRaum, 0, 0};
    return kType;
}

void RegisterFolderKindRaumSituation()
{
    TFolderKind k;
    k.NodeType = RaumSituationNodeType();
    k.Order = FOLDER_ORDER_ROOMSIT;
    k.CaptionKey = kCaptionKey;
    k.InsertWhenMissing = true;
    // Uses the constructor that sets defaults, since no reader fills this element afterwards.
    k.CreateTemplate = [](const std::string &name) -> TElementPtr { return std::make_unique<TData_Raum>(name); };
    RegisterFolderKind(k);
}
