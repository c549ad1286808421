#pragma once
// A list of an element's inputs beyond its rows (the external wall's facade elements)
// with an edit mark, as the element's values have one (ElementValues.h): every access
// that can change the list or an item sets it, reading does not, so that a
// recalculation knows the list was edited without comparing it. New, copied and
// assigned lists are marked.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

template <class T> class TEditedList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    TEditedList() = default;
    TEditedList(std::initializer_list<T> items) : Items_(items) {}
    TEditedList(std::vector<T> items) : Items_(std::move(items)) {}
    TEditedList(const TEditedList &other) : Items_(other.Items_) {}
    TEditedList &operator=(const TEditedList &other)
    {
        ToChange() = other.Items_;
        return *this;
    }
    TEditedList &operator=(std::vector<T> items)
    {
        ToChange() = std::move(items);
        return *this;
    }
    TEditedList &operator=(std::initializer_list<T> items)
    {
        ToChange() = items;
        return *this;
    }

    const std::vector<T> &Items() const { return Items_; }
    operator const std::vector<T> &() const { return Items_; }
    std::size_t size() const { return Items_.size(); }
    bool empty() const { return Items_.empty(); }
    const T &operator[](std::size_t i) const { return Items_[i]; }
    const T &at(std::size_t i) const { return Items_.at(i); }
    const T &front() const { return Items_.front(); }
    const T &back() const { return Items_.back(); }
    const_iterator begin() const { return Items_.begin(); }
    const_iterator end() const { return Items_.end(); }
    bool operator==(const TEditedList &other) const { return Items_ == other.Items_; }
    bool operator==(const std::vector<T> &other) const { return Items_ == other; }

    // The list for change: marked.
    std::vector<T> &ToChange()
    {
        Mark = Untaken_ = true;
        return Items_;
    }
    T &operator[](std::size_t i) { return ToChange()[i]; }
    T &at(std::size_t i) { return ToChange().at(i); }
    T &front() { return ToChange().front(); }
    T &back() { return ToChange().back(); }
    iterator begin() { return ToChange().begin(); }
    iterator end() { return ToChange().end(); }
    void push_back(const T &item) { ToChange().push_back(item); }
    template <class... A> T &emplace_back(A &&...args) { return ToChange().emplace_back(std::forward<A>(args)...); }
    iterator insert(const_iterator at, const T &item) { return ToChange().insert(at, item); }
    iterator erase(const_iterator at) { return ToChange().erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return ToChange().erase(first, last); }
    void pop_back() { ToChange().pop_back(); }
    void clear() { ToChange().clear(); }
    void resize(std::size_t n) { ToChange().resize(n); }

    bool Edited() const { return Mark; }
    void ClearEdited() { Mark = false; }
    // Whether the list may have changed since another element took it over (an editor's
    // working copy's list, as the values' untaken rows).
    bool Untaken() const { return Untaken_; }
    void ClearUntaken() { Untaken_ = false; }
    // The list was just made as a copy of `source`: edited and untaken only where it differs.
    void NoteDifferencesFrom(const TEditedList &source) { Mark = Untaken_ = Items_ != source.Items_; }

private:
    std::vector<T> Items_;
    bool Mark = true;
    bool Untaken_ = true;
};
