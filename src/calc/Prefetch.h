#pragma once
// A calculation reads and writes nearly all of its numeric twin (about a hundred cache
// lines): asking for all of them at its start lets their loading overlap instead of
// stalling at each first touch. Changes no value.
#include <cstddef>

template <class T>
inline void PrefetchForUpdate(const T &object)
{
    constexpr std::size_t kLine = 64;
    const char *p = reinterpret_cast<const char *>(&object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += kLine)
        __builtin_prefetch(p + offset, 1);
}
