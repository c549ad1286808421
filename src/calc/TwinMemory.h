#pragma once
// Memory work on a numeric twin that changes no value. A calculation reads and writes
// nearly all of its twin (about a hundred cache lines): asking for all of them at its
// start lets their loading overlap instead of stalling at each first touch. Resetting a
// long double by an ordinary 16-byte store costs a fraction of the x87 store (the
// padding bytes become zero).
#include <cstddef>
#include <cstring>
#include <vector>

inline void PrefetchForUpdate(const void* data, std::size_t size)
{
    constexpr std::size_t kLine = 64;
    const char* p = static_cast<const char*>(data);
    for (std::size_t offset = 0; offset < size; offset += kLine)
        __builtin_prefetch(p + offset, 1);
}

template <class T>
inline void PrefetchForUpdate(const T& object)
{
    PrefetchForUpdate(&object, sizeof(T));
}

template <class T>
inline void PrefetchForUpdate(const std::vector<T>& items)
{
    PrefetchForUpdate(items.data(), items.size() * sizeof(T));
}

// v = value, where value is a constant (its padding is zero).
inline void StoreConstant(long double& v, const long double& value)
{
    std::memcpy(&v, &value, sizeof v);
}

// v = +0.0.
inline void StoreZero(long double& v)
{
    std::memset(&v, 0, sizeof v);
}
