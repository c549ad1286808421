#pragma once
// The rows of an element of any of the four kinds, for tests that go over all of them.
#include "SrcFX/AW/AW_Data.h"
#include "SrcFX/HTW/II_HTW_Data.h"
#include "SrcFX/LW/LW_Data.h"
#include "SrcFX/RaumSituation/RaumSituation_Data.h"
#include "platform/base/Assert.h"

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
