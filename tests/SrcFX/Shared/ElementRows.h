#pragma once
// The rows of an element of any of the four kinds, for tests that go over all of them.
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/base/Assert.h"

#include <vector>

inline const TDataItems &RowsOf(const TTreeElement *element)
{
    if (auto *e = dynamic_cast<const TData_Raum *>(element))
        return e->DataItems;
    if (auto *e = dynamic_cast<const TData_AW *>(element))
        return e->DataItems;
    if (auto *e = dynamic_cast<const TData_HTW *>(element))
        return e->DataItems;
    auto *e = dynamic_cast<const TData_LW *>(element);
    SONITUS_ASSERT(e);
    return e->DataItems;
}

// The elements of kind E in the folders of a project.
template <class E> std::vector<E *> ElementsOf(TProjectNode &project)
{
    std::vector<E *> out;
    for (int f = 0; f < project.Count(); ++f)
        for (int i = 0; i < project.Item(f)->Count(); ++i)
            if (auto *e = dynamic_cast<E *>(project.Item(f)->Item(i)->Element()))
                out.push_back(e);
    return out;
}
