#pragma once
// Typed access to the storage a row is bound to, shared by the jobs of the
// data-item table (not for use outside them).
#include "SrcBA/UBTdataIO.h"
#include "platform/base/Assert.h"

#include <string>
#include <vector>

namespace DataItemStorage {

template <class T> T &Stored(const TDataItem &row)
{
    T *const *p = std::get_if<T *>(&row.Text);
    SONITUS_ASSERT(p && *p);
    return **p;
}

inline std::vector<std::string> &StoredArray(const TDataItem &row)
{
    auto &v = Stored<std::vector<std::string>>(row);
    if (v.size() != static_cast<size_t>(row.Count))
        v.resize(static_cast<size_t>(row.Count > 0 ? row.Count : 0));
    return v;
}

template <class T> T *NumberField(const TDataItem &row)
{
    T *const *p = std::get_if<T *>(&row.Number);
    return p ? *p : nullptr;
}

inline bool IsArray(int type) { return type == DIT_INTARRAY || type == DIT_DECARRAY || type == DIT_TEXTARRAY; }

} // namespace DataItemStorage
