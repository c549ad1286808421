/*
 * Sorts a folder's elements into compared and not compared by a flag on each element, and moves
 * them between the two lists. Collect rebuilds both lists from the tree, while adding and removing
 * change flags and lists together. MarkAll and UnmarkAll change only flags, so a Collect must
 * follow them. The order of the compared list lives in the vector alone.
 */
#include "SrcFX/Shared/ComparisonVariants.h"

#include "SrcBA/UTreeElement.h"

#include <algorithm>
#include <utility>

TComparisonVariants::TComparisonVariants(TIsKind isFolder, TIsKind isElement)
    : IsFolder(std::move(isFolder)), IsElement(std::move(isElement))
{}

TProjectNode *TComparisonVariants::FindFolderNode(const TProjectNode *projectNode) const
{
    // A null project node ends the loop at once. Children without an element are skipped before
    // IsFolder sees them.
    for (int i = 0; projectNode && i < projectNode->Count(); ++i)
        if (TProjectNode *child = projectNode->Item(i); child->Element() && IsFolder(child->Element()))
            return child;
    return nullptr;
}

void TComparisonVariants::Collect(const TProjectNode *projectNode, const std::vector<const TTreeElement *> &order)
{
    ProjectVariants.clear();
    ComparedVariants.clear();
    const TProjectNode *folder = FindFolderNode(projectNode);
    for (int i = 0; folder && i < folder->Count(); ++i) {
        TTreeElement *e = folder->Item(i)->Element();
        if (e && IsElement(e))
            (e->GetFlags() & FLAG_COMPARED ? ComparedVariants : ProjectVariants).push_back(e);
    }
    // An element missing from the order gets the position order.size(), behind all named ones.
    // With the tree A, B, C, D and the order C, A the positions are A 1, B 2, C 0, D 2, giving C,
    // A, B, D. The stable sort keeps B before D, and an empty order leaves the tree order.
    auto place = [&](const TTreeElement *e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
    std::stable_sort(ComparedVariants.begin(), ComparedVariants.end(),
                     [&](const TTreeElement *a, const TTreeElement *b) { return place(a) < place(b); });
}

void TComparisonVariants::Transfer(std::vector<TTreeElement *> &from, std::vector<TTreeElement *> &to,
                                   std::vector<int> selected, bool mark)
{
    // Sorted, without duplicates and within range, so each entry moves once: 3, 1, 1, 9 on a list
    // of five becomes 1, 3.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    std::erase_if(selected, [&](int i) { return i < 0 || i >= int(from.size()); });
    for (int i : selected) {
        TTreeElement *e = from[std::size_t(i)];
        e->SetFlags(mark ? e->GetFlags() | FLAG_COMPARED : e->GetFlags() & ~FLAG_COMPARED);
        to.push_back(e);
    }
    // Erased from the back, since removing entry 1 first would shift entry 3 to index 2.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        from.erase(from.begin() + *it);
}

void TComparisonVariants::AddSelected(const std::vector<int> &selected)
{
    Transfer(ProjectVariants, ComparedVariants, selected, true);
}

void TComparisonVariants::RemoveSelected(const std::vector<int> &selected)
{
    Transfer(ComparedVariants, ProjectVariants, selected, false);
}

void TComparisonVariants::MarkAll()
{
    for (TTreeElement *e : ProjectVariants)
        e->SetFlags(e->GetFlags() | FLAG_COMPARED);
}

void TComparisonVariants::UnmarkAll()
{
    for (TTreeElement *e : ComparedVariants)
        e->SetFlags(e->GetFlags() & ~FLAG_COMPARED);
}

// Changes no flag, so the new order lasts only until a Collect that is not given it.
int TComparisonVariants::Move(int index, bool up)
{
    const int to = up ? index - 1 : index + 1;
    if (index < 0 || index >= int(ComparedVariants.size()) || to < 0 || to >= int(ComparedVariants.size()))
        return -1;
    std::swap(ComparedVariants[std::size_t(index)], ComparedVariants[std::size_t(to)]);
    return to;
}
