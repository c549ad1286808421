/*
 * Keeps at most one record per folder type in a single list sorted by Order, which registration
 * fills and the lookups read.
 */
#include "SrcBA/UFolderKinds.h"

#include <algorithm>

namespace {

std::vector<TFolderKind> &Kinds()
{
    static std::vector<TFolderKind> kinds;
    return kinds;
}

} // namespace

void RegisterFolderKind(const TFolderKind &kind)
{
    UnregisterFolderKind(kind.NodeType.FolderType);
    auto &kinds = Kinds();
    // upper_bound puts a kind behind those with the same Order: with orders 0, 1, 1, 3 a new 1
    // lands just before the 3.
    const auto at = std::upper_bound(kinds.begin(), kinds.end(), kind.Order,
                                     [](int order, const TFolderKind &k) { return order < k.Order; });
    kinds.insert(at, kind);
}

void UnregisterFolderKind(int folderType)
{
    std::erase_if(Kinds(), [&](const TFolderKind &k) { return k.NodeType.FolderType == folderType; });
}

const TFolderKind *FindFolderKind(int folderType)
{
    // The result points into the vector's storage, so a later registration or removal can leave it
    // dangling.
    for (const TFolderKind &k : Kinds())
        if (k.NodeType.FolderType == folderType)
            return &k;
    return nullptr;
}

std::vector<const TFolderKind *> FolderKindsInOrder()
{
    std::vector<const TFolderKind *> out;
    for (const TFolderKind &k : Kinds())
        out.push_back(&k);
    return out;
}

TElementPtr CreateFolderDataObject(int folderType, const std::string &objectName)
{
    const TFolderKind *k = FindFolderKind(folderType);
    return k && k->CreateTemplate ? k->CreateTemplate(objectName) : nullptr;
}
