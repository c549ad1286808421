#pragma once
// The project tree as a model, without widgets: nodes, the descriptor behind
// each node, the element base class, the folder-kind records and the
// navigation element. The project tree window shows this model.

#include "platform/base/LineList.h"
#include "platform/base/SharedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TForm;
class TPopupMenu;
class TTreeElement;
struct TNodeDescr;

// Node codes of the descriptors.
enum : int {
    NT_DEFAULT = 4,
    NT_PROJECT = 6,
    NT_FOLDER_HTW = 7,
    NT_ELEMENT_HTW = 8,
    NT_FOLDER_ROOMSIT = 9,
    NT_ELEMENT_ROOMSIT = 10,
    // The room situation's navigation nodes take the free codes between its element
    // and the wall folder, as the wall's follow its element.
    NT_NAVI_RS_SEPARATING = 11,
    NT_NAVI_RS_FLANK = 12,
    NT_NAVI_RS_RESULTS = 13,
    NT_FOLDER_AW = 14,
    NT_ELEMENT_AW = 15,
    NT_NAVI_AW_WALL = 16,
    NT_NAVI_AW_FLANK = 17,
    NT_NAVI_AW_RESULTS = 18,
    NT_FOLDER_LW = 19,
    NT_ELEMENT_LW = 20
};

// A node of the project tree; it owns its descriptor and its children.
class TProjectNode {
public:
    explicit TProjectNode(std::string text = "", TProjectNode *parent = nullptr);
    ~TProjectNode();
    TProjectNode(const TProjectNode &) = delete;
    TProjectNode &operator=(const TProjectNode &) = delete;

    std::string Text;
    bool Expanded = false;

    TProjectNode *Parent() const { return ParentNode; }
    int Count() const { return static_cast<int>(Children.size()); }
    TProjectNode *Item(int i) const { return Children.at(static_cast<size_t>(i)).get(); }
    int Index() const; // position among the parent's children, -1 for a root

    TNodeDescr *Data() const { return Descr.get(); }
    void SetData(std::unique_ptr<TNodeDescr> descr);
    TTreeElement *Element() const; // the descriptor's element, or none

    TProjectNode *AddChild(std::string_view text); // appended as the last child
    void DeleteChild(TProjectNode *child);         // removes and frees it
    // A rename of a node that is already among its parent's children.
    void Rename(std::string text);
    // The highest variant number ("(V12) Wand": 12) the children's captions begin with, 0
    // for none. Kept up as children are added, so that filling a folder stays linear;
    // counted again after a rename or a removal.
    int HighestChildVariant() const;

private:
    TProjectNode *ParentNode;
    mutable int ChildVariant = 0; // the highest among the first VariantsCounted children
    mutable size_t VariantsCounted = 0;
    void RecountVariants() { VariantsCounted = 0, ChildVariant = 0; }
    std::unique_ptr<TNodeDescr> Descr;
    std::vector<std::unique_ptr<TProjectNode>> Children;
};

using TElementPtr = std::unique_ptr<TTreeElement>;
// Readers get the new node; the reader cursor stands on the block's FLAGS line.
using TNodeReader = TElementPtr (*)(TProjectNode *node);

// "???", the block name of a record that no kind filled in.
const TSharedText &UnknownBlockName();

// One record per folder kind: how the reader recognises and builds the
// folder and its elements. Every node's descriptor holds one: the block names
// are shared texts, so that making or copying a record copies no string.
struct NODE_TYPE_T {
    int FolderType = 0;
    TSharedText FolderBlock = UnknownBlockName();
    TNodeReader FolderReader = nullptr;
    uint8_t HasChildren = 0;
    uint8_t FindChildrenByBegin = 0; // elements are read while the next BEGIN names them
    int FolderImage = 0;
    int FolderSelectedImage = 0;
    int ElementType = 0;
    TSharedText ElementBlock = UnknownBlockName();
    TNodeReader ElementReader = nullptr;
    int ElementImage = 0;
    int ElementSelectedImage = 0;
};

void GetDefaultNodeType(int nodeType, NODE_TYPE_T &record);

struct TNodeDescr {
    bool Expanded = false;
    int NodeType = NT_DEFAULT;
    bool IsElementNode = false;
    TPopupMenu *PopupMenu = nullptr;
    TElementPtr Element; // owned
    NODE_TYPE_T NodeTypeInfo;
    TElementPtr Template; // owned; a folder's element from which New makes new ones
    // An inserted element's node has a template too, its kind's element "Insert", made
    // when first asked for: one made with every element would hold as much memory as
    // the element itself, and nothing but this asks for it.
    int TemplateFolderType = 0; // the folder kind that makes it (0: none)
    TTreeElement *TemplateElement();
};

