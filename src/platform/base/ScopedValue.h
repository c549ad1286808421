#pragma once
// A variable given a value for as long as the object lives, then the one it had, on
// every way out.
#include <utility>

template <class T> class TScopedValue {
public:
    TScopedValue(T &place, T value) : Place(place), Before(std::move(place)) { Place = std::move(value); }
    ~TScopedValue() { Place = std::move(Before); }
    TScopedValue(const TScopedValue &) = delete;
    TScopedValue &operator=(const TScopedValue &) = delete;

private:
    T &Place;
    T Before;
};
