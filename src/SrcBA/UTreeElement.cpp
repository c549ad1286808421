/*
 * Builds and changes the project tree model, and gives each element operation a fallback for
 * classes that do not override it. A node owns its children and its descriptor, and the descriptor
 * owns the element, so deleting a node frees the whole branch. Inserting starts at
 * InsertFromLines, which hands text lines to the reader. InsertElementBlock then reads one block
 * into a provisional child that stays only when the block's end has been read. Captions and
 * variant numbers are tied together: a node keeps the highest number of its children, and Rename
 * and DeleteChild reset it.
 */
#include "SrcBA/UTreeElement.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UFolderKinds.h"
#include "SrcBA/UProjectEvents.h"
#include "SrcBA/UProjectFile.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <utility>

// Stores the parent but does not enter the node in the parent's list; AddChild does both. A node
// made with a parent alone gets -1 from Index.
TProjectNode::TProjectNode(std::string text, TProjectNode *parent) : Text(std::move(text)), ParentNode(parent) {}

// Children go first: an element may look at its node's children while it dies.
TProjectNode::~TProjectNode()
{
    // Last child first, one at a time, so Children lists just the survivors while a branch dies.
    // The node's own descriptor still exists here, as members are destroyed after the destructor's
    // body.
    while (!Children.empty())
        Children.pop_back();
}

