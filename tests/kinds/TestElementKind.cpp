/*
 * Gives tests an element whose items are described by one static table, and plugs it into the
 * project reader under two folder kinds. BuildDataItems ties the table's rows to an object's
 * members, after which reading, writing, range checks and conversion to numbers all run over
 * Items. The reader callbacks are templates on the block name, so both kinds share one
 * implementation. Call RegisterTestFolderKinds before reading a project with these blocks, and
 * UnregisterTestFolderKinds when done.
 */
#include "TestElementKind.h"

#include "SrcBA/DataItemRows.h"
#include "SrcBA/UElementBlocks.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectFile.h"

namespace {

// Named arrays because these serve as template arguments, for which C++ does not accept a string
// literal.
constexpr char kFolderBlock[] = "FOLDER_TEST";
constexpr char kFolderBlock2[] = "FOLDER_TEST2";
constexpr char kElementBlock[] = "ELEMENT_TEST";
constexpr char kElementBlock2[] = "ELEMENT_TEST2";

using Def = TDataItemDef<TData_Test, TNumericData_Test>;
using T = TData_Test;
using N = TNumericData_Test;

// After key, caption and type come the default, the lower and the upper limit: T_COMBO starts at 2
// and may run from -1 to 3. Texts have no range and carry "?" instead. A row with {} in place of
// the second member pointer has no numeric counterpart.
const Def kRows[] = {
    {"NAME", "Test: Name", DIT_TEXT, LngDefault("Test element"), "?", "?", &T::NAME, {}, CK_EDIT},
    {"SELECT", "Sel.", DIT_INT, "0", "0", "12", &T::SELECT, &N::SELECT},
    {"T_CHK", "Test: Check", DIT_CHECK, "1", "0", "1", &T::T_CHK, &N::T_CHK, CK_CHECKBOX},
    {"T_COMBO", "Test: Combo", DIT_COMBO, "2", "-1", "3", &T::T_COMBO, &N::T_COMBO, CK_COMBOBOX},
    {"T_RADIO", "Test: Radio", DIT_RADIO, "0", "0", "2", &T::T_RADIO, &N::T_RADIO, CK_RADIOGROUP},
    {"T_INTTEXT", "Test: Integer", DIT_INTTEXT, "6", "-1", "50", &T::T_INTTEXT, &N::T_INTTEXT, CK_GRIDCELL, 4, 2},
    {"T_DEC", "Test: Decimal", DIT_DECIMAL, "2.5", "0.0", "9999.9", &T::T_DEC, &N::T_DEC, CK_EDIT},
    {"T_DECEMPTY", "Test: C", DIT_DECIMAL, "-2.0", "-999.9", " 999.9", &T::T_DECEMPTY, &N::T_DECEMPTY, CK_EDIT, 0, 0,
     DIF_EMPTY_ALLOWED},
    {"T_TEXT", "Test: Text", DIT_TEXT, "plain", "?", "?", &T::T_TEXT, {}, CK_EDIT},
    {"T_MEMO", "Test: Memo", DIT_MEMO, "", "?", "?", &T::T_MEMO, {}, CK_MEMO},
    {"T_INTS", "Test: Integers", DIT_INTARRAY, "1", "0", "9", &T::T_INTS, &N::T_INTS, CK_GRIDCELL, 0, 1, 0, 3},
    {"T_DECS", "Test: Decimals", DIT_DECARRAY, "0.5", "0", "1", &T::T_DECS, &N::T_DECS, CK_GRIDCELL, 0, 2, 0, 2, 1},
    {"T_TEXTS", "Test: Texts", DIT_TEXTARRAY, "x", "?", "?", &T::T_TEXTS, {}, CK_GRIDCELL, 0, 3, 0, 2},
    // A second row with a key already used: rows are addressed by position.
    {"T_CHK", "Test: Check again", DIT_CHECK, "0", "0", "1", &T::T_CHK2, {}, CK_NONE},
};

template <const char *block, TReadRecovery recovery> TElementPtr ReadElementTest(TProjectNode *node)
{
    auto e = std::make_unique<TData_Test>("DataObj for Test Node", block);
    // Returns before the node stack is touched, so the push and pop below stay paired on both ways
    // out.
    if (!ReadElementItems(*e, e->Items, recovery))
        return nullptr;
    // Fills the numeric members from the texts just read. No range check is made here; that is
    // left to CheckData.
    TDataIO::TextToValues(e->Items);
    ReaderNodeStack.push_back(node);
    AddNaviNode(node, "Results", NT_NAVI_TEST, 905);
    ReaderNodeStack.pop_back();
    return e;
}

template <const char *block> TElementPtr ReadFolderTest(TProjectNode *node)
{
    auto f = std::make_unique<TFolder_Test>(block);
    f->Node = node;
    // The signed number is taken over as a bit pattern: -1 in the file would set all 32 flags.
    f->SetFlags(static_cast<uint32_t>(ReadKeyInt("FLAGS")));
    return f;
}

template <const char *block> TElementPtr MakeTemplate(const std::string &objectName)
{
    return std::make_unique<TData_Test>(objectName, block);
}

} // namespace

