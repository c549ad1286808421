/*
 * Keeps a list of text lines with one integer value per line, in two parallel vectors that must
 * stay the same length and order. The constructor binds the public properties to private getters
 * and setters, so property access and direct calls end in the same code. Edits change both vectors
 * first and then report through Changed, so a handler sees the finished state. Inside an update
 * batch those reports collapse into a single Reset, sent by the outermost EndUpdate.
 */
#include "platform/TStrings.h"

#include <algorithm>
#include <numeric>

TStringList::TStringList()
    : Strings([this](int i) { return Get(i); }, [this](int i, const std::string &s) { Put(i, s); }),
      Objects([this](int i) { return GetObject(i); }, [this](int i, const std::intptr_t &o) { PutObject(i, o); }),
      Count([this] { return int(FLines.size()); }),
      Text([this] { return GetText(); }, [this](const std::string &t) { SetText(t); })
{}

// Delegates to the default constructor because the property lambdas capture this; they must be
// bound to the new object, not to other.
TStringList::TStringList(const TStringList &other) : TStringList()
{
    FLines = other.FLines;
    FObjects = other.FObjects;
    Sorted = other.Sorted;
}

TStringList &TStringList::operator=(const TStringList &other)
{
    Assign(other);
    return *this;
}

std::string TStringList::Get(int i) const { return i >= 0 && i < int(FLines.size()) ? FLines[i] : std::string(); }

void TStringList::Put(int i, const std::string &s)
{
    if (i < 0 || i >= int(FLines.size()))
        return;
    FLines[i] = s;
    Changed(TStringsChange::Changed, i);
}

std::intptr_t TStringList::GetObject(int i) const { return i >= 0 && i < int(FObjects.size()) ? FObjects[i] : 0; }

void TStringList::PutObject(int i, std::intptr_t o)
{
    if (i < 0 || i >= int(FObjects.size()))
        return;
    FObjects[i] = o;
    Changed(TStringsChange::Changed, i);
}

int TStringList::AddObject(const std::string &s, std::intptr_t o)
{
    int index = int(FLines.size());
    // upper_bound needs lines already in ascending order and places an equal line after its twins:
    // adding "b" to a, b, c gives index 2. The comparison is by character value, so "Z" sorts
    // before "a".
    if (Sorted)
        index = int(std::upper_bound(FLines.begin(), FLines.end(), s) - FLines.begin());
    InsertObject(index, s, o);
    return index;
}

void TStringList::InsertObject(int index, const std::string &s, std::intptr_t o)
{
    // Out-of-range positions are pulled to the nearest end: in a three-line list, -1 becomes 0 and
    // 9 becomes 3.
    index = std::clamp(index, 0, int(FLines.size()));
    FLines.insert(FLines.begin() + index, s);
    FObjects.insert(FObjects.begin() + index, o);
    Changed(TStringsChange::Inserted, index);
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= int(FLines.size()))
        return;
    FLines.erase(FLines.begin() + index);
    FObjects.erase(FObjects.begin() + index);
    Changed(TStringsChange::Deleted, index);
}

void TStringList::Clear()
{
    FLines.clear();
    FObjects.clear();
    Changed(TStringsChange::Cleared, -1);
}

void TStringList::Exchange(int a, int b)
{
    if (a < 0 || b < 0 || a >= int(FLines.size()) || b >= int(FLines.size()))
        return;
    std::swap(FLines[a], FLines[b]);
    std::swap(FObjects[a], FObjects[b]);
    Changed(TStringsChange::Reset, -1);
}

int TStringList::IndexOf(const std::string &s) const
{
    const auto it = std::find(FLines.begin(), FLines.end(), s);
    return it == FLines.end() ? -1 : int(it - FLines.begin());
}

int TStringList::IndexOfObject(std::intptr_t o) const
{
    const auto it = std::find(FObjects.begin(), FObjects.end(), o);
    return it == FObjects.end() ? -1 : int(it - FObjects.begin());
}

void TStringList::Assign(const TStringList &other)
{
    if (&other == this)
        return;
    FLines = other.FLines;
    FObjects = other.FObjects;
    Changed(TStringsChange::Reset, -1);
}

void TStringList::AddStrings(const TStringList &other)
{
    BeginUpdate();
    for (int i = 0; i < int(other.FLines.size()); ++i)
        AddObject(other.FLines[i], other.FObjects[i]);
    EndUpdate();
}

void TStringList::Sort()
{
    std::vector<int> order(FLines.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than lines so the objects can follow: c, a, b gives the order 1, 2, 0.
    // Equal lines keep their relative order.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return FLines[a] < FLines[b]; });
    std::vector<std::string> lines;
    std::vector<std::intptr_t> objects;
    for (int i : order) {
        lines.push_back(FLines[i]);
        objects.push_back(FObjects[i]);
    }
    FLines.swap(lines);
    FObjects.swap(objects);
    Changed(TStringsChange::Reset, -1);
}

void TStringList::EndUpdate()
{
    // Unmatched calls are ignored. The counter reaches zero before Changed runs, otherwise the
    // Reset would only be marked pending again.
    if (FUpdating > 0 && --FUpdating == 0 && FPendingReset) {
        FPendingReset = false;
        Changed(TStringsChange::Reset, -1);
    }
}

void TStringList::Changed(TStringsChange c, int index)
{
    if (FUpdating) {
        FPendingReset = true;
        return;
    }
    if (OnChanged)
        OnChanged(c, index);
}

std::string TStringList::GetText() const
{
    std::string t;
    for (const auto &l : FLines)
        t += l + "\r\n";
    return t;
}

void TStringList::SetText(const std::string &t)
{
    FLines.clear();
    std::size_t start = 0;
    // "a\r\n\r\nb" yields "a", "" and "b". A final line break adds no empty line, so text from
    // GetText reads back as the same lines.
    while (start < t.size()) {
        std::size_t end = t.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            FLines.push_back(t.substr(start));
            break;
        }
        FLines.push_back(t.substr(start, end - start));
        start = end + ((t[end] == '\r' && end + 1 < t.size() && t[end + 1] == '\n') ? 2 : 1);
    }
    // New text discards the old objects; each line starts with 0.
    FObjects.assign(FLines.size(), 0);
    Changed(TStringsChange::Reset, -1);
}
