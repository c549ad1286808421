#pragma once
// An immutable text kept once for the whole program run: equal texts share
// one copy, a copy of a TSharedText is a pointer copy, and a text is never
// freed, so a reference taken from one stays valid for good. For texts that
// many objects repeat and few distinct values exist of (the keys, labels,
// defaults and bounds of table rows), not for user data: every distinct text
// assigned stays in memory until the program ends.
//
// It reads as a const std::string (implicit conversion, comparison, +), so
// code written for a std::string member keeps working.
#include <compare>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

class TSharedText {
public:
    TSharedText() noexcept : P(&EmptyText()) {}
    TSharedText(std::string_view text) : P(&Intern(text)) {}
    TSharedText(const std::string &text) : TSharedText(std::string_view(text)) {}
    TSharedText(const char *text) : TSharedText(std::string_view(text)) {}

    const std::string &str() const noexcept { return *P; }
    operator const std::string &() const noexcept { return *P; }
    operator std::string_view() const noexcept { return *P; }

    bool empty() const noexcept { return P->empty(); }
    size_t size() const noexcept { return P->size(); }
    size_t length() const noexcept { return P->size(); }
    const char *c_str() const noexcept { return P->c_str(); }
    const char *data() const noexcept { return P->data(); }
    char operator[](size_t i) const noexcept { return (*P)[i]; }
    auto begin() const noexcept { return P->begin(); }
    auto end() const noexcept { return P->end(); }
    size_t find(std::string_view s, size_t from = 0) const noexcept { return P->find(s, from); }
    size_t find(char c, size_t from = 0) const noexcept { return P->find(c, from); }
    size_t rfind(std::string_view s, size_t from = std::string::npos) const noexcept { return P->rfind(s, from); }
    size_t rfind(char c, size_t from = std::string::npos) const noexcept { return P->rfind(c, from); }
    bool starts_with(std::string_view s) const noexcept { return P->starts_with(s); }
    bool ends_with(std::string_view s) const noexcept { return P->ends_with(s); }
    std::string substr(size_t from, size_t count = std::string::npos) const { return P->substr(from, count); }

    // Equal texts are one copy: equal pointers.
    friend bool operator==(const TSharedText &a, const TSharedText &b) noexcept { return a.P == b.P; }
    friend bool operator==(const TSharedText &a, std::string_view b) noexcept { return *a.P == b; }
    friend bool operator==(const TSharedText &a, const char *b) noexcept { return *a.P == b; }
    friend bool operator==(const TSharedText &a, const std::string &b) noexcept { return *a.P == b; }
    friend std::strong_ordering operator<=>(const TSharedText &a, std::string_view b) noexcept
    {
        return std::string_view(*a.P) <=> b;
    }

    friend std::string operator+(const TSharedText &a, std::string_view b) { return Join(*a.P, b); }
    friend std::string operator+(std::string_view a, const TSharedText &b) { return Join(a, *b.P); }
    friend std::string operator+(const TSharedText &a, const TSharedText &b) { return Join(*a.P, *b.P); }
    friend std::string operator+(const TSharedText &a, const char *b) { return Join(*a.P, b); }
    friend std::string operator+(const char *a, const TSharedText &b) { return Join(a, *b.P); }
    friend std::string operator+(const TSharedText &a, const std::string &b) { return Join(*a.P, b); }
    friend std::string operator+(const std::string &a, const TSharedText &b) { return Join(a, *b.P); }
    friend std::string operator+(std::string &&a, const TSharedText &b) { return std::move(a += *b.P); }
    friend std::string operator+(const TSharedText &a, char b) { return Join(*a.P, std::string_view(&b, 1)); }
    friend std::string operator+(char a, const TSharedText &b) { return Join(std::string_view(&a, 1), *b.P); }

    friend std::ostream &operator<<(std::ostream &out, const TSharedText &t) { return out << *t.P; }

private:
    static const std::string &EmptyText() noexcept;
    static const std::string &Intern(std::string_view text);
    static std::string Join(std::string_view a, std::string_view b);
    const std::string *P;
};