TData_Test::TData_Test(std::string objectName, std::string block)
    : ObjectName(std::move(objectName)), Block(std::move(block))
{
    InitDataItems();
}

// Items is left out on purpose: its entries are tied to the members of the object they were built
// for, so the copy builds its own. A new data member has to be added to this list or the copy
// loses its value. CalculateCount and LastValid are not copied either and start again at 0 and
// false.
TData_Test::TData_Test(const TData_Test &other)
    : TTreeElement(other), ObjectName(other.ObjectName), Block(other.Block), NAME(other.NAME), SELECT(other.SELECT),
      T_CHK(other.T_CHK), T_COMBO(other.T_COMBO), T_RADIO(other.T_RADIO), T_CHK2(other.T_CHK2),
      T_INTTEXT(other.T_INTTEXT), T_DEC(other.T_DEC), T_DECEMPTY(other.T_DECEMPTY), T_TEXT(other.T_TEXT),
      T_MEMO(other.T_MEMO), T_INTS(other.T_INTS), T_DECS(other.T_DECS), T_TEXTS(other.T_TEXTS), Numeric(other.Numeric)
{
    InitDataItems();
}

void TData_Test::InitDataItems() { BuildDataItems(Items, std::span<const Def>(kRows), *this, &Numeric); }

std::string TData_Test::GetName() { return NAME; }

void TData_Test::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    WriteElementBlock(node, lines, level, Block, Items);
}

void TData_Test::WriteToList(TLineList &lines, int level) { WriteTemplateBlock(lines, level, Block, Items); }

void TData_Test::CheckData(bool &valid, std::vector<std::string> &messages)
{
    TDataIO::CheckRanges(Items, valid, messages);
}

void TData_Test::Calculate(TProjectNode *node)
{
    // Counts every call, also those that stop at invalid data, so tests can see how often a
    // recalculation was triggered.
    ++CalculateCount;
    std::vector<std::string> messages;
    bool valid = true;
    CheckData(valid, messages);
    LastValid = valid;
    // With invalid input the numeric members keep their former values. The children are calculated
    // in either case, and the messages are dropped.
    if (valid)
        TDataIO::TextToValues(Items);
    CalculateChildren(this, node);
}

void TFolder_Test::WriteToList(TProjectNode *node, TLineList &lines, int level)
{
    WriteFolderBlock(node, lines, level, Block);
}

void TFolder_Test::Calculate(TProjectNode *node) { CalculateChildren(this, node); }

void RegisterTestFolderKinds()
{
    TFolderKind k;
    // The block names here must match the template arguments of the two readers, since each reader
    // builds its object with the name it was instantiated for.
    k.NodeType = {NT_FOLDER_TEST,
                  kFolderBlock,
                  ReadFolderTest<kFolderBlock>,
                  1,
                  1,
                  2,
                  2,
                  NT_ELEMENT_TEST,
                  kElementBlock,
                  ReadElementTest<kElementBlock, TReadRecovery::StopOnFault>,
                  0,
                  0};
    k.Order = 0;
    k.CaptionKey = "TEST FOLDER";
    k.CreateTemplate = MakeTemplate<kElementBlock>;
    RegisterFolderKind(k);

    // Differs from the first kind in its node numbers, block names and order, and in reading its
    // elements with DefaultOnFault.
    TFolderKind k2;
    k2.NodeType = {NT_FOLDER_TEST2,
                   kFolderBlock2,
                   ReadFolderTest<kFolderBlock2>,
                   1,
                   1,
                   3,
                   3,
                   NT_ELEMENT_TEST2,
                   kElementBlock2,
                   ReadElementTest<kElementBlock2, TReadRecovery::DefaultOnFault>,
                   0,
                   0};
    k2.Order = 1;
    k2.CaptionKey = "EXTERNAL WALL";
    k2.InsertWhenMissing = true;
    k2.CreateTemplate = MakeTemplate<kElementBlock2>;
    RegisterFolderKind(k2);
}

// Has to name each node type registered above; one left out would stay registered for the tests
// that follow.
void UnregisterTestFolderKinds()
{
    UnregisterFolderKind(NT_FOLDER_TEST);
    UnregisterFolderKind(NT_FOLDER_TEST2);
}
