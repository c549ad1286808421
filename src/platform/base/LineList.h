#pragma once
// The lines of a text file kept in one growing buffer: each line is stored
// followed by CR LF, so the buffer is the file's text as it is written (files
// are exchanged with Windows users). A line is put together in place, piece
// by piece, and no line is allocated on its own:
//
//   lines += indent; lines += key; lines += " = "; lines += value;
//   lines.EndLine();
//
// or in one call, lines.AddLine(indent, key, " = ", value). The pieces added
// since the last EndLine form the open line; size, the line access and Text
// see the closed lines only. Lines are read back as views into the buffer,
// valid until the list changes. A line holds what it was given: a CR or LF
// inside it stays inside it.
#include <compare>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TLineList {
public:
    class const_iterator;

    TLineList() = default;
    TLineList(const TLineList &) = default;
    TLineList &operator=(const TLineList &) = default;
    // A list moved from is empty and can be used again.
    TLineList(TLineList &&other) noexcept { *this = std::move(other); }
    TLineList &operator=(TLineList &&other) noexcept;

    size_t size() const { return Ends.size(); }
    bool empty() const { return Ends.empty(); }
    std::string_view operator[](size_t i) const
    {
        const size_t start = i ? Ends[i - 1] : 0;
        return std::string_view(Buffer.data() + start, Ends[i] - start - LineEnd.size());
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const;
    const_iterator end() const;

    // Pieces of the open line.
    TLineList &operator+=(std::string_view piece)
    {
        Put(piece.data(), piece.size());
        return *this;
    }
    TLineList &operator+=(char c)
    {
        Put(&c, 1);
        return *this;
    }
    // Closes the open line (an empty one when nothing was added).
    void EndLine()
    {
        Put(LineEnd.data(), LineEnd.size());
        Ends.push_back(Used);
    }
    // One line made of the pieces (texts or characters).
    template <class... Pieces> void AddLine(const Pieces &...pieces)
    {
        (*this += ... += pieces);
        EndLine();
    }
    // One line as given.
    void push_back(std::string_view line) { AddLine(line); }
    // Room for this many characters and lines in all, made at once: a text of about a
    // known size is put together without being copied as it grows.
    void Reserve(size_t characters, size_t lines)
    {
        if (Buffer.size() < characters)
            Buffer.resize(characters);
        Ends.reserve(lines);
    }
    void clear();

    // The text of the closed lines: every line followed by CR LF.
    std::string_view Text() const { return std::string_view(Buffer.data(), ClosedSize()); }
    // That text, moved out; the list is empty afterwards.
    std::string TakeText();
    // Each line as a string of its own, for the readers that take such lines.
    std::vector<std::string> Strings() const;

    // The same lines (the same text split at the same places).
    bool operator==(const TLineList &other) const { return Text() == other.Text() && Ends == other.Ends; }

private:
    static constexpr std::string_view LineEnd = "\r\n";

    size_t ClosedSize() const { return Ends.empty() ? 0 : Ends.back(); }
    void Put(const char *s, size_t n)
    {
        if (Buffer.size() - Used < n)
            s = Grow(s, n);
        char *to = Buffer.data() + Used;
        if (n <= 16)
            PutShort(to, s, n);
        else
            std::memcpy(to, s, n);
        Used += n;
    }
    // Most pieces are a few characters: two overlapping fixed-size copies
    // cost less than a call.
    static void PutShort(char *to, const char *s, size_t n)
    {
        if (n >= 8) {
            std::memcpy(to, s, 8);
            std::memcpy(to + n - 8, s + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, s, 4);
            std::memcpy(to + n - 4, s + n - 4, 4);
        } else if (n > 0) {
            to[0] = s[0];
            to[n / 2] = s[n / 2];
            to[n - 1] = s[n - 1];
        }
    }
    // Makes room for n more characters; returns where the piece s now lies
    // (a piece taken from the list itself moves with the buffer).
    const char *Grow(const char *s, size_t n);

    // Buffer.size() is the room; the text is its first Used characters.
    std::string Buffer;
    size_t Used = 0;
    std::vector<size_t> Ends; // where each line ends, after its CR LF
};

class TLineList::const_iterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const TLineList *list, size_t i) : List(list), I(i) {}
    std::string_view operator*() const { return (*List)[I]; }
    std::string_view operator[](difference_type n) const { return (*List)[I + n]; }
    const_iterator &operator++()
    {
        ++I;
        return *this;
    }
    const_iterator operator++(int)
    {
        const_iterator t = *this;
        ++I;
        return t;
    }
    const_iterator &operator--()
    {
        --I;
        return *this;
    }
    const_iterator operator--(int)
    {
        const_iterator t = *this;
        --I;
        return t;
    }
    const_iterator &operator+=(difference_type n)
    {
        I += n;
        return *this;
    }
    const_iterator &operator-=(difference_type n)
    {
        I -= n;
        return *this;
    }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const_iterator a, const_iterator b)
    {
        return static_cast<difference_type>(a.I) - static_cast<difference_type>(b.I);
    }
    friend bool operator==(const_iterator a, const_iterator b) { return a.I == b.I; }
    friend auto operator<=>(const_iterator a, const_iterator b) { return a.I <=> b.I; }

private:
    const TLineList *List = nullptr;
    size_t I = 0;
};

inline TLineList::const_iterator TLineList::begin() const { return const_iterator(this, 0); }
inline TLineList::const_iterator TLineList::end() const { return const_iterator(this, size()); }
