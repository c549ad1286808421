#pragma once
// The variants of a comparison window: the elements of the kind's folder that are not
// compared and those that are, and the moves between the two lists. Whether an element
// is compared is bit FLAG_COMPARED of its flags, so that the choice outlives the window;
// the lists never own an element.
#include <functional>
#include <vector>

class TProjectNode;
class TTreeElement;

// Kept by a folder while the program runs: the compared variants in the order its window
// showed them last, so that a window opened again, and the project report, show them in
// the order the planner chose. Its entries are only compared with the folder's elements.
struct TComparedOrder {
    std::vector<const TTreeElement *> LastShown;
};

class TComparisonVariants {
public:
    using TIsKind = std::function<bool(const TTreeElement *)>;
    TComparisonVariants(TIsKind isFolder, TIsKind isElement);

    std::vector<TTreeElement *> ProjectVariants, ComparedVariants;

    // The first child of the project node whose element is the kind's folder; none when
    // there is none.
    TProjectNode *FindFolderNode(const TProjectNode *projectNode) const;
    // Both lists anew from the folder's direct children of the kind, in tree order, each
    // by its mark; both empty without a folder. The compared ones follow `order` where it
    // names them, the others after them in tree order.
    void Collect(const TProjectNode *projectNode, const std::vector<const TTreeElement *> &order = {});
    // The selected project entries (indices into ProjectVariants, any order) are marked
    // and appended to the compared list in project-list order.
    void AddSelected(const std::vector<int> &selected);
    // The mirror image: the selected compared entries go back to the project list's end.
    void RemoveSelected(const std::vector<int> &selected);
    // Every project entry marked, or every compared entry unmarked; a Collect shows it.
    void MarkAll();
    void UnmarkAll();
    // Swaps compared entry `index` with the one above (up) or below; the entry's new
    // index, or -1 when it stands at that end (or there is no such entry).
    int Move(int index, bool up);

private:
    static void Transfer(std::vector<TTreeElement *> &from, std::vector<TTreeElement *> &to, std::vector<int> selected,
                         bool mark);
    TIsKind IsFolder, IsElement;
};
