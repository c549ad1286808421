#pragma once
// TStrings: the class library's string list (lines with an object value each). TStringList
// is the free-standing one; controls hand out their Items/Lines as a TStringList whose
// change hook keeps the widget in step.
#include "platform/Property.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TStringsChange { Inserted, Deleted, Changed, Cleared, Reset };

class TStringList {
public:
    TStringList();
    TStringList(const TStringList &other);
    TStringList &operator=(const TStringList &other);
    virtual ~TStringList() = default;

    TIndexedProperty<std::string> Strings;
    TIndexedProperty<std::intptr_t> Objects;
    TReadOnlyProperty<int> Count;
    // All lines joined with CR LF (each line ends with one); setting splits at CR LF, LF or CR.
    TProperty<std::string> Text;

    std::string operator[](int i) const { return Get(i); }
    std::string Get(int i) const;
    void Put(int i, const std::string &s);
    std::intptr_t GetObject(int i) const;
    void PutObject(int i, std::intptr_t o);

    int Add(const std::string &s) { return AddObject(s, 0); }
    int AddObject(const std::string &s, std::intptr_t o);
    void Insert(int index, const std::string &s) { InsertObject(index, s, 0); }
    void InsertObject(int index, const std::string &s, std::intptr_t o);
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    int IndexOf(const std::string &s) const;
    int IndexOfObject(std::intptr_t o) const;
    void Assign(const TStringList &other);
    void AddStrings(const TStringList &other);
    void Sort();
    bool Sorted = false;
    // Defers the change hook while many lines are changed: one Reset at the end.
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();
    const std::vector<std::string> &Lines() const { return FLines; }

    // The owning control's hook (not for general use): called after every change.
    std::function<void(TStringsChange, int)> OnChanged;

private:
    void Changed(TStringsChange c, int index);
    std::string GetText() const;
    void SetText(const std::string &t);
    std::vector<std::string> FLines;
    std::vector<std::intptr_t> FObjects;
    int FUpdating = 0;
    bool FPendingReset = false;
};

using TStrings = TStringList;