// The fields every tree element carries; CopyBaseFields copies them as a whole.
struct TTreeElementFields {
    uint32_t Flags = 0; // 0x100 compared in a comparison window, 0x200 in the report list
    int OrderNo = 0;
    TForm *OpenForm = nullptr; // the open editor (for a folder its comparison window); not owned
    uint8_t HasDialog = 1;
    int ImageIndex = 0;
    int SelectedIndex = 0;
    int PageCode = 0; // of navigation nodes
};

constexpr uint32_t FLAG_COMPARED = 0x100;
constexpr uint32_t FLAG_REPORT = 0x200;

// Base of everything attached to a tree node. The virtual operations keep
// the slot order of the element classes. Classes that override one
// WriteToList add `using TTreeElement::WriteToList;`.
class TTreeElement : public TTreeElementFields {
public:
    TTreeElement() = default;
    virtual void Reserved();
    virtual void Service();
    virtual bool DialogGood(TForm *form);
    virtual TForm *MakeDialog(TForm *owner, TProjectNode *node);
    virtual void GetData(TForm *form);
    virtual void PutData(TForm *form);
    virtual std::string GetName();
    // The element's block (children one level deeper).
    virtual void WriteToList(TProjectNode *node, TLineList &lines, int level);
    // A template block with the defaults, from which New makes an element.
    virtual void WriteToList(TLineList &lines, int level);
    virtual bool DialogValidData(std::vector<std::string> &messages, TForm *form);
    virtual void CheckData(bool &valid, std::vector<std::string> &messages);
    virtual void ReadFromList(const std::string &name);
    virtual void CloseForm();
    virtual void ChildrenChanged();
    virtual void Calculate(TProjectNode *node);
    // Reads one element block from lines into a new last child of the folder
    // node (New: the template block and mode ""; Duplicate: the element's
    // block and "Copy of "). Returns the node, or none after a message.
    virtual TProjectNode *InsertFromLines(const std::string &mode, TProjectNode *folderNode,
                                          const std::vector<std::string> &lines);
    // Takes the data of an editor's working copy of the element's kind (changed since it
    // was last taken, as far as the copy knows).
    virtual void TakeEditedData(TTreeElement &working);
    virtual ~TTreeElement() = default;

    // What reading the element from its file noted, shown with its remarks until its
    // editor's data are next accepted, and whether a value of it could not be read:
    // such an element is not calculated (and so never judged) until then.
    std::vector<std::string> ReadNotes;
    bool ReadFault = false;

    uint32_t GetFlags() const { return Flags; }
    void SetFlags(uint32_t flags) { Flags = flags; }
    static TTreeElement *CopyBaseFields(TTreeElement *destination, const TTreeElement *source);
};

// The element of a navigation child node (flanks, results): it only carries
// the page code that its element's editor opens at.
class TData_NaviNode : public TTreeElement {
public:
    explicit TData_NaviNode(int pageCode = 0);
    using TTreeElement::WriteToList;
    void Reserved() override {}
    void Service() override {}
    bool DialogGood(TForm *) override { return false; }
    TForm *MakeDialog(TForm *, TProjectNode *) override { return nullptr; }
    void GetData(TForm *) override {}
    void PutData(TForm *) override {}
    std::string GetName() override { return "NaviNode"; }
    void WriteToList(TProjectNode *, TLineList &, int) override {}
    void WriteToList(TLineList &, int) override {}
    bool DialogValidData(std::vector<std::string> &, TForm *) override { return true; }
    void CheckData(bool &, std::vector<std::string> &) override {}
    void ReadFromList(const std::string &) override {}
    void CloseForm() override {}
    void ChildrenChanged() override {}
    void Calculate(TProjectNode *) override {}
};

// Appends a navigation node (not expanded, no element-node flag, the default
// record of its node type) under the parent.
TProjectNode *AddNaviNode(TProjectNode *parent, const std::string &caption, int nodeType, int pageCode);

// The caption New and Duplicate give an element in the folder: the next variant number
// after the highest one a caption of the folder begins with, in place of any the name
// carries ("(V1) (V1) Haus" in a folder up to (V4) becomes "(V5) Haus").
std::string VariantName(const TProjectNode &folder, std::string_view name);

void CalculateChildren(TTreeElement *element, TProjectNode *node);
// The element blocks of every child one level deeper; a child without
// element gives the message "Child has no Dataobject".
void WriteChildrenToList(TTreeElement *element, TProjectNode *node, TLineList &lines, int level);