int TProjectNode::Index() const
{
    if (!ParentNode)
        return -1;
    const auto &siblings = ParentNode->Children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

// The former descriptor dies here with its element and template, so pointers got earlier from Data
// or Element must not be used afterwards.
void TProjectNode::SetData(std::unique_ptr<TNodeDescr> descr) { Descr = std::move(descr); }

TTreeElement *TProjectNode::Element() const { return Descr ? Descr->Element.get() : nullptr; }

TProjectNode *TProjectNode::AddChild(std::string_view text)
{
    // The kept variant number needs no reset: the new child lies behind VariantsCounted and is
    // looked at by the next HighestChildVariant. Nodes are held by pointer, so their addresses
    // survive growth of the list.
    Children.push_back(std::make_unique<TProjectNode>(std::string(text), this));
    return Children.back().get();
}

void TProjectNode::DeleteChild(TProjectNode *child)
{
    const auto it = std::find_if(Children.begin(), Children.end(), [&](const auto &c) { return c.get() == child; });
    if (it == Children.end())
        return;
    // Taken out of the list before it is destroyed: the node dies at the end of the function, when
    // the list is already closed up and the count reset. A child of another node never gets here.
    std::unique_ptr<TProjectNode> gone = std::move(*it);
    Children.erase(it);
    RecountVariants();
}

void TProjectNode::Rename(std::string text)
{
    // The kept number can only rise by itself, so the parent has to count again. With "(V1) A" and
    // "(V4) B", renaming the second to "B" must bring the highest down from 4 to 1.
    Text = std::move(text);
    if (ParentNode)
        ParentNode->RecountVariants();
}

const TSharedText &UnknownBlockName()
{
    // Built on first use, so records initialised before this file's own statics still get a valid
    // text.
    static const TSharedText name = "???";
    return name;
}

void GetDefaultNodeType(int nodeType, NODE_TYPE_T &record)
{
    static const NODE_TYPE_T defaults;
    // Overwrites the whole record, so both readers become null. InsertElementBlock therefore
    // refuses a folder that has just this default record.
    record = defaults;
    record.FolderType = nodeType;
    record.ElementType = nodeType;
}

namespace {

void NotImplemented(const char *operation) { NotifyMessage(std::string("'") + operation + "' not implemented"); }

// A new last child of the folder that is taken away again unless released.
class TPendingNode {
public:
    TPendingNode(TProjectNode *folder, const std::string &caption) : Folder(folder), Node(folder->AddChild(caption)) {}
    ~TPendingNode()
    {
        // Also runs when an exception leaves the scope, which is how a failed read leaves the
        // folder without a half-made child.
        if (Node)
            Folder->DeleteChild(Node);
    }
    TProjectNode *Get() const { return Node; }
    TProjectNode *Release() { return std::exchange(Node, nullptr); }

private:
    TProjectNode *Folder;
    TProjectNode *Node;
};

// The variant number a caption begins with ("(V12) Wand": 12), 0 for none; the prefix's
// length in `length`.
int VariantPrefix(std::string_view caption, std::size_t &length)
{
    length = 0;
    if (caption.substr(0, 2) != "(V")
        return 0;
    // At most nine digits are taken (positions 2 to 10), so the number fits an int; a tenth digit
    // fails the ") " test and the caption counts as having no number. For "(V12) Wand" end stops
    // at 4, giving 12 and a length of 6.
    std::size_t end = 2;
    int number = 0;
    while (end < caption.size() && end < 11 && caption[end] >= '0' && caption[end] <= '9')
        number = number * 10 + (caption[end++] - '0');
    if (end == 2 || caption.substr(end, 2) != ") ")
        return 0;
    length = end + 2;
    return number;
}

int HighestVariantOf(const std::vector<std::unique_ptr<TProjectNode>> &nodes, size_t from, int highest)
{
    std::size_t length = 0;
    for (size_t i = from; i < nodes.size(); ++i)
        highest = std::max(highest, VariantPrefix(nodes[i]->Text, length));
    return highest;
}

} // namespace

int TProjectNode::HighestChildVariant() const
{
    // Looks just at children added since the last call and starts from the kept maximum. The
    // checked build counts all of them again to compare.
    ChildVariant = HighestVariantOf(Children, VariantsCounted, ChildVariant);
    VariantsCounted = Children.size();
    // A caption changed other than by Rename would leave the kept number behind.
    if constexpr (kCheckedBuild)
        SONITUS_ASSERT(ChildVariant == HighestVariantOf(Children, 0, 0));
    return ChildVariant;
}

std::string VariantName(const TProjectNode &folder, std::string_view name)
{
    std::size_t length = 0;
    // Stops at a prefix whose number is 0, so "(V2) (V0) Haus" loses "(V2) " and keeps "(V0)
    // Haus".
    while (VariantPrefix(name, length) > 0)
        name.remove_prefix(length);
    return "(V" + IntToText(folder.HighestChildVariant() + 1) + ") " + std::string(name);
}

namespace {

TProjectNode *InsertElementBlock(const std::string &mode, TProjectNode *folderNode)
{
    const TNodeDescr *folder = folderNode ? folderNode->Data() : nullptr;
    if (!folder || !folder->NodeTypeInfo.ElementReader)
        throw EProjectRead(TReadErrorKind::Other, GetLngText("READ_NoElementKind"));
    const NODE_TYPE_T &kind = folder->NodeTypeInfo;
    ExpectBegin(kind.ElementType, kind.ElementBlock);
    std::string name = ReadNodeName();
    // Any other mode, "" and "Copy of " included, gives a variant caption; the mode's text does
    // not enter it. This comes before the node is added, so that its own caption is not counted.
    if (mode != "no_name_merge")
        name = VariantName(*folderNode, name);
    const bool expanded = ReadKeyBool("EXPND");

    TPendingNode node(folderNode, name);
    ReaderNodeStack.push_back(node.Get());
    ReaderNodeName = name;
    TReaderNotes notes;
    TElementPtr element = kind.ElementReader(node.Get());
    ReaderNodeStack.pop_back();
    // The element is dereferenced next, so FailElementRead must not return.
    if (!element)
        FailElementRead();
    notes.MoveInto(*element);

    auto descr = std::make_unique<TNodeDescr>();
    descr->NodeType = kind.ElementType;
    descr->Element = std::move(element);
    descr->Expanded = expanded;
    descr->IsElementNode = true;
    descr->PopupMenu = ProjectEvents.NodePopup;
    GetDefaultNodeType(kind.ElementType, descr->NodeTypeInfo);
    descr->TemplateFolderType = kind.FolderType;
    node.Get()->SetData(std::move(descr));
    // The reader had the node and could have changed its caption. Writing Text directly is allowed
    // here because AddChild was given the same name, so the kept variant number still fits.
    node.Get()->Text = name;
    ExpectEnd(kind.ElementType, kind.ElementBlock);
    node.Get()->Expanded = expanded;
    return node.Release();
}

} // namespace

TTreeElement *TNodeDescr::TemplateElement()
{
    // Made once and kept by the descriptor. If the creation yields none, the next call tries
    // again.
    if (!Template && TemplateFolderType)
        Template = CreateFolderDataObject(TemplateFolderType, "Insert");
    return Template.get();
}

void TTreeElement::Reserved() {}
// These fallbacks report the operation by name and return false or an empty text, so a missing
// override shows up as a message at run time.
void TTreeElement::Service() { NotImplemented("Service"); }

bool TTreeElement::DialogGood(TForm *)
{
    NotImplemented("DialogGood");
    return false;
}

// A kind without a window of its own (a folder until its comparison window exists) opens
// nothing on a double click: nothing there is the user's to be told about.
TForm *TTreeElement::MakeDialog(TForm *, TProjectNode *) { return nullptr; }

void TTreeElement::GetData(TForm *) { NotImplemented("GetData"); }
void TTreeElement::PutData(TForm *) { NotImplemented("PutData"); }
void TTreeElement::TakeEditedData(TTreeElement &) { NotImplemented("TakeEditedData"); }

std::string TTreeElement::GetName()
{
    NotImplemented("GetName");
    return "";
}

void TTreeElement::WriteToList(TProjectNode *, TLineList &, int) { NotImplemented("WriteToList"); }
void TTreeElement::WriteToList(TLineList &, int) { NotImplemented("WriteToList"); }

bool TTreeElement::DialogValidData(std::vector<std::string> &, TForm *)
{
    NotImplemented("DialogValidData");
    return false;
}

void TTreeElement::CheckData(bool &, std::vector<std::string> &) { NotImplemented("CheckData"); }
void TTreeElement::ReadFromList(const std::string &) { NotImplemented("ReadFromList"); }
void TTreeElement::CloseForm() { NotImplemented("CloseForm"); }
void TTreeElement::ChildrenChanged() { NotImplemented("ChildrenChanged"); }
void TTreeElement::Calculate(TProjectNode *) { NotImplemented("Calculate"); }

TProjectNode *TTreeElement::InsertFromLines(const std::string &mode, TProjectNode *folderNode,
                                            const std::vector<std::string> &lines)
{
    TReaderStateGuard outer;
    // Messages quote no file: the lines come from the program, not from a file.
    StartReading(lines, "");
    // When the handler runs, unwinding has already removed the provisional node. StartReading
    // stands outside, so its exceptions reach the caller.
    try {
        return InsertElementBlock(mode, folderNode);
    } catch (const std::exception &e) {
        NotifyMessage(FillIn(GetLngTextLines("READ_InsertFailed"), {e.what()}));
        return nullptr;
    }
}

TTreeElement *TTreeElement::CopyBaseFields(TTreeElement *destination, const TTreeElement *source)
{
    // Copies just the common fields, OpenForm included, so both elements then point to the same
    // form. ReadNotes, ReadFault and the data of derived classes stay as they were.
    static_cast<TTreeElementFields &>(*destination) = static_cast<const TTreeElementFields &>(*source);
    return destination;
}

// Assigned in the body because PageCode belongs to a base class and cannot stand in the
// initialiser list.
TData_NaviNode::TData_NaviNode(int pageCode) { PageCode = pageCode; }

TProjectNode *AddNaviNode(TProjectNode *parent, const std::string &caption, int nodeType, int pageCode)
{
    TProjectNode *node = parent->AddChild(caption);
    auto descr = std::make_unique<TNodeDescr>();
    descr->NodeType = nodeType;
    descr->Element = std::make_unique<TData_NaviNode>(pageCode);
    GetDefaultNodeType(nodeType, descr->NodeTypeInfo);
    node->SetData(std::move(descr));
    return node;
}

void CalculateChildren(TTreeElement *, TProjectNode *node)
{
    // Children without an element are passed over silently, whereas WriteChildrenToList reports
    // them.
    for (int i = 0; i < node->Count(); ++i)
        if (TTreeElement *child = node->Item(i)->Element())
            child->Calculate(node->Item(i));
}

void WriteChildrenToList(TTreeElement *, TProjectNode *node, TLineList &lines, int level)
{
    for (int i = 0; i < node->Count(); ++i) {
        if (TTreeElement *child = node->Item(i)->Element())
            child->WriteToList(node->Item(i), lines, level + 1);
        else
            NotifyMessage("Child has no Dataobject");
    }
}
